#!/usr/bin/env python3
"""The page as a phone on the same network gets it: served as ./play --web serves it
(scripts/serve-web) at this machine's own address other than loopback, over plain HTTP, which is
not a secure context, so the browser gives the page no Web Locks and offers no brotli. Only this
machine's own address is served on and only this machine's browser connects to it. Checks there:
the bytes sent (gzip only, at most 2.0 MB), a battle played to its result and its rehearsal run,
two tabs on one storage opened 0 and 100 ms apart (exactly one plays, the other shows the
refusal), and a second tab whose answer from the first comes late (it stops as it hears it).
Where the machine has no such address the test says so and opens the page at a name of loopback
the browser does not take for a secure one instead.

    tests/web/insecure_origin_test.py BUILD_WEB_DIR
"""
import argparse
import importlib.machinery
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from browser_test import (BATTLE_SECONDS, Page, check_rehearsed, check_sound, fail,  # noqa: E402
                          start_browser, start_sound)
from cdp import DevTools  # noqa: E402
from second_tab_test import BATTLE_QUERY, check_late_answer, check_two_tabs, tab  # noqa: E402

GZIP_GOAL = 2_000_000  # bytes of the four files on the wire with gzip alone
PAGE_FILES = ("inkstorm.html", "inkstorm.js", "inkstorm.wasm", "inkstorm.data")
LOOPBACK_NAME = "inkstorm-page.test"


def load_serve_web():
    path = os.path.join(here, "..", "..", "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def own_address():
    """This machine's own IPv4 address other than loopback, or None."""
    try:
        out = subprocess.run(["ip", "-4", "-o", "addr", "show", "scope", "global"], capture_output=True,
                             text=True, check=False).stdout
    except OSError:
        return None
    for match in re.finditer(r"\binet (\d+\.\d+\.\d+\.\d+)/", out):
        if not match.group(1).startswith("127."):
            return match.group(1)
    return None


def check_bytes(page, base):
    """A first visit without cache: the four files arrive gzip-compressed, at most GZIP_GOAL."""
    tools = page.tools
    tools.call("Network.enable")
    tools.call("Network.setCacheDisabled", cacheDisabled=True)
    page.open(base + "?help")
    if not page.wait_console(r"usage: inkstorm", 60):
        fail("the page did not start", page)
    page.settle(1)
    urls, sizes, codings = {}, {}, {}
    for event in tools.events:
        params = event.get("params", {})
        if event["method"] == "Network.responseReceived":
            urls[params["requestId"]] = params["response"]["url"]
            headers = {k.lower(): v for k, v in params["response"].get("headers", {}).items()}
            codings[params["requestId"]] = headers.get("content-encoding", "")
        elif event["method"] == "Network.loadingFinished":
            sizes[params["requestId"]] = params["encodedDataLength"]
    tools.events = [e for e in tools.events if not e["method"].startswith("Network.")]
    tools.call("Network.disable")
    sent = {}
    for request, url in urls.items():
        name = url.split("?")[0].rsplit("/", 1)[-1]
        if name in PAGE_FILES and request in sizes:
            sent[name] = (sizes[request], codings.get(request, ""))
    if sorted(sent) != sorted(PAGE_FILES):
        fail(f"the page's files did not all arrive: {sorted(sent)}", page)
    for name, (_, coding) in sent.items():
        if coding != "gzip":
            fail(f"{name} came with the encoding {coding!r}, not gzip alone", page)
    total = sum(size for size, _ in sent.values())
    files = ", ".join(f"{n} {s:,}" for n, (s, _) in sorted(sent.items()))
    print(f"insecure origin: {total:,} bytes sent with gzip ({files})")
    if total > GZIP_GOAL:
        fail(f"the page sent {total:,} bytes with gzip alone, over {GZIP_GOAL:,}", page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web_dir, "inkstorm.html")):
        raise SystemExit(f"insecure origin test: no inkstorm.html in {args.web_dir}")
    started_at = time.monotonic()
    address = own_address()
    extra = []
    if address:
        bind, host = address, address
        print(f"insecure origin: the page at this machine's address {address}")
    else:
        bind, host = "127.0.0.1", LOOPBACK_NAME
        extra = [f"--host-resolver-rules=MAP {LOOPBACK_NAME} 127.0.0.1"]
        print(f"insecure origin: this machine has no address but loopback; the page at {LOOPBACK_NAME} "
              "(loopback under another name) instead")
    server = load_serve_web().serve(os.path.abspath(args.web_dir), bind=bind)
    base = f"http://{host}:{server.server_address[1]}/inkstorm.html"
    profile = tempfile.mkdtemp(prefix="inkstorm-insecure-")
    process, ws = start_browser(profile, extra=extra)
    try:
        browser = DevTools(ws)
        target_id, page = tab(browser, ws)
        page.tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
        context = page.evaluate("({secure: isSecureContext, locks: !!navigator.locks, channel: typeof BroadcastChannel})")
        if context["secure"] or context["locks"]:
            fail(f"the page at {host} is a secure context: {context}", page)
        page.open(base + "?own=Olvren&enemy=Ulrevin&computer-own&time=20&seed=6&hp-mult=0.3")
        if not page.wait_console(r"inkstorm: scene ", 60):
            fail("the battle did not start", page)
        start_sound(page)
        result = page.wait_console(r"^result: ", BATTLE_SECONDS)
        if not result:
            fail("no result line from the battle", page)
        print("insecure origin: " + result)
        check_rehearsed(page, "insecure origin", result)
        check_sound(page, "insecure origin")
        page.check_clean("the battle")
        browser.call("Target.closeTarget", targetId=target_id)
        url = base + "?mode=无尽试炼&own=Olvren&computer-own&seed=1"
        for gap in (0, 0.1):
            check_two_tabs(browser, ws, url, gap, "insecure origin")
        check_late_answer(browser, ws, url, base + BATTLE_QUERY, "insecure origin", no_locks=False)
        target_id, page = tab(browser, ws)
        check_bytes(page, base)
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"insecure origin test: passed ({time.monotonic() - started_at:.0f} s)")


if __name__ == "__main__":
    main()

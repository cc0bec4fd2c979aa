#!/usr/bin/env python3
"""Two tabs of the browser build on one storage: while the first plays, a second tab of the page
refuses to start with one line on its page (and in its console), the line the desktop game gives
on a data folder in use; once the first tab is closed, the second one starts on a reload.

    tests/web/second_tab_test.py BUILD_WEB_DIR [--screenshots DIR]
"""
import argparse
import json
import os
import shutil
import sys
import tempfile
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Page, fail, serve, start_browser  # noqa: E402
from cdp import DevTools  # noqa: E402

REFUSAL = "inkstorm: the data folder /saves is in use by another copy of the game"
STATUS = "document.getElementById('status').textContent"
STATUS_SHOWN = "getComputedStyle(document.getElementById('status')).display"


def page_for(browser_ws, target_id):
    port = urllib.parse.urlparse(browser_ws).port
    for target in json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")):
        if target.get("id") == target_id:
            return Page(target["webSocketDebuggerUrl"])
    raise SystemExit("second tab test: the new tab is not in the browser's list")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    server = serve(args.web_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/inkstorm.html?mode=无尽试炼&own=Olvren&computer-own&seed=1"
    profile = tempfile.mkdtemp(prefix="inkstorm-tabs-")
    process, browser_ws = start_browser(profile)
    try:
        browser = DevTools(browser_ws)  # the browser's own target: it opens and closes tabs
        first_id = browser.call("Target.createTarget", url="about:blank")["targetId"]
        first = page_for(browser_ws, first_id)
        first.open(url)
        if not first.wait_console(r"当前是PC平台", 60):
            fail("the first tab did not start", first)
        second_id = browser.call("Target.createTarget", url="about:blank")["targetId"]
        second = page_for(browser_ws, second_id)
        second.open(url)
        line = second.wait_console(r"in use by another copy", 30)
        if line != REFUSAL:
            fail(f"the second tab did not refuse with the line (console: {line!r})", second)
        shown = second.wait_value(STATUS, lambda v: v == REFUSAL, 10)
        if shown != REFUSAL or second.evaluate(STATUS_SHOWN) == "none":
            fail(f"the second tab's page does not show the refusal: {second.evaluate(STATUS)!r}", second)
        time.sleep(2)
        if second.evaluate("!!Module.calledRun") or any("当前是PC平台" in c for c in second.console):
            fail("the second tab started the game all the same", second)
        refusals = [c for c in second.console if "in use" in c]
        if len(refusals) != 1:
            fail(f"the second tab said it {len(refusals)} times", second)
        if args.screenshots:
            second.screenshot(os.path.join(args.screenshots, "web-second-tab.png"))
        if not first.evaluate("!!Module.calledRun"):
            fail("the first tab stopped", first)
        print("second tab: " + REFUSAL)

        browser.call("Target.closeTarget", targetId=first_id)
        second.open(url)
        if not second.wait_console(r"当前是PC平台", 60):
            fail("the second tab did not start once the first was closed", second)
        print("second tab: started once the first tab was closed")
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()

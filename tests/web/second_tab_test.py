#!/usr/bin/env python3
"""Two tabs of the browser build on one storage: while the first plays, a second tab of the page
refuses to start with one line on its page (and in its console), the line the desktop game gives
on a data folder in use; once the first tab is closed, the second one starts on a reload. Two
tabs opened together (0 and 100 ms apart): exactly one plays, the other refuses. A second tab
whose answer from the first comes after its settling time (the channel slow, no Web Locks)
starts, then stops as it hears the first; the first's saves are what the storage holds.

    tests/web/second_tab_test.py BUILD_WEB_DIR [--screenshots DIR]
"""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import READ_SAVES, Page, fail, serve, start_browser  # noqa: E402
from cdp import DevTools  # noqa: E402
from faults_test import STORED, saves_of  # noqa: E402

REFUSAL = "inkstorm: the data folder /saves is in use by another copy of the game"
STATUS = "document.getElementById('status').textContent"
BATTLE_QUERY = "?own=Olvren&enemy=Ulrevin&computer-own&time=20&seed=6&hp-mult=0.3"
STATUS_SHOWN = "getComputedStyle(document.getElementById('status')).display"


def tab(browser, ws):
    target_id = browser.call("Target.createTarget", url="about:blank")["targetId"]
    port = urllib.parse.urlparse(ws).port
    for target in json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")):
        if target.get("id") == target_id:
            return target_id, Page(target["webSocketDebuggerUrl"])
    raise SystemExit("second tab test: the new tab is not in the browser's list")


def check_two_tabs(browser, ws, url, gap, where):
    """Two tabs of the page opened `gap` seconds apart on one storage: one plays, one refuses."""
    tabs = [tab(browser, ws), tab(browser, ws)]
    for _, page in tabs:
        page.allow_errors("^" + re.escape(REFUSAL) + "$")
    opened = []

    def go(i):
        tabs[i][1].tools.call("Page.navigate", url=url)
        opened.append(i)

    first = threading.Thread(target=go, args=(0,))
    first.start()
    if gap:
        time.sleep(gap)
    go(1)
    first.join()
    state = "Module.inkstormRefused ? 'refused' : (Module.calledRun ? 'plays' : 'waits')"
    for _, page in tabs:
        page.wait_value(state, lambda value: value in ("plays", "refused"), 90)
    # On a busy machine the tabs' answers can come after their settling time: then the later tab
    # starts and stops as soon as it hears the other. The outcome is where they end.
    end = time.monotonic() + 30
    while True:
        outcomes = [page.evaluate(state) for _, page in tabs]
        if sorted(outcomes) == ["plays", "refused"] or time.monotonic() > end:
            break
        time.sleep(0.2)
    plays = [page for (_, page), o in zip(tabs, outcomes) if o == "plays"]
    refused = [page for (_, page), o in zip(tabs, outcomes) if o == "refused"]
    if len(plays) != 1 or len(refused) != 1:
        fail(f"two tabs {gap * 1000:.0f} ms apart: {outcomes} (one should play, one refuse)", tabs[0][1])
    status = refused[0].evaluate("document.getElementById('status').textContent")
    if status != REFUSAL:
        fail(f"two tabs {gap * 1000:.0f} ms apart: the refused tab shows {status!r}", refused[0])
    if not plays[0].wait_console(r"inkstorm: scene ", 60):
        fail(f"two tabs {gap * 1000:.0f} ms apart: the tab that plays did not start its battle", plays[0])
    time.sleep(1)
    if plays[0].evaluate("!!Module.inkstormRefused"):
        fail(f"two tabs {gap * 1000:.0f} ms apart: the tab that played was refused after all", plays[0])
    for _, page in tabs:
        page.check_clean(f"two tabs {gap * 1000:.0f} ms apart")
    for target_id, _ in tabs:
        browser.call("Target.closeTarget", targetId=target_id)
    print(f"{where}: two tabs {gap * 1000:.0f} ms apart: one plays, the other shows the refusal")


# The page's channel as a busy or slow browser carries it: every message arrives `delay` ms after it
# was sent; with `no_locks`, the page also gets no Web Locks (as a page that is not a secure
# context), so that it claims the saves over the channel.
def slow_channel(delay_ms, no_locks):
    return f"""(() => {{
  if ({'true' if no_locks else 'false'})
    Object.defineProperty(Navigator.prototype, 'locks', {{ get: () => undefined, configurable: true }});
  const Real = window.BroadcastChannel;
  if (!Real) return;
  window.BroadcastChannel = class extends Real {{
    postMessage(data) {{
      setTimeout(() => {{ try {{ super.postMessage(data); }} catch (error) {{ /* closed meanwhile */ }} }}, {delay_ms});
    }}
  }};
}})();"""


def check_late_answer(browser, ws, url, battle_url, where, no_locks):
    """A tab that plays and a second tab whose answer from it comes long after its settling time
    (the channel 1.5 s on the way): the second tab starts to play, then stops as it hears the
    first (the refusal in place of its field, no copy of its saves from then on); the first plays
    on, and what the storage holds after its next battle is its own saves."""
    tabs = [tab(browser, ws), tab(browser, ws)]
    first, second = tabs[0][1], tabs[1][1]
    for page in (first, second):
        page.tools.call("Page.addScriptToEvaluateOnNewDocument", source=slow_channel(1500, no_locks))
    second.allow_errors("^" + re.escape(REFUSAL) + "$")
    first.open(battle_url)
    if not first.wait_console(r"inkstorm: scene ", 60):
        fail(f"{where}: the first tab did not start", first)
    # The first tab's own announcement is on the way for as long as the channel holds a message: a
    # second tab opened before it arrives hears it while settling and is refused at its start.
    first.settle(2.0)
    second.open(url)
    if not second.wait_value("!!Module.inkstormRefused", lambda v: v, 60):
        fail(f"{where}: the second tab plays beside the first, whose answer came late "
             f"(it started: {second.evaluate('!!Module.calledRun')})", second)
    if not second.evaluate("!!Module.calledRun"):
        fail(f"{where}: the second tab refused at its start: the first's answer was not late", second)
    stored_then = second.evaluate("Module.inkstormSavesStored || 0")
    look = second.evaluate("""({status: document.getElementById('status').textContent,
        shown: getComputedStyle(document.getElementById('status')).display,
        canvas: getComputedStyle(document.getElementById('canvas')).display})""")
    if look["status"] != REFUSAL or look["shown"] == "none" or look["canvas"] != "none":
        fail(f"{where}: the tab that stopped shows {look}", second)
    first.tools.call("Page.bringToFront")  # a tab behind another draws no frames
    result = first.wait_console(r"^result: ", 240)
    if not result:
        fail(f"{where}: the first tab's battle came to no result", first)
    if first.evaluate("!!Module.inkstormRefused"):
        fail(f"{where}: the first tab stopped too", first)
    if second.evaluate("Module.inkstormSavesStored || 0") != stored_then:
        fail(f"{where}: the tab that stopped copied its saves afterwards", second)
    own = lambda: saves_of({"/saves/" + k: v for k, v in (first.evaluate(READ_SAVES) or {}).items()})
    stored = first.wait_value(STORED, lambda v: v is not None and saves_of(v) == own(), 30)
    if stored is None or saves_of(stored) != own():
        fail(f"{where}: the storage does not hold the first tab's saves after its battle", first)
    for page in (first, second):
        page.check_clean(f"{where}: a late answer")
    for target_id, _ in tabs:
        browser.call("Target.closeTarget", targetId=target_id)
    print(f"{where}: the answer 1.5 s late: the second tab started, then stopped with the refusal; "
          f"the first played on and the storage holds its {len(saves_of(stored))} saves")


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
    base = f"http://127.0.0.1:{server.server_address[1]}/inkstorm.html"
    url = base + "?mode=无尽试炼&own=Olvren&computer-own&seed=1"
    battle_url = base + BATTLE_QUERY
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
        browser.call("Target.closeTarget", targetId=second_id)
        for gap in (0, 0.1):
            check_two_tabs(browser, browser_ws, url, gap, "second tab")
        check_late_answer(browser, browser_ws, url, battle_url, "second tab", no_locks=True)
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()

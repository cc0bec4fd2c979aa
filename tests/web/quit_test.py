#!/usr/bin/env python3
"""退出游戏 on the page, as a phone player reaches it: a battle to its result, a tap on 再战 into
the menu that stands in, a tap on 退出游戏. The game ends there; the page then shows, in place of
the field and its menu, that the game has ended and a button that starts it again (one a thumb
can hit), and a tap on that button starts the game again.

    tests/web/quit_test.py BUILD_WEB_DIR [--screenshots DIR]
"""
import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import BATTLE_SECONDS, Page, fail, page_socket, serve, start_browser  # noqa: E402
from phone_scenes_test import Stuck, set_phone, settled, tap  # noqa: E402

ENDED = """(() => {
  const shown = (id) => { const e = document.getElementById(id); return !!e && getComputedStyle(e).display !== 'none'; };
  const again = document.getElementById('again');
  const box = again ? again.getBoundingClientRect() : null;
  return {ended: !!(window.Module && Module.inkstormGameEnded), canvas: shown('canvas'), panel: shown('ended'),
          line: (document.getElementById('ended-line') || {}).textContent || '',
          button: box && shown('again') ? {x: box.x, y: box.y, w: box.width, h: box.height, text: again.textContent} : null};
})()"""
MIN_BUTTON_CSS = 44


def started(page, since):
    """The phone page's game running, by a start line after `since` console lines."""
    end = time.monotonic() + 60
    while time.monotonic() < end:
        if any("当前是手机平台" in line for line in page.console[since:]):
            return
        page.settle(0.2)
    fail("the phone page did not start", page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web_dir, "inkstorm.html")):
        raise SystemExit(f"quit test: no inkstorm.html in {args.web_dir}")
    started_at = time.monotonic()
    server = serve(args.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/inkstorm.html"
    profile = tempfile.mkdtemp(prefix="inkstorm-quit-")
    process, browser_ws = start_browser(profile)
    try:
        page = Page(page_socket(browser_ws))
        page.tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        set_phone(page, 844, 390, 3)
        page.open(base + "?own=Olvren&enemy=Ulrevin&computer-own&time=15&seed=7&hp-mult=0.2")
        started(page, 0)
        if not page.wait_console(r"^result: ", BATTLE_SECONDS):
            fail("no result line from the battle", page)
        try:
            banner = settled(page, lambda s: s.control("再战按钮"), "the result banner")
            tap(page, banner, "再战按钮")
            menu = settled(page, lambda s: s.control("退出游戏"), "the menu after 再战")
            tap(page, menu, "退出游戏")
        except Stuck as stuck:
            fail(str(stuck), page)
        look = page.wait_value(ENDED, lambda v: v and v["ended"] and v["panel"], 20)
        if not look:
            fail(f"退出游戏: the page does not say that the game has ended: {page.evaluate(ENDED)}", page)
        if look["canvas"]:
            fail("退出游戏: the dead menu is still on the page", page)
        if "游戏已结束" not in look["line"]:
            fail(f"退出游戏: the page says {look['line']!r}", page)
        button = look["button"]
        if not button or min(button["w"], button["h"]) < MIN_BUTTON_CSS:
            fail(f"退出游戏: no button a thumb can hit to start again: {button}", page)
        if not page.wait_console(r"^inkstorm: the game has ended", 5):
            fail("退出游戏: no line in the console", page)
        if args.screenshots:
            page.screenshot(os.path.join(args.screenshots, "web-quit.png"))
        print(f"退出游戏: the page says {look['line']!r} with a {button['w']:.0f}x{button['h']:.0f} CSS px "
              f"button {button['text']!r}")
        page.check_clean("退出游戏")
        since = len(page.console)
        page.touch("touchStart", [(0, button["x"] + button["w"] / 2, button["y"] + button["h"] / 2)])
        page.touch("touchEnd", [])
        started(page, since)
        again = page.wait_value(ENDED, lambda v: v and v["canvas"] and not v["panel"], 20)
        if not again:
            fail(f"the page started again does not show the game: {page.evaluate(ENDED)}", page)
        page.check_clean("the game started again")
        print("退出游戏: a tap on the button started the game again")
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"quit test: passed ({time.monotonic() - started_at:.0f} s)")


if __name__ == "__main__":
    main()

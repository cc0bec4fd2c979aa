#!/usr/bin/env python3
"""The scenes around a battle on the phone page, reached as a player reaches them, in headless
Chromium with touch: on a phone held sideways and upright at device scale 3 and small phones at
scale 2 (667 x 375, and 360 x 640 both ways), a battle's HUD mid-fight, its pause panel (a tap on
暂停按钮), the result banner with its buttons, a tap on 再战 into the menu that stands in (再来一局 /
退出游戏), a ranked squad battle mid-fight with its bench (the team portraits and their names),
upright the six-path team's HUD with its sub-skill wheel open, and the key-layout
editor (按键布局), before and after a tap on one of its buttons. In each, every shown touchable control
(button, drag area, slider handle) is 44 CSS px or more each way and on the page, under no opaque
image drawn after it (which would take its touches), every shown text 12 CSS px or more, and no
text prints over another (unless an opaque image drawn between them hides the lower one); in a
battle's HUD no two controls overlap.

What the scene shows is read from the page: the game's browser build writes its shown canvases'
controls, texts and images in drawing order (`Module._inkstorm_scene_boxes()`, into
/tmp/scene-boxes.json of the page's file system). Every wait is for a condition (a console line,
a control that shows), with a bound only for a page that never gets there.

    tests/web/phone_scenes_test.py BUILD_WEB_DIR [--screenshots DIR] [--phones sideways,upright,small,...]
"""
import argparse
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import BATTLE_SECONDS, Page, choices_option, fail, page_socket, serve, start_browser  # noqa: E402

MIN_CONTROL_CSS = 44
MIN_TEXT_CSS = 12
REFERENCE = (1920, 1080)  # the canvas's units: its height maps to the screen's height

PHONES = [
    ("sideways", 844, 390, 3),
    ("upright", 390, 844, 3),
    ("small", 667, 375, 2),
    ("smallest-upright", 360, 640, 2),
    ("smallest-sideways", 640, 360, 2),
]

READ_BOXES = """(() => {
  if (typeof Module === 'undefined' || typeof Module._inkstorm_scene_boxes !== 'function') return null;
  Module._inkstorm_scene_boxes();
  return {items: JSON.parse(Module.FS.readFile('/tmp/scene-boxes.json', {encoding: 'utf8'})),
          wide: innerWidth, high: innerHeight};
})()"""


class Scene:
    """One look at what the page's scene shows, in canvas units and CSS px."""

    def __init__(self, data):
        self.items = data["items"]
        self.wide, self.high = data["wide"], data["high"]
        self.css = self.high / REFERENCE[1]  # CSS px per canvas unit
        self.left = (self.wide - REFERENCE[0] * self.css) / 2

    def controls(self):
        return [i for i in self.items if i["kind"] in ("control", "handle")]

    def control(self, name):
        """The shown control whose object is `name` (the last part of its path), or None."""
        for item in self.controls():
            if item["path"].rsplit("/", 1)[-1] == name:
                return item
        return None

    def shown_rect(self, item):
        """A canvas rect on the page, in CSS px: (left, top, right, bottom)."""
        left = self.left + item["x"] * self.css
        top = (REFERENCE[1] - item["y"] - item["h"]) * self.css
        return left, top, left + item["w"] * self.css, top + item["h"] * self.css

    def off_screen(self, item):
        """Whether a canvas rect leaves the page (held upright, the canvas is wider than it)."""
        left, top, right, bottom = self.shown_rect(item)
        return left < -0.5 or top < -0.5 or right > self.wide + 0.5 or bottom > self.high + 0.5

    def centre(self, item):
        """Where a canvas rect's middle is on the page, in CSS px (the canvas's y runs upwards)."""
        return (self.left + (item["x"] + item["w"] / 2) * self.css,
                (REFERENCE[1] - item["y"] - item["h"] / 2) * self.css)


def line_width(text):
    """The widest line in units of the font size, and the number of lines (CJK a full em, Latin
    a bit over half, a space under a third)."""
    widest, width, lines = 0.0, 0.0, 1
    for ch in text:
        if ch == "\n":
            lines += 1
            width = 0.0
            continue
        width += (0.3 if ch == " " else 0.55) if ord(ch) < 0x80 else 0.85
        widest = max(widest, width)
    return widest, lines


def texts_of(scene):
    """The shown texts: (index in drawing order, what, font size in canvas units, ink rect, path)."""
    out = []
    for index, item in enumerate(scene.items):
        if item["kind"] not in ("text", "label") or not item.get("text", "").strip() or item["alpha"] <= 0.01:
            continue
        if item["kind"] == "label":
            size, align = min(item["h"] * 0.4, 24), 0
        else:
            size, align = item["size"], item.get("align", 0)
        width, lines = line_width(item["text"])
        w, h = width * size, (lines - 0.2) * size
        x = item["x"] if align < 0 else item["x"] + item["w"] - w if align > 0 else item["x"] + (item["w"] - w) / 2
        ink = {"x": x, "y": item["y"] + (item["h"] - h) / 2, "w": w, "h": h}
        out.append((index, f"{item['kind']} '{item['text']}' of {item['path']}", size, ink, item["path"]))
    return out


def overlap(a, b):
    w = min(a["x"] + a["w"], b["x"] + b["w"]) - max(a["x"], b["x"])
    h = min(a["y"] + a["h"], b["y"] + b["h"]) - max(a["y"], b["y"])
    return w * h if w > 0 and h > 0 else 0


def covers(outer, inner):
    return (outer["x"] <= inner["x"] + 0.5 and outer["y"] <= inner["y"] + 0.5 and
            outer["x"] + outer["w"] >= inner["x"] + inner["w"] - 0.5 and outer["y"] + outer["h"] >= inner["y"] + inner["h"] - 0.5)


def faults_of(scene, apart=False):
    """Every control under a thumb's size, every text under 12 CSS px and every text printed over
    another, one line each; `apart`: every two controls that overlap too (a battle's HUD, where a
    finger on one must not reach another)."""
    faults = []
    if apart:
        shown = [i for i in scene.controls()
                 if i["kind"] == "control" and not (i["w"] >= REFERENCE[0] - 1 and i["h"] >= REFERENCE[1] - 1)]
        for n, a in enumerate(shown):
            for b in shown[n + 1:]:
                nested = b["path"].startswith(a["path"] + "/") or a["path"].startswith(b["path"] + "/")
                if not nested and overlap(a, b) * scene.css * scene.css > 1:
                    faults.append(f"the control {a['path']} and the control {b['path']} overlap")
    for item in scene.controls():
        # A press anywhere on a panel that fills the canvas is no control of a thumb's size.
        if item["kind"] == "control" and item["w"] >= REFERENCE[0] - 1 and item["h"] >= REFERENCE[1] - 1:
            continue
        side = min(item["w"], item["h"]) * scene.css
        if side < MIN_CONTROL_CSS - 0.05:
            faults.append(f"the {item['kind']} {item['path']} is {item['w'] * scene.css:.1f} x "
                          f"{item['h'] * scene.css:.1f} CSS px, under {MIN_CONTROL_CSS}")
        if scene.off_screen(item):
            faults.append(f"the {item['kind']} {item['path']} at {tuple(round(v, 1) for v in scene.shown_rect(item))} "
                          f"CSS px leaves the {scene.wide}x{scene.high} page")
    # A touch reaches only what is drawn on top: no shown control lies under an opaque image drawn
    # after it (a panel open over a menu hides the menu's buttons).
    for index, item in enumerate(scene.items):
        if item["kind"] != "control" or (item["w"] >= REFERENCE[0] - 1 and item["h"] >= REFERENCE[1] - 1):
            continue
        middle = {"x": item["x"] + item["w"] / 2 - 0.5, "y": item["y"] + item["h"] / 2 - 0.5, "w": 1, "h": 1}
        for later in scene.items[index + 1:]:
            if (later["kind"] == "image" and later["alpha"] >= 0.99 and not later["path"].startswith(item["path"] + "/")
                    and later["path"] != item["path"] and covers(later, middle)):
                faults.append(f"the control {item['path']} shows under {later['path']}, which takes its touches")
                break
    texts = texts_of(scene)
    for _, what, size, ink, _ in texts:
        if size * scene.css < MIN_TEXT_CSS - 0.05:
            faults.append(f"the {what} is {size * scene.css:.1f} CSS px, under {MIN_TEXT_CSS}")
        if scene.off_screen(ink):
            faults.append(f"the {what} at {tuple(round(v, 1) for v in scene.shown_rect(ink))} CSS px runs off the "
                          f"{scene.wide}x{scene.high} page")
    for n, (i, what_a, _, a, _) in enumerate(texts):
        for j, what_b, _, b, _ in texts[n + 1:]:
            if overlap(a, b) <= 4:  # square canvas units: ink that only touches does not count
                continue
            # An opaque image drawn between the two hides the lower text where they meet.
            hidden = any(item["kind"] == "image" and item["alpha"] >= 0.99 and covers(item, a)
                         for item in scene.items[i + 1:j])
            if not hidden:
                faults.append(f"the {what_b} prints over the {what_a}")
    return faults


def look(page):
    data = page.evaluate(READ_BOXES)
    return Scene(data) if data else None


def wait_scene(page, accept, what, timeout=60):
    """Looks at the page's scene until `accept(scene)` holds; fails the test if it never does."""
    end = time.monotonic() + timeout
    scene = None
    while time.monotonic() < end:
        page.settle(0.2)  # gathers the console meanwhile
        try:
            scene = look(page)
        except RuntimeError:
            scene = None
        if scene and accept(scene):
            return scene
    names = sorted(i["path"] for i in scene.controls()) if scene else "no scene boxes"
    raise Stuck(f"{what}: never came (the shown controls: {names})")


def settled(page, accept, what):
    """The scene once it has stopped changing (a panel that slides or grows in): two looks a few
    frames apart the same."""
    scene = wait_scene(page, accept, what)
    for _ in range(100):
        frames = page.evaluate("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame("
                               "() => requestAnimationFrame(() => r(1)))))")
        again = wait_scene(page, accept, what)
        if frames and again.items == scene.items:
            return again
        scene = again
    return scene


class Stuck(Exception):
    """The scene a player would go on to cannot be reached (what lies after it is not looked at)."""


FOUND = []  # every fault of every scene looked at, one line each


def check(page, scene, what, apart=False):
    faults = faults_of(scene, apart)
    FOUND.extend(f"{what}: {f}" for f in faults)
    controls = scene.controls()
    smallest = min((min(i["w"], i["h"]) * scene.css for i in controls), default=0)
    texts = texts_of(scene)
    least = min((size * scene.css for _, _, size, _, _ in texts), default=0)
    print(f"{what}: {len(controls)} controls (the smallest {smallest:.1f} CSS px across), {len(texts)} texts "
          f"(the smallest {least:.1f} CSS px), {len(faults)} faults")
    for f in faults:
        print(f"    {f}")


def tap(page, scene, name):
    """A finger on the middle of the control whose object is `name` (on the page: one off it
    cannot be touched)."""
    item = scene.control(name) or next((i for i in scene.controls() if i["path"] == name), None)
    if not item:
        raise Stuck(f"no {name} to tap among {sorted(i['path'] for i in scene.controls())}")
    x, y = scene.centre(item)
    if not (0 <= x < scene.wide and 0 <= y < scene.high):
        raise Stuck(f"{name}'s middle ({x:.0f}, {y:.0f}) is off the {scene.wide}x{scene.high} page")
    page.touch("touchStart", [(0, x, y)])
    page.touch("touchEnd", [])


def set_phone(page, width, height, ratio):
    portrait = height > width
    page.tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                    mobile=True, screenOrientation={"type": "portraitPrimary" if portrait else "landscapePrimary",
                                                    "angle": 0 if portrait else 90})


def started(page):
    if not page.wait_console(r"当前是手机平台", 60):
        fail("the phone page did not start as a phone", page)
    if not page.wait_value("typeof Module._inkstorm_scene_boxes === 'function'", lambda v: v, 30):
        fail("the page offers no look at its scene (Module._inkstorm_scene_boxes)", page)


def shot(page, screenshots, name):
    if screenshots:
        page.screenshot(os.path.join(screenshots, name))


def battle_scenes(page, base, label, width, height, screenshots):
    """A battle paused and played on to its result, then 再战 into the menu that stands in."""
    what = f"{label} {width}x{height}"
    page.open(base + "?own=Olvren&enemy=Ulrevin&computer-own&time=25&seed=9")
    started(page)
    # Mid-fight: the HUD up, the opening caption (开始战斗) shown and gone again.
    caption = lambda s: any("/过场展示/" in t[4] for t in texts_of(s))
    wait_scene(page, lambda s: s.control("暂停按钮") and caption(s), f"{what}: the battle's opening caption")
    battle = wait_scene(page, lambda s: s.control("暂停按钮") and not caption(s), f"{what}: the battle's HUD")
    check(page, battle, f"{what}: mid-fight", apart=True)
    shot(page, screenshots, f"phone-{label}-battle.png")
    tap(page, battle, "暂停按钮")
    paused = settled(page, lambda s: s.control("继续按钮"), f"{what}: the pause panel")
    check(page, paused, f"{what}: the pause panel")
    shot(page, screenshots, f"phone-{label}-pause.png")
    tap(page, paused, "继续按钮")
    wait_scene(page, lambda s: not s.control("继续按钮"), f"{what}: the battle again")
    if not page.wait_console(r"^result: ", BATTLE_SECONDS):
        fail(f"{what}: no result line from the battle", page)
    banner = settled(page, lambda s: s.control("再战按钮"), f"{what}: the result banner")
    check(page, banner, f"{what}: the result banner")
    shot(page, screenshots, f"phone-{label}-result.png")
    tap(page, banner, "再战按钮")
    menu = settled(page, lambda s: s.control("再来一局") and s.control("退出游戏"), f"{what}: the menu after 再战")
    check(page, menu, f"{what}: the menu after 再战")
    shot(page, screenshots, f"phone-{label}-stand-in.png")


def ranked_squad(page, base, label, width, height, screenshots):
    """A ranked squad battle (人机小队 at 400 ladder points) mid-fight, its bench shown: upright
    each team portrait's name beside its box, sideways the portraits with their fighters' heads."""
    what = f"{label} {width}x{height}"
    page.open(base + "?sub=人机小队&own=Kolvrin,Fennock,Fravolk&ladder-points=400&computer-own&seed=18")
    started(page)
    caption = lambda s: any("/过场展示/" in t[4] for t in texts_of(s))
    bench = lambda s: height < width or any(t[4].endswith("/名牌") for t in texts_of(s))
    accept = lambda s: s.control("暂停按钮") and not caption(s) and bench(s)
    # As the bench first shows, and a moment later, as it stands through the fight.
    check(page, wait_scene(page, accept, f"{what}: the ranked squad's HUD"), f"{what}: the ranked squad's bench shown")
    page.settle(0.5)
    scene = wait_scene(page, accept, f"{what}: the ranked squad's HUD")
    check(page, scene, f"{what}: the ranked squad mid-fight", apart=True)
    shot(page, screenshots, f"phone-{label}-ranked-squad.png")


def six_path(page, base, label, width, height, screenshots):
    """The six-path team held by the player, mid-fight with its sub-skill wheel open (its buttons
    stand on free spots, clear of the own buttons and the joystick), on a phone held upright, where
    the wheel, the own buttons and the joystick share the room below the field."""
    if width > height:
        return
    what = f"{label} {width}x{height}"
    page.open(base + "?own=六道集结天道&enemy=Ulrevin&time=25&seed=9")
    started(page)
    caption = lambda s: any("/过场展示/" in t[4] for t in texts_of(s))
    wheel = lambda s: all(s.control(f"孙技能{n}") for n in range(1, 5)) and s.control("子技能")
    accept = lambda s: s.control("暂停按钮") and not caption(s) and wheel(s)
    # A fight never stands still: a look a moment after the wheel first shows (its buttons found
    # their spots by then).
    wait_scene(page, accept, f"{what}: the six-path wheel")
    page.settle(0.5)
    scene = wait_scene(page, accept, f"{what}: the six-path wheel")
    check(page, scene, f"{what}: the six-path team", apart=True)
    shot(page, screenshots, f"phone-{label}-six-path.png")


def key_editor(page, base, label, width, height, screenshots):
    """The key menu (按键修改), a tap on 按键布局 into the layout editor, and a tap on one of the
    layout's buttons (picked, with its size slider)."""
    what = f"{label} {width}x{height}"
    page.open(base + "?scene=按键修改")
    started(page)
    menu = settled(page, lambda s: s.control("按键布局按钮"), f"{what}: the key menu")
    check(page, menu, f"{what}: the key menu")
    shot(page, screenshots, f"phone-{label}-key-menu.png")
    tap(page, menu, "按键布局按钮")
    editor = settled(page, lambda s: s.control("保存") and s.control("关闭"), f"{what}: the key editor")
    check(page, editor, f"{what}: the key editor")
    shot(page, screenshots, f"phone-{label}-key-editor.png")
    # A button of the layout (the controls of its button layer).
    layout = [i for i in editor.controls() if i["kind"] == "control" and "/按键层/" in i["path"]]
    if not layout:
        raise Stuck(f"{what}: the key editor shows no button of the layout among "
                    f"{sorted(i['path'] for i in editor.controls())}")
    before = editor.items
    tap(page, editor, layout[0]["path"])
    picked = settled(page, lambda s: s.items != before, f"{what}: the key editor with {layout[0]['path']} picked")
    check(page, picked, f"{what}: the key editor with {layout[0]['path']} picked")
    shot(page, screenshots, f"phone-{label}-key-editor-picked.png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--screenshots")
    parser.add_argument("--phones", default=",".join(p[0] for p in PHONES),
                        help="the page sizes to play, by name (" + ", ".join(p[0] for p in PHONES) + ")")
    args = parser.parse_args()
    wanted = set(choices_option(parser, "--phones", args.phones, [p[0] for p in PHONES]))
    if not os.path.isfile(os.path.join(args.web_dir, "inkstorm.html")):
        raise SystemExit(f"phone scenes test: no inkstorm.html in {args.web_dir}")
    server = serve(args.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/inkstorm.html"
    profile = tempfile.mkdtemp(prefix="inkstorm-phone-scenes-")
    process, browser_ws = start_browser(profile)
    try:
        page = Page(page_socket(browser_ws))
        page.tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.open("about:blank")
        if page.evaluate("1") != 1:
            fail("the browser does not run scripts")
        for label, width, height, ratio in (p for p in PHONES if p[0] in wanted):
            set_phone(page, width, height, ratio)
            for scenes in (battle_scenes, ranked_squad, six_path, key_editor):
                try:
                    scenes(page, base, label, width, height, args.screenshots)
                except Stuck as stuck:
                    FOUND.append(f"{label} {width}x{height}: {stuck}")
                    print(f"{label} {width}x{height}: stuck: {stuck}")
            page.check_clean(f"{label} {width}x{height}")
        if FOUND:
            shown = "\n    ".join(FOUND)
            fail(f"{len(FOUND)} faults on the phone page:\n    {shown}")
        print("phone scenes test: passed")
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()

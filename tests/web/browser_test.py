#!/usr/bin/env python3
"""The browser build from outside: headless Chromium loads the page from localhost, plays a
battle (computer against computer on a desktop-sized page; a player's battle by touch on a
phone-sized page with touch emulation), reads the result lines the page writes to its console,
checks that the page played each battle once more in its rehearsal worker (the same fighters,
also when the address names no seed and no opponent)
and that the saves it reloads are the page's own (the coins of the first battle still there).
On the phone-sized page
it also checks what a thumb gets: the canvas drawn at the device's pixel ratio, touch buttons of
44 CSS px or more with captions of 12 CSS px or more, the first touch asking for full screen, and
in a computer-against-computer phone battle (device scale 3), held sideways and upright, every
touchable control at 44 CSS px or more, the controls over the field translucent (a fighter
behind one shows through it), upright the controls below the field, and the sideways layout back
once turned again; the same in a practice battle and a two-player battle, where the opposing
side's buttons show too (each side's clear of the other's and of the field's middle).

    tests/web/browser_test.py BUILD_WEB_DIR [--screenshots DIR]
"""
import argparse
import base64
import bisect
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import DevTools  # noqa: E402
from pixels import decode_png  # noqa: E402

BATTLE_SECONDS = 240  # the longest a page may take to reach its result line


def rates_option(parser, option, text):
    """The throttles of a comma-separated option (1 is the machine's own speed); an empty list or a
    rate under 1 is refused through the parser (exit 2), since it would measure nothing."""
    try:
        rates = [float(r) for r in text.split(",") if r.strip()]
    except ValueError:
        parser.error(f"{option}: {text!r} is not a list of numbers")
    if not rates or any(r < 1 for r in rates):
        parser.error(f"{option}: {text!r} names no throttle of 1 or more")
    return rates


def choices_option(parser, option, text, known):
    """The names of a comma-separated option, each one of KNOWN; an empty list or an unknown name
    is refused through the parser (exit 2)."""
    names = [n for n in text.split(",") if n]
    unknown = [n for n in names if n not in known]
    if not names or unknown:
        parser.error(f"{option}: {', '.join(unknown) or 'nothing'} is not one of {', '.join(known)}")
    return names


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def start_browser(profile, gpu=False, extra=()):
    browser = shutil.which("chromium") or shutil.which("chromium-browser") or shutil.which("google-chrome")
    if not browser:
        raise SystemExit("browser test: no chromium on this machine")
    process = subprocess.Popen(
        [browser, "--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--no-first-run", "--mute-audio",
         *([] if gpu else ["--disable-gpu"]), *extra,
         "--remote-debugging-port=0", "--remote-allow-origins=*", f"--user-data-dir={profile}",
         "--window-size=1280,720", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    end = time.monotonic() + 60
    while time.monotonic() < end:
        line = process.stderr.readline()
        match = re.search(r"DevTools listening on (ws://\S+)", line)
        if match:
            threading.Thread(target=lambda: process.stderr.read(), daemon=True).start()
            return process, match.group(1)
    process.kill()
    raise SystemExit("browser test: chromium did not start its DevTools")


def page_socket(browser_ws):
    port = urllib.parse.urlparse(browser_ws).port
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
    for target in targets:
        if target.get("type") == "page":
            return target["webSocketDebuggerUrl"]
    raise SystemExit("browser test: no page in the browser")


# Put into every document before its own scripts: a tap on what the page's audio node writes.
# SDL's web audio fills a script processor's output buffer in its onaudioprocess handler; the
# handler set on any such node is wrapped so that, after it has run, the peak of each block it
# wrote is noted (window.__inkAudio.peaks, full scale 1) with the page's clock when the handler
# began (window.__inkAudio.times), the block's length in samples kept and the samples at full
# scale counted. The handler runs on the page's thread as the game's frames do: a sound the game
# started before a block's handler began is mixed into that block or a later one.
AUDIO_TAP = r"""
(() => {
  if (typeof ScriptProcessorNode === 'undefined' || typeof AudioContext === 'undefined') return;
  const tap = window.__inkAudio = {blocks: 0, peaks: [], times: [], length: 0, clipped: 0, thrown: 0};
  const property = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const make = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = make.apply(this, args);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', {
      configurable: true,
      get() { return handler; },
      set(given) {
        handler = given;
        property.set.call(node, typeof given !== 'function' ? given : function (event) {
          const began = performance.now();
          try { given.call(this, event); } catch (error) { tap.thrown++; throw error; }
          let peak = 0;
          const out = event.outputBuffer;
          tap.length = out.length;
          for (let c = 0; c < out.numberOfChannels; c++) {
            const data = out.getChannelData(c);
            for (let i = 0; i < data.length; i++) {
              const v = Math.abs(data[i]);
              if (v > peak) peak = v;
              if (v >= 0.999) tap.clipped++;
            }
          }
          tap.blocks++;
          if (tap.peaks.length < 60000) { tap.peaks.push(peak); tap.times.push(began); }
        });
      },
    });
    return node;
  };
})();
"""


class Page:
    def __init__(self, ws_url):
        self.tools = DevTools(ws_url)
        self.tools.call("Page.enable")
        self.tools.call("Runtime.enable")
        self.tools.call("Page.addScriptToEvaluateOnNewDocument", source=AUDIO_TAP)
        # The page's workers (its rehearsal) are attached as they start, paused until their own
        # console and exceptions are followed too.
        self.tools.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=True, flatten=True)
        self.console = []
        self.errors = []  # uncaught exceptions and console.error lines, of the page and its workers
        self.allowed = []  # patterns of error lines the case at hand expects

    def allow_errors(self, *patterns):
        """The error lines the next case expects (a refusal, a store that fails): only those."""
        self.allowed = [re.compile(p) for p in patterns]

    def _collect(self):
        while True:
            keep, attached = [], []
            for event in self.tools.events:
                method, params = event["method"], event.get("params", {})
                where = "worker: " if event.get("sessionId") else ""
                if method == "Runtime.consoleAPICalled":
                    text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                    if not where:
                        self.console.append(text)
                    if params.get("type") == "error":
                        self._error(where + text)
                elif method == "Runtime.exceptionThrown":
                    details = params["exceptionDetails"]
                    text = "exception: " + details.get("exception", {}).get("description", details.get("text", ""))
                    if not where:
                        self.console.append(text)
                    self._error(where + text)
                elif method == "Target.attachedToTarget":
                    attached.append(params["sessionId"])
                elif event.get("sessionId"):
                    pass  # a worker's other events
                else:
                    keep.append(event)
            self.tools.events = keep
            if not attached:
                return
            for session in attached:
                try:
                    self.tools.call("Runtime.enable", session=session)
                    self.tools.call("Runtime.runIfWaitingForDebugger", session=session)
                except (RuntimeError, ConnectionError):
                    pass  # the worker ended meanwhile

    def _error(self, text):
        if not any(p.search(text) for p in self.allowed):
            self.errors.append(text)

    def check_clean(self, what):
        """No uncaught exception and no console.error on the page or in its workers but the ones
        the case expects."""
        self._collect()
        if self.errors:
            shown = "\n    ".join(self.errors[:10])
            fail(f"{what}: the page had {len(self.errors)} uncaught exceptions or error lines:\n    {shown}", self)

    def evaluate(self, expression):
        result = self.tools.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        self._collect()
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.console.clear()
        self.tools.call("Page.navigate", url=url)
        self._collect()

    def settle(self, seconds):
        """Lets the page run for a while, gathering its console meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.tools.wait_event(lambda e: False, min(0.5, max(0.01, end - time.monotonic())))
            self._collect()

    def wait_console(self, pattern, timeout):
        end = time.monotonic() + timeout
        regex = re.compile(pattern)
        while time.monotonic() < end:
            self.tools.wait_event(lambda e: False, 0.5)  # gathers what arrives
            self._collect()
            for line in self.console:
                if regex.search(line):
                    return line
        return None

    def wait_value(self, expression, accept, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if accept(value):
                return value
            time.sleep(0.2)
        return None

    def screenshot(self, path):
        data = self.tools.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def touch(self, kind, points):
        self.tools.call("Input.dispatchTouchEvent", type=kind,
                        touchPoints=[{"x": x, "y": y, "id": i} for i, x, y in points])

    def key(self, kind, key, code, vk):
        self.tools.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=vk)


def coins_in(save_bytes):
    """The coins of the basic section: its file wraps the JSON text of the section."""
    text = save_bytes.decode("utf-8", errors="replace")
    start, end = text.find("{"), text.rfind("}")
    if start < 0 or end < start:
        return None
    return json.loads(text[start:end + 1]).get("金币数量")


READ_SAVES = """(() => {
  const out = {};
  const walk = (folder) => {
    for (const name of Module.FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const mode = Module.FS.stat(path).mode;
      if (Module.FS.isDir(mode)) { walk(path); continue; }
      if (!Module.FS.isFile(mode)) continue;
      const bytes = Module.FS.readFile(path);
      let s = ''; for (const b of bytes) s += String.fromCharCode(b);
      out[path.substring('/saves/'.length)] = btoa(s);
    }
  };
  walk('/saves');
  return out;
})()"""


def read_saves(page):
    files = page.evaluate(READ_SAVES) or {}
    return {name: base64.b64decode(data) for name, data in files.items()}


def fighters_of(result):
    """The fighters a result line names, in its order."""
    return re.findall(r"\| (\S+) hp=", result)


def check_rehearsed(page, what, result):
    """The page's battle was played once more in a worker, through to its end (the functions it
    called compiled off the page's thread): the same fighters, from the page's own address. The
    saves it wrote stayed in its own folder, which the reload below shows: the page's stored saves
    come back as the page wrote them."""
    if not page.wait_value("!!Module.inkstormRehearsed", lambda v: v, 30):
        started = page.evaluate("!!Module.inkstormRehearsalStarted")
        fail(f"the {what} page's rehearsal did not play through (started: {started})", page)
    rehearsed = page.evaluate("Module.inkstormRehearsalResult || ''")
    if fighters_of(rehearsed) != fighters_of(result):
        fail(f"the {what} page's rehearsal played another battle: {rehearsed!r}", page)
    print(f"{what}: rehearsed {rehearsed}")


AUDIO_LEVELS = """(() => {
  const tap = window.__inkAudio;
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!tap) return null;
  const sounding = tap.peaks.filter((p) => p > 0.002).sort((a, b) => a - b);
  const at = (q) => sounding.length ? sounding[Math.min(sounding.length - 1, Math.floor(q * sounding.length))] : 0;
  return {state: context ? context.state : 'none', rate: context ? context.sampleRate : 0,
          blocks: tap.blocks, sounding: sounding.length, clipped: tap.clipped, thrown: tap.thrown,
          loudest: at(1), loud: at(0.98), quiet: at(0.1), middle: at(0.5)};
})()"""


def start_sound(page):
    """Sound starts at the first key, click or touch: a key of no use to the game."""
    page.key("keyDown", "F8", "F8", 119)  # (a modifier key alone does not count as a press)
    page.key("keyUp", "F8", "F8", 119)


# The sounds a player tells apart: a hit against the sounds of moving about (steps and landings,
# swings, dashes). Any other kind (a block's clank, a sting, a click, a file's clip) is neither.
HIT_KINDS = ("hit", "heavy hit")
MOVE_KINDS = ("land", "whoosh", "dash")

SOUNDS_HEARD = """(() => {
  const tap = window.__inkAudio;
  const context = Module.SDL2 && Module.SDL2.audioContext;
  return tap && {peaks: tap.peaks, times: tap.times, length: tap.length, rate: context ? context.sampleRate : 0,
                 sounds: Module.inkstormSounds || []};
})()"""


def sounds_by_block(heard, block_seconds):
    """Lays the sounds the page says the game started over the audio blocks the tap heard: for
    each sound its first block (the first whose handler began after the sound started: the mix
    of that handler is the first to carry it) and how many blocks it lasts, plus one for a start
    within a block; and for each block the kinds sounding in it."""
    times, blocks = heard["times"], len(heard["peaks"])
    started, sounding = [], [set() for _ in range(blocks)]
    for sound in heard["sounds"]:
        first = bisect.bisect_left(times, sound["at"])
        if first >= blocks:
            continue  # after the last block heard
        length = blocks if sound["seconds"] < 0 else int(sound["seconds"] / block_seconds) + 2
        started.append((first, sound))
        for b in range(first, min(blocks, first + length)):
            sounding[b].add(sound["kind"])
    return started, sounding


def check_hits_heard(page, what):
    """The hits stand out: the blocks where the game started a hit sound (its first two, as a
    start may fall late in a block) peak well above the blocks where only the sounds of moving
    about play, and each hit peaks above most of those blocks. What the game started is the page's
    own list (the clip, its kind, its length, the page's clock); the blocks are laid beside it by
    the clock, so how late a loaded machine runs the audio does not matter."""
    heard = page.evaluate(SOUNDS_HEARD)
    if not heard or not heard["rate"] or not heard["length"]:
        fail(f"{what}: the page has no audio output to listen to", page)
    block_seconds = heard["length"] / heard["rate"]
    started, sounding = sounds_by_block(heard, block_seconds)
    peaks = heard["peaks"]
    hits = sorted(max(peaks[b:b + 2]) for b, sound in started if sound["kind"] in HIT_KINDS)
    moving = sorted(peaks[b] for b, kinds in enumerate(sounding) if kinds and kinds <= set(MOVE_KINDS))
    alone = lambda b: sounding[b] == {"land"} and sounding[min(b + 1, len(peaks) - 1)] <= {"land"}
    steps = sorted(max(peaks[b:b + 2]) for b, sound in started if sound["kind"] == "land" and alone(b))
    kinds = {}
    for _, sound in started:
        kinds[sound["kind"]] = kinds.get(sound["kind"], 0) + 1
    at = lambda values, q: values[min(len(values) - 1, int(q * len(values)))] if values else 0
    summary = (f"{len(started)} sounds started ({', '.join(f'{n} {k}' for k, n in sorted(kinds.items()))}); "
               f"hit starts peak {at(hits, 0):.3f} .. median {at(hits, 0.5):.3f}; "
               f"{len(moving)} blocks of moving about alone peak median {at(moving, 0.5):.3f}, "
               f"90th {at(moving, 0.9):.3f}, loudest {at(moving, 1):.3f}"
               + (f"; {len(steps)} steps alone peak up to {at(steps, 1):.3f}" if steps else ""))
    if len(hits) < 3:
        fail(f"{what}: fewer than three hits were started and heard: {summary}", page)
    if len(moving) < 10:
        fail(f"{what}: too few blocks where only the sounds of moving about play to compare: {summary}", page)
    if at(hits, 0.5) < 2 * at(moving, 0.9):
        fail(f"{what}: the hits are not well above the sounds of moving about: {summary}", page)
    if at(hits, 0) <= at(moving, 0.5):
        fail(f"{what}: a hit is no louder than the sounds of moving about: {summary}", page)
    if steps and at(hits, 0.5) < 2 * at(steps, 1):
        fail(f"{what}: a step alone is as loud as a hit: {summary}", page)
    print(f"{what}: hits heard: {summary}")


def check_sound(page, what):
    """The battle was heard: SDL's audio callback ran, without an exception, and what it wrote to
    the page's audio output carries sound, the loud blocks well above the quiet ones, the hits
    well above the sounds of moving about (check_hits_heard), and no sample at full scale (the
    mix's limiter keeps it under)."""
    levels = page.evaluate(AUDIO_LEVELS)
    if not levels:
        fail(f"{what}: the page has no audio output to listen to", page)
    summary = (f"{levels['blocks']} blocks at {levels['rate']} Hz, {levels['sounding']} with sound; block peaks "
               f"quiet {levels['quiet']:.3f}, middle {levels['middle']:.3f}, loud {levels['loud']:.3f}, "
               f"loudest {levels['loudest']:.3f}; {levels['clipped']} samples at full scale")
    if levels["thrown"]:
        fail(f"{what}: the audio callback threw {levels['thrown']} times ({summary})", page)
    if levels["state"] != "running" or not levels["blocks"]:
        fail(f"{what}: the audio output never ran (its context {levels['state']}; {summary})", page)
    if levels["sounding"] < 20 or levels["loudest"] < 0.1:
        fail(f"{what}: the battle was silent: {summary}", page)
    if levels["clipped"]:
        fail(f"{what}: the mix clipped: {summary}", page)
    if levels["loud"] < 3 * levels["quiet"]:
        fail(f"{what}: the loud sounds are not well above the quiet ones: {summary}", page)
    print(f"{what}: heard: {summary}")
    check_hits_heard(page, what)


def shown(text):
    """A line as the terminal can show it (a page's line may hold broken UTF-16)."""
    return text.encode("utf-8", "backslashreplace").decode("utf-8")


def fail(message, page=None):
    print(shown("browser test: FAILED: " + message))
    if page:
        print("  console (last 30 lines):")
        for line in page.console[-30:]:
            print(shown("    " + line))
    sys.exit(1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web_dir, "inkstorm.html")):
        raise SystemExit(f"browser test: no inkstorm.html in {args.web_dir}")
    server = serve(args.web_dir)
    base = f"http://127.0.0.1:{server.server_address[1]}/inkstorm.html"
    profile = tempfile.mkdtemp(prefix="inkstorm-browser-")
    process, browser_ws = start_browser(profile)
    try:
        page = Page(page_socket(browser_ws))
        run(page, base, args.screenshots)
    finally:
        process.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def run(page, base, screenshots):
    # 1. A desktop-sized page: the desktop layout, computer-against-computer endless-mode battles
    #    (a won floor pays a coin) until one pays; every page load reads the saves back first.
    page.tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    coins = 0
    for attempt in range(1, 4):
        page.open(base + f"?mode=无尽试炼&own=Olvren&computer-own&seed={attempt}&difficulty=困难")
        if not page.wait_console(r"当前是PC平台", 60):
            fail("the desktop page did not start as a desktop", page)
        start_sound(page)
        result = page.wait_console(r"^result: ", BATTLE_SECONDS)
        if not result:
            fail("no result line from the desktop battle", page)
        print("desktop: " + result)
        if attempt == 1:
            check_rehearsed(page, "desktop", result)
            check_sound(page, "desktop")
        page.check_clean("the desktop battle")
        stored = page.wait_value("Module.inkstormSavesStored || 0", lambda v: v and v > 0, 20)
        if not stored:
            fail("the saves never reached the browser storage", page)
        time.sleep(1)  # the writes of the result panel's last frames
        saves = read_saves(page)
        basic = [name for name in saves if coins_in(saves[name]) is not None]
        if not basic:
            fail(f"no save with coins among {sorted(saves)}", page)
        now = coins_in(saves[basic[0]])
        if now < coins:
            fail(f"the coins went from {coins} to {now} over a reload", page)
        coins = now
        print(f"desktop: saves {sorted(saves)}, coins {coins}")
        if coins > 0:
            break
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web-desktop.png"))
    if not coins:
        fail("three battles paid no coins", page)

    # 2. Reload: the saves come back from the browser storage, byte for byte.
    page.open(base + "?help")
    if not page.wait_console(r"usage: inkstorm", 60):
        fail("the page did not start again", page)
    again = read_saves(page)
    for name, data in saves.items():
        if name.endswith(".log"):
            continue
        if again.get(name) != data:
            fail(f"{name} is not the same after the reload", page)
    print(f"reload: the saves are there, coins {coins_in(again[basic[0]])}")
    page.check_clean("the reload")

    # 3. A phone-sized page with touch emulation: the phone layout, played by touch and keys.
    page.tools.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True,
                    screenOrientation={"type": "landscapePrimary", "angle": 90})
    page.tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.tools.call("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")
    page.open(base + "?own=Olvren&enemy=Ulrevin&time=30&seed=5&hp-mult=0.2")
    if not page.wait_console(r"当前是手机平台", 60):
        fail("the phone page did not start as a phone", page)
    page.wait_console(r"开始战斗|战斗开始|inkstorm: scene", 30)
    time.sleep(3)
    check_canvas(page, 844, 390, 2, portrait=False)
    check_touch_sizes(page)
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web-phone.png"))
    drive_by_touch(page, 844, 390)  # touches only: the keys come in the last battle
    if not page.evaluate("!!Module.inkstormFullscreenAsked"):
        fail("the first touch did not ask for full screen", page)
    result = page.wait_console(r"^result: ", BATTLE_SECONDS)
    if not result:
        fail("no result line from the phone battle", page)
    print("phone: " + result)
    check_rehearsed(page, "phone", result)
    check_sound(page, "phone")
    page.check_clean("the phone battle")
    if not own_attacks(result):
        fail("the touches did not make the own fighter attack: " + result, page)
    # Upright the canvas fills the window too; turned back, sideways again.
    page.tools.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=2, mobile=True,
                    screenOrientation={"type": "portraitPrimary", "angle": 0})
    check_canvas(page, 390, 844, 2, portrait=True)
    page.tools.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True,
                    screenOrientation={"type": "landscapePrimary", "angle": 90})
    check_canvas(page, 844, 390, 2, portrait=False)
    check_phone_layouts(page, base, screenshots)
    check_both_sides(page, base, screenshots, "?mode=演练模式&own=Olvren&enemy=Ulrevin&seed=3", "practice", "web-practice")
    check_both_sides(page, base, screenshots, "?sub=玩家单人&two-player&own=Olvren&enemy=Ulrevin&time=60&seed=4",
                     "two players", "web-two-players")
    page.check_clean("the phone layouts")

    # 4. The desktop page again, played with the keyboard.
    page.tools.call("Emulation.setTouchEmulationEnabled", enabled=False)
    page.tools.call("Emulation.setEmitTouchEventsForMouse", enabled=False)
    page.tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    page.open(base + "?own=Olvren&enemy=Ulrevin&time=30&seed=6&hp-mult=0.2")
    if not page.wait_console(r"当前是PC平台", 60):
        fail("the desktop page did not start as a desktop", page)
    time.sleep(3)
    drive_by_keys(page)
    result = page.wait_console(r"^result: ", BATTLE_SECONDS)
    if not result:
        fail("no result line from the keyboard battle", page)
    print("keys: " + result)
    if not own_attacks(result):
        fail("the keys did not make the own fighter attack: " + result, page)
    page.check_clean("the keyboard battle")

    # 5. An address without a seed or an opponent: the page draws both, and its rehearsal plays
    #    the same battle (the page hands it the seed it drew).
    page.open(base + "?own=Olvren&computer-own&time=15")
    result = page.wait_console(r"^result: ", BATTLE_SECONDS)
    if not result:
        fail("no result line from the battle without a seed", page)
    print("unseeded: " + result)
    check_rehearsed(page, "unseeded", result)
    page.check_clean("the battle without a seed")
    print("browser test: passed")


MIN_BUTTON_CSS = 44
MIN_CAPTION_CSS = 12

CANVAS_BOX = """(() => {
  const c = document.getElementById('canvas');
  const r = c.getBoundingClientRect();
  const turn = document.getElementById('turn');
  return {left: r.left, top: r.top, width: r.width, height: r.height, pixelsWide: c.width, pixelsHigh: c.height,
          viewWide: innerWidth, viewHigh: innerHeight,
          hint: !!turn && getComputedStyle(turn).display !== 'none'};
})()"""


def check_touch_sizes(page):
    """The game reports the smallest shown touch button and caption of the own buttons in CSS px
    whenever they change."""
    pattern = r"touch sizes of 触控按键层: smallest button ([\d.]+) css px, smallest caption ([\d.]+) css px"
    if not page.wait_console(pattern, 20):
        fail("the phone page never reported its touch sizes", page)
    line = [l for l in page.console if re.search(pattern, l)][-1]
    button, caption = (float(v) for v in re.search(pattern, line).groups())
    print(f"phone: smallest touch button {button:.1f} css px, smallest caption {caption:.1f} css px")
    if button < MIN_BUTTON_CSS - 0.05:  # printed with rounding
        fail(f"a touch button is {button:.1f} CSS px, under the {MIN_BUTTON_CSS} a thumb needs", page)
    if caption < MIN_CAPTION_CSS - 0.05:
        fail(f"a touch button's caption is {caption:.1f} CSS px, under {MIN_CAPTION_CSS}", page)


def check_canvas(page, width, height, ratio, portrait):
    """The canvas fills the window at the device's pixel ratio, held sideways or upright (the game
    lays the field and the controls out in it), with no hint to turn the phone."""
    def settled(box):
        if not box:
            return False
        wide = abs(box["width"] - width) < 1.5
        high = abs(box["height"] - height) < 1.5
        return wide and high and not box["hint"] and abs(box["pixelsWide"] - box["width"] * ratio) < 2
    box = page.wait_value(CANVAS_BOX, settled, 10)
    if not box:
        fail(f"the canvas at {width}x{height} ({'portrait' if portrait else 'landscape'}): {page.evaluate(CANVAS_BOX)}",
             page)
    if box["top"] < -0.5 or box["top"] + box["height"] > height + 0.5 or box["left"] < -0.5:
        fail(f"the canvas leaves the window: {box}", page)
    print(f"phone {width}x{height}: canvas {box['width']:.0f}x{box['height']:.0f} CSS px at "
          f"{box['pixelsWide']}x{box['pixelsHigh']} pixels, turn hint {'shown' if box['hint'] else 'hidden'}")


TOUCH_CONTROLS = r"touch controls: (.*)$"


def touch_controls(page, after=0):
    """The touchable controls the game reported last (from console line `after` on): name ->
    (x, y, w, h) in CSS px of the page and (r, g, b, a) of its image, 0..255."""
    lines = [l for l in page.console[after:] if re.search(TOUCH_CONTROLS, l)]
    if not lines:
        return None
    out = {}
    for item in re.search(TOUCH_CONTROLS, lines[-1]).group(1).split("; "):
        name, *numbers = item.split(" ")
        values = [float(v) for v in numbers]
        out[name] = (tuple(values[:4]), tuple(int(v) for v in values[4:8]))
    return out


def wait_touch_controls(page, after, accept, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        page.tools.wait_event(lambda e: False, 0.5)
        page._collect()
        controls = touch_controls(page, after)
        if controls and accept(controls):
            return controls
    return touch_controls(page, after)


def check_controls(page, controls, width, height, what):
    """Every touchable control at 44 CSS px or more each way, on the screen."""
    if not controls:
        fail(f"{what}: the game never reported its touch controls", page)
    for needed in ("暂停按钮", "虚拟摇杆", "己方普攻"):
        if needed not in controls:
            fail(f"{what}: no {needed} among the touch controls {sorted(controls)}", page)
    smallest = min(min(r[2], r[3]) for r, _ in controls.values())
    for name, (r, _) in controls.items():
        if min(r[2], r[3]) < MIN_BUTTON_CSS - 0.05:
            fail(f"{what}: the touch control {name} is {r[2]:.1f} x {r[3]:.1f} CSS px, under {MIN_BUTTON_CSS}", page)
        if r[0] < -0.5 or r[1] < -0.5 or r[0] + r[2] > width + 0.5 or r[1] + r[3] > height + 0.5:
            fail(f"{what}: the touch control {name} {r} leaves the {width}x{height} screen", page)
    print(f"{what}: {len(controls)} touch controls, the smallest {smallest:.1f} CSS px across")


def clip_pixels(page, rect):
    """The page's pixels in a CSS px rect (x, y, w, h) at the device's resolution."""
    x, y, w, h = rect
    data = page.tools.call("Page.captureScreenshot", format="png",
                           clip={"x": x, "y": y, "width": w, "height": h, "scale": 1})["data"]
    return decode_png(base64.b64decode(data))


def behind(rect):
    """The part of a button that shows only the button and what lies behind it: left of the
    cooldown number, below the caption, above the yellow bar."""
    x, y, w, h = rect
    return (x + 0.06 * w, y + 0.45 * h, 0.2 * w, 0.35 * h)


def seen_through(page, rect, colour):
    """How far what shows behind a translucent button spreads (0..765): each pixel P of the
    button of colour C and alpha a hides P - a C over 1 - a of the field there; over a flat
    backdrop that is one colour, over a fighter it is many. An opaque button gives 0."""
    r, g, b, a = (v / 255 for v in colour)
    if a >= 0.99:
        return 0
    _, _, rows = clip_pixels(page, behind(rect))
    field = [tuple((p[i] / 255 - a * (r, g, b)[i]) / (1 - a) * 255 for i in range(3)) for row in rows for p in row]
    if not field:
        return 0
    middle = sorted(field, key=sum)[len(field) // 2]
    spread = sorted(sum(abs(p[i] - middle[i]) for i in range(3)) for p in field)
    return spread[int(len(spread) * 0.97)]  # the few most different pixels, past stray edges


def turn(page, width, height, loaded=True):
    """A phone at device scale 3 held sideways or upright (the page's canvas following it, when a
    page is loaded); returns where the console is then."""
    portrait = height > width
    page.tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3, mobile=True,
                    screenOrientation={"type": "portraitPrimary" if portrait else "landscapePrimary",
                                       "angle": 0 if portrait else 90})
    if loaded:
        check_canvas(page, width, height, 3, portrait)
    return len(page.console)


def page_started(page):
    """Waits for the phone page just opened to start; returns where its console lines begin (a line
    the page before it wrote while the device changed may still come in after the opening)."""
    if not page.wait_console(r"当前是手机平台", 60):
        fail("the phone page did not start as a phone", page)
    return max(i for i, line in enumerate(page.console) if "当前是手机平台" in line)


def check_phone_layouts(page, base, screenshots):
    """A computer-against-computer battle on a phone at device scale 3: sideways, every control
    at a thumb's size and the buttons over the field translucent, with a fighter showing through
    one of them; upright, the field across the top and every control below it at a thumb's size;
    sideways again, the same controls as before."""
    turn(page, 844, 390, loaded=False)
    page.open(base + "?own=Olvren&enemy=Ulrevin&computer-own&time=60&seed=9")
    start = page_started(page)
    check_canvas(page, 844, 390, 3, portrait=False)
    sideways = wait_touch_controls(page, start, lambda c: "暂停按钮" in c and "虚拟摇杆" in c)
    time.sleep(1.5)
    sideways = touch_controls(page, start) or sideways
    check_controls(page, sideways, 844, 390, "phone sideways")
    # The buttons over the field: the ones above the floor, where a fighter can stand.
    over_field = {n: v for n, v in sideways.items() if n not in ("暂停按钮", "虚拟摇杆") and v[0][1] + v[0][3] < 390 * 0.8}
    for name, (_, colour) in over_field.items():
        if colour[3] > 200:
            fail(f"phone sideways: the touch button {name} over the field is opaque (alpha {colour[3]})", page)
    # The buttons stand over the flat backdrop above the floor: what shows behind one spreads only
    # when a fighter passes behind it (an opaque button never spreads). The computer's fighters
    # pass behind one in most battles, not in all: a battle in which none did gives way to the
    # next seed's, as the same buttons stand in every battle.
    found = None
    seeds = (9, 10, 11, 12)
    for seed in seeds:
        if seed != seeds[0]:
            page.open(base + f"?own=Olvren&enemy=Ulrevin&computer-own&time=60&seed={seed}")
            page_started(page)
        end = time.monotonic() + 45
        while time.monotonic() < end and not found:
            for name, (rect, colour) in over_field.items():
                spread = seen_through(page, rect, colour)
                if spread > 150:
                    found = (name, spread)
                    break
            else:
                time.sleep(0.3)
        if found:
            break
    if not found:
        fail(f"phone sideways: no fighter ever showed through the buttons over the field {sorted(over_field)} "
             f"in the battles of seeds {', '.join(str(s) for s in seeds)}", page)
    print(f"phone sideways: a fighter shows through {found[0]} in the battle of seed {seed} "
          f"(what shows behind it spreads {found[1]:.0f})")
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web-phone-sideways.png"))

    # Upright: the canvas fills the window, the field across the top, the controls below it.
    mark = turn(page, 390, 844)
    field_bottom = 390 * 9 / 16
    upright = wait_touch_controls(page, mark, lambda c: "虚拟摇杆" in c and c["虚拟摇杆"][0][1] > field_bottom)
    time.sleep(1.5)
    upright = touch_controls(page, mark) or upright
    check_controls(page, upright, 390, 844, "phone upright")
    for name, (rect, _) in upright.items():
        if rect[1] < field_bottom - 0.5:
            fail(f"phone upright: the touch control {name} {rect} lies over the field (0 to {field_bottom:.0f})", page)
    check_touch_sizes(page)
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web-phone-upright.png"))

    # Sideways again: the layout it had.
    mark = turn(page, 844, 390)
    same = lambda c: all(n in c and all(abs(a - b) < 0.6 for a, b in zip(c[n][0], r)) for n, (r, _) in sideways.items())
    again = wait_touch_controls(page, mark, same)
    if not again or not same(again):
        fail(f"phone turned back: the controls are {again}, not as before: {sideways}", page)
    print("phone turned back: the sideways layout is back")


PRACTICE_TOOLS = ("复位按钮", "人机按钮", "无限火力按钮", "回复按钮", "设置位置按钮")


def check_sides(page, controls, width, height, what):
    """Both sides' controls: every one at 44 CSS px or more each way and on the screen, the
    opposing panel's buttons among them; no two of the sides' controls (buttons, joystick, pause)
    overlapping; sideways clear of the field's middle, upright below the field."""
    if not controls:
        fail(f"{what}: the game never reported its touch controls", page)
    opposing = [n for n in controls if n.startswith("敌方/")]
    if len(opposing) < 7:
        fail(f"{what}: only {sorted(opposing)} of the opposing buttons among {sorted(controls)}", page)
    upright = height > width
    sides = {n: v for n, v in controls.items() if n not in PRACTICE_TOOLS}
    for name, (r, _) in controls.items():
        if min(r[2], r[3]) < MIN_BUTTON_CSS - 0.05:
            fail(f"{what}: the touch control {name} is {r[2]:.1f} x {r[3]:.1f} CSS px, under {MIN_BUTTON_CSS}", page)
        if r[0] < -0.5 or r[1] < -0.5 or r[0] + r[2] > width + 0.5 or r[1] + r[3] > height + 0.5:
            fail(f"{what}: the touch control {name} {r} leaves the {width}x{height} screen", page)
    for name, (r, _) in sides.items():
        if upright and r[1] < width * 9 / 16 - 0.5:
            fail(f"{what}: the touch control {name} {r} lies over the field", page)
        if not upright and name != "暂停按钮" and r[0] + r[2] > width * 0.45 and r[0] < width * 0.55:
            fail(f"{what}: the touch control {name} {r} stands in the field's middle", page)
        colour = sides[name][1]
        if not upright and name not in ("暂停按钮", "虚拟摇杆") and colour[3] > 200:
            fail(f"{what}: the touch button {name} over the field is opaque (alpha {colour[3]})", page)
    names = sorted(sides)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            ra, rb = sides[a][0], sides[b][0]
            w = min(ra[0] + ra[2], rb[0] + rb[2]) - max(ra[0], rb[0])
            h = min(ra[1] + ra[3], rb[1] + rb[3]) - max(ra[1], rb[1])
            if w > 1 and h > 1:
                fail(f"{what}: the touch controls {a} {ra} and {b} {rb} overlap", page)
    smallest = min(min(r[2], r[3]) for r, _ in controls.values())
    print(f"{what}: {len(controls)} touch controls ({len(opposing)} of the opposing side), the smallest "
          f"{smallest:.1f} CSS px across")


def check_both_sides(page, base, screenshots, query, what, shot):
    """A battle that shows the opposing side's buttons too (practice: the own touch buttons and the
    dummy's; two players: both sides' rows) on a phone at device scale 3, sideways and upright, and
    sideways again as before."""
    turn(page, 844, 390, loaded=False)
    page.open(base + query)
    start = page_started(page)
    check_canvas(page, 844, 390, 3, portrait=False)
    shown = lambda c: sum(1 for n in c if n.startswith("敌方/")) >= 7
    wait_touch_controls(page, start, shown, 30)
    time.sleep(2)  # a two-player battle turns to its rows a moment in
    sideways = touch_controls(page, start)
    check_sides(page, sideways, 844, 390, f"{what} sideways")
    if screenshots:
        page.screenshot(os.path.join(screenshots, f"{shot}-sideways.png"))
    mark = turn(page, 390, 844)
    below = lambda c: shown(c) and all(r[1] >= 390 * 9 / 16 - 0.5 for n, (r, _) in c.items() if n not in PRACTICE_TOOLS)
    wait_touch_controls(page, mark, below)
    time.sleep(1)
    check_sides(page, touch_controls(page, mark), 390, 844, f"{what} upright")
    if screenshots:
        page.screenshot(os.path.join(screenshots, f"{shot}-upright.png"))
    mark = turn(page, 844, 390)
    same = lambda c: all(n in c and all(abs(a - b) < 0.6 for a, b in zip(c[n][0], r)) for n, (r, _) in sideways.items())
    again = wait_touch_controls(page, mark, same)
    if not again or not same(again):
        fail(f"{what} turned back: the controls are {again}, not as before: {sideways}", page)
    print(f"{what} turned back: the sideways layout is back")


def drive_by_touch(page, width, height):
    """Holds the joystick towards the foe with one finger while another taps the attack button
    (the phone layout's places at this size)."""
    stick = (width * 0.217, height * 0.76)
    attack = (width * 0.82, height * 0.795)
    push = (stick[0] + 30, stick[1])
    for _ in range(40):
        page.touch("touchStart", [(0, *stick)])
        page.touch("touchMove", [(0, *push)])
        page.touch("touchStart", [(0, *push), (1, *attack)])
        time.sleep(0.12)
        page.touch("touchEnd", [(0, *push)])
        time.sleep(0.05)
        page.touch("touchEnd", [])
        time.sleep(0.05)


def drive_by_keys(page):
    """Walks towards the foe (D held) and taps the attack key (J)."""
    page.key("keyDown", "d", "KeyD", 68)
    for _ in range(40):
        page.key("keyDown", "j", "KeyJ", 74)
        time.sleep(0.08)
        page.key("keyUp", "j", "KeyJ", 74)
        time.sleep(0.08)
    page.key("keyUp", "d", "KeyD", 68)


def own_attacks(result):
    match = re.search(r"\| Olvren hp=\d+ normal=(\d+) skill=(\d+)", result)
    return int(match.group(1)) + int(match.group(2)) if match else 0


if __name__ == "__main__":
    main()

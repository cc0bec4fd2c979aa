#!/usr/bin/env python3
"""The browser build under faults, in headless Chromium: addresses the launcher refuses (their one
line shown on the page, as text), a browser with no IndexedDB (the game plays and says it cannot
store) and one whose open never answers (the same after a bounded wait), the storage evicted
mid-battle (the next copy stores all the saves again), the origin's storage full (the copy's
failure shown on the page, what was stored before kept, the next battle stored), a reload and a
closed tab at 0.5, 3 and 8 s into a battle (what was stored before is there after, and the next
start plays), and the rehearsal leaving the saves alone (a seeded battle stores the same bytes
with and without it). Every page is also checked for uncaught exceptions and error lines, its
workers' included, but the ones its case expects.

    tests/web/faults_test.py BUILD_WEB_DIR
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
from browser_test import BATTLE_SECONDS, READ_SAVES, Page, fail, serve, shown, start_browser  # noqa: E402
from cdp import DevTools  # noqa: E402

STATUS = """(() => {
  const s = document.getElementById('status');
  return {text: s.textContent, shown: getComputedStyle(s).display !== 'none', elements: s.children.length};
})()"""
NOTICE = """(() => {
  const n = document.getElementById('notice');
  return n ? {text: n.textContent, shown: getComputedStyle(n).display !== 'none', elements: n.children.length} : null;
})()"""

# The saves as IndexedDB holds them (not the page's memory): path -> contents, as base64.
STORED = """new Promise((resolve, reject) => {
  const open = indexedDB.open('/saves');
  open.onerror = () => reject(String(open.error));
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve({}); return; }
    const out = {};
    const store = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
    const cursor = store.openCursor();
    cursor.onerror = () => reject(String(cursor.error));
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) { db.close(); resolve(out); return; }
      try {
        const contents = at.value.contents;
        if (contents) {
          const bytes = ArrayBuffer.isView(contents)
              ? new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength) : new Uint8Array(contents);
          let s = ''; for (const b of bytes) s += String.fromCharCode(b);
          out[at.key] = btoa(s);
        }
        at.continue();
      } catch (error) { db.close(); reject(String(error)); }
    };
  };
})"""

# A write of 4 kB to a database of its own, beside the game's: "stored", or why it was refused.
PROBE = """new Promise((resolve) => {
  const open = indexedDB.open('inkstorm-quota-probe');
  open.onupgradeneeded = () => open.result.createObjectStore('probe');
  open.onerror = () => resolve('open: ' + (open.error ? open.error.name : 'failed'));
  open.onsuccess = () => {
    const db = open.result;
    try {
      const transaction = db.transaction(['probe'], 'readwrite');
      transaction.objectStore('probe').put(new Uint8Array(4096).fill(Date.now() % 251), 'bytes');
      transaction.oncomplete = () => { db.close(); resolve('stored'); };
      transaction.onabort = () => { db.close(); resolve(transaction.error ? transaction.error.name : 'aborted'); };
    } catch (error) { db.close(); resolve(String(error)); }
  };
})"""

# Addresses the launcher refuses, each with a piece of the line it gives.
REFUSED = [
    ("?seed=-1", "seed"),
    ("?seed=18446744073709551616", "seed"),
    ("?mode=", "mode"),
    ("?bogus=1", "bogus"),
    ("?frames=-1", "frames"),
    ("?own=%FF%FE", "own"),
    ("?%ZZ=1&own=%E4%", "%ZZ"),
    ("?own=%3Cb%3Ebold%3C%2Fb%3E%3Cimg%20src%3Dx%3E", "<b>bold</b><img src=x>"),
    # Refused once the stored saves are read: a stake past the stored coins, a gauntlet target
    # past the stored best scores.
    ("?mode=忍术擂台&stake=99999", "--stake"),
    ("?mode=强者挑战&own=Ulrevin&enemy=Navrick&boss-index=1000", "--boss-index"),
]


def saves_of(stored):
    """The stored saves but the log, which every start writes to."""
    return {k: v for k, v in stored.items() if not k.endswith(".log")}


class Browser:
    def __init__(self, folder):
        self.server = serve(folder)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.base = self.origin + "/inkstorm.html"
        self.profile = tempfile.mkdtemp(prefix="inkstorm-faults-")
        self.process, self.ws = start_browser(self.profile)
        self.browser = DevTools(self.ws)
        self.tab_id = None
        self.page = self.new_tab()

    def new_tab(self):
        self.tab_id = self.browser.call("Target.createTarget", url="about:blank")["targetId"]
        port = urllib.parse.urlparse(self.ws).port
        for target in json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")):
            if target.get("id") == self.tab_id:
                self.page = Page(target["webSocketDebuggerUrl"])
                self.page.tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720,
                                     deviceScaleFactor=1, mobile=False)
                return self.page
        raise SystemExit("faults test: the new tab is not in the browser's list")

    def close_tab(self):
        self.browser.call("Target.closeTarget", targetId=self.tab_id)
        self.page = None

    def clear_storage(self):
        """Drops the stored saves, from a page of the origin that is not the game (which would
        hold the database open)."""
        self.page.open(self.origin + "/no-such-page")
        self.page.wait_value("document.readyState", lambda v: v == "complete", 20)
        done = self.page.evaluate("""new Promise((resolve) => {
          const drop = indexedDB.deleteDatabase('/saves');
          drop.onsuccess = () => resolve('dropped');
          drop.onerror = () => resolve('error ' + drop.error);
          drop.onblocked = () => resolve('blocked');
        })""")
        if done != "dropped":
            fail(f"the stored saves could not be dropped: {done}", self.page)

    def fill_storage(self):
        """Sets the origin's quota to one byte and waits until a write of the origin is refused.
        The browser answers a write from what it last learnt of the room left, for some seconds
        after it learnt it, so a page opened at once could still be let write."""
        self.page.open(self.origin + "/no-such-page")
        self.page.wait_value("document.readyState", lambda v: v == "complete", 20)
        if self.page.evaluate(PROBE) != "stored":
            fail("storage: a probe write failed with room in the storage", self.page)
        self.page.tools.call("Storage.overrideQuotaForOrigin", origin=self.origin, quotaSize=1)
        set_at = time.monotonic()
        deadline = set_at + 90
        let_through = 0
        while True:
            answer = self.page.evaluate(PROBE)
            if answer != "stored":
                print(f"storage full: a write of the origin is refused ({answer}) "
                      f"{time.monotonic() - set_at:.1f} s after the quota was set, {let_through} let through before")
                return
            let_through += 1
            if time.monotonic() > deadline:
                fail("storage: writes of the origin are still let through 90 s after its quota was set to one byte",
                     self.page)
            time.sleep(0.5)

    def drop_probe(self):
        self.page.evaluate("""new Promise((resolve) => {
          const drop = indexedDB.deleteDatabase('inkstorm-quota-probe');
          drop.onsuccess = drop.onerror = drop.onblocked = () => resolve(true);
        })""")

    def stored(self):
        return self.page.evaluate(STORED) or {}

    def close(self):
        self.process.kill()
        self.server.shutdown()
        shutil.rmtree(self.profile, ignore_errors=True)


def started(page, what):
    if not page.wait_console(r"inkstorm: scene ", 60):
        fail(f"{what}: the battle did not start", page)


def battle(b, query, what, stored=True):
    """A battle to its result; with `stored`, until its saves have reached the browser storage."""
    page = b.page
    page.open(b.base + query)
    started(page, what)
    result = page.wait_console(r"^result: ", BATTLE_SECONDS)
    if not result:
        fail(f"{what}: no result line", page)
    if stored and not page.wait_value("Module.inkstormSavesStored || 0", lambda v: v and v > 0, 30):
        fail(f"{what}: the saves never reached the browser storage", page)
    page.settle(1.5)  # the writes of the result panel's last frames
    return result


def check_refused_addresses(b):
    page = b.page
    for query, about in REFUSED:
        page.allow_errors(r"^inkstorm: ")
        page.open(b.base + query)
        line = page.wait_console(r"^inkstorm: ", 60)
        if not line:
            fail(f"{query}: no refusal line in the console", page)
        if about not in line:
            fail(f"{query}: the refusal {line!r} does not name {about!r}", page)
        page.settle(1)  # the runtime's own status changes come after main has returned
        status = page.evaluate(STATUS)
        if not status["shown"] or status["text"] != line or status["elements"]:
            fail(f"{query}: the page does not show the refusal {line!r} as its one line: {status}", page)
        if page.evaluate("!!Module.inkstormRehearsalStarted"):
            fail(f"{query}: the refused page rehearsed a battle it does not play", page)
        page.check_clean(query)
        print(shown(f"refused {query}: {line}"))
    page.allow_errors()


def check_no_indexeddb(b):
    page = b.page
    script = page.tools.call("Page.addScriptToEvaluateOnNewDocument", source=(
        "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});"))["identifier"]
    try:
        result = battle(b, "?own=Olvren&enemy=Ulrevin&computer-own&time=15&seed=7&hp-mult=0.2", "no IndexedDB",
                        stored=False)
        notice = page.evaluate(NOTICE)
        expected = page.evaluate("Module.inkstormNoStorage")
        if not notice or not notice["shown"] or notice["text"] != expected:
            fail(f"no IndexedDB: the page does not say it cannot store: {notice}", page)
        if page.evaluate("typeof indexedDB") != "undefined":
            fail("no IndexedDB: the page had one all the same", page)
        page.check_clean("no IndexedDB")
        print(f"no IndexedDB: played ({result}); the page says: {notice['text']}")
    finally:
        page.tools.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)


# The browser's IndexedDB as one that is stuck: an open of the game's database returns a request
# that never answers (other databases open as before).
STUCK_OPEN = """(() => {
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (name, ...rest) {
    if (name === '/saves') return {};
    return open.call(this, name, ...rest);
  };
})();"""


def check_stuck_storage(b):
    """An IndexedDB whose open never answers: after a bounded wait the page plays, with the line
    that the browser gives it no storage, and its battle reaches its result."""
    page = b.page
    script = page.tools.call("Page.addScriptToEvaluateOnNewDocument", source=STUCK_OPEN)["identifier"]
    page.allow_errors(r"^inkstorm: this browser gives the page no storage")
    try:
        page.open(b.base + "?own=Olvren&enemy=Ulrevin&computer-own&time=15&seed=7&hp-mult=0.2")
        if not page.wait_console(r"inkstorm: scene ", 60):
            fail(f"stuck storage: the page never started: {page.evaluate(STATUS)}", page)
        expected = page.evaluate("Module.inkstormNoStorage")
        notice = page.evaluate(NOTICE)
        if not notice or not notice["shown"] or not notice["text"].startswith(expected):
            fail(f"stuck storage: the page does not say it cannot store: {notice}", page)
        if not page.wait_console(r"^result: ", BATTLE_SECONDS):
            fail("stuck storage: no result line", page)
        page.settle(1)
        if page.evaluate("(Module.inkstormSavesStored || 0) + (Module.inkstormSavesFailed || 0)"):
            fail("stuck storage: the page copied its saves to a storage it never read", page)
        page.check_clean("stuck storage")
        print(f"stuck storage: played; the page says: {notice['text']}")
    finally:
        page.tools.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)
        page.allow_errors()


def check_evicted(b):
    """The browser evicts the origin's storage mid-battle: the copy after it opens the database
    again and stores the whole of the page's /saves, with no line that it failed."""
    b.clear_storage()
    page = b.page
    battle(b, "?mode=无尽试炼&own=Olvren&computer-own&seed=1&difficulty=困难", "evicted: the first battle")
    page.open(b.base + "?mode=无尽试炼&own=Olvren&computer-own&seed=2&difficulty=困难")
    started(page, "evicted")
    page.settle(2)
    page.tools.call("Storage.clearDataForOrigin", origin=b.origin, storageTypes="indexeddb")
    if page.wait_value(STORED, lambda v: v is not None and not saves_of(v), 20) is None:
        fail("evicted: the storage still holds saves after it was cleared", page)
    if not page.wait_console(r"^result: ", BATTLE_SECONDS):
        fail("evicted: no result line", page)
    own = lambda: saves_of({"/saves/" + k: v for k, v in (page.evaluate(READ_SAVES) or {}).items()})
    stored = page.wait_value(STORED, lambda v: v is not None and own() and saves_of(v) == own(), 30)
    if stored is None:
        fail(f"evicted: the storage does not hold the page's saves after the battle: {sorted(saves_of(b.stored()))} "
             f"of {sorted(own())} (stored {page.evaluate('Module.inkstormSavesStored || 0')}, failed "
             f"{page.evaluate('Module.inkstormSavesFailed || 0')})", page)
    page.check_clean("evicted")
    print(f"evicted: the copy after the eviction stored all {len(saves_of(stored))} saves again")


def check_storage_full(b):
    """A won battle stored; with the origin's quota then full, the next battle's copy fails: the
    page says so in one line and the stored saves stay as they were; with room again, the battle
    after it is stored."""
    b.clear_storage()
    page = b.page
    battle(b, "?mode=无尽试炼&own=Olvren&computer-own&seed=1&difficulty=困难", "storage: the first battle")
    before = saves_of(b.stored())
    if not before:
        fail("storage: nothing was stored by the first battle", page)
    try:
        b.fill_storage()
        page.allow_errors(r"^inkstorm: cannot store the saves")
        page.open(b.base + "?mode=无尽试炼&own=Olvren&computer-own&seed=2&difficulty=困难")
        started(page, "storage full")
        if not page.wait_console(r"^result: ", BATTLE_SECONDS):
            fail("storage full: no result line", page)
        if not page.wait_value("Module.inkstormSavesFailed || 0", lambda v: v and v > 0, 60):
            fail("storage full: the copy to the full storage was not reported as failed "
                 f"(stored {page.evaluate('Module.inkstormSavesStored || 0')})", page)
        notice = page.evaluate(NOTICE)
        if not notice or not notice["shown"] or not notice["text"].startswith("inkstorm: cannot store the saves"):
            fail(f"storage full: the page does not say the saves were not stored: {notice}", page)
        lines = [line for line in page.console if line.startswith("inkstorm: cannot store the saves")]
        if not lines:
            fail("storage full: no line in the console", page)
        page.check_clean("storage full")
        print(f"storage full: the page says: {notice['text']}")
    finally:
        b.page.tools.call("Storage.overrideQuotaForOrigin", origin=b.origin)
        page.allow_errors()
        b.drop_probe()
    after = saves_of(b.stored())
    if after != before:
        changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
        fail(f"storage full: what was stored before changed: {changed}", page)
    print(f"storage full: the {len(before)} stored saves are as they were")
    battle(b, "?mode=无尽试炼&own=Olvren&computer-own&seed=3&difficulty=困难", "storage again")
    if page.evaluate("Module.inkstormSavesFailed || 0"):
        fail("storage again: a copy failed with room in the storage", page)
    if saves_of(b.stored()) == before:
        fail("storage again: the battle after the full storage was not stored", page)
    page.check_clean("storage again")
    print("storage again: the next battle was stored")


def check_interrupted(b):
    """A reload and a closed tab at 0.5, 3 and 8 s into a battle: what was stored before is still
    stored, and the next start plays."""
    b.clear_storage()
    battle(b, "?mode=无尽试炼&own=Olvren&computer-own&seed=1&difficulty=困难", "interrupted: the first battle")
    before = saves_of(b.stored())
    query = "?own=Olvren&enemy=Ulrevin&computer-own&time=60&seed=8"
    for seconds in (0.5, 3, 8):
        for how in ("reload", "closed tab"):
            what = f"{how} {seconds} s into a battle"
            page = b.page
            page.open(b.base + query)
            started(page, what)
            page.settle(seconds)
            if how == "reload":
                page.console.clear()
                page.tools.call("Page.reload")
            else:
                b.close_tab()
                page = b.new_tab()
                page.open(b.base + query)
            started(page, f"the start after the {what}")
            if page.evaluate("!!Module.inkstormRefused"):
                fail(f"the start after the {what} was refused", page)
            after = saves_of(b.stored())
            lost = sorted(k for k in before if after.get(k) != before[k])
            if lost:
                fail(f"{what}: stored saves changed or went: {lost}", page)
            page.check_clean(what)
            print(f"{what}: the stored saves are there, the next start plays")


def check_rehearsal_leaves_saves(b):
    """The same seeded battle, played headless on the page (its frames fixed), stores the same
    bytes with the rehearsal as without it."""
    query = "?mode=无尽试炼&own=Olvren&computer-own&seed=4&difficulty=困难&headless"
    page = b.page
    got = {}
    for rehearsal in (False, True):
        b.clear_storage()
        script = None
        if not rehearsal:
            script = page.tools.call("Page.addScriptToEvaluateOnNewDocument",
                                     source="window.Worker = undefined;")["identifier"]
        try:
            result = battle(b, query, f"rehearsal {rehearsal}")
            if rehearsal:
                if not page.wait_value("!!Module.inkstormRehearsed", lambda v: v, 60):
                    fail("the headless battle's rehearsal did not play through", page)
                page.settle(1)
            elif page.evaluate("!!Module.inkstormRehearsalStarted"):
                fail("a page without workers rehearsed", page)
            got[rehearsal] = (result, saves_of(b.stored()))
            page.check_clean(f"the headless battle {'with' if rehearsal else 'without'} its rehearsal")
        finally:
            if script:
                page.tools.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)
    (alone, without), (_, with_it) = got[False], got[True]
    if not without:
        fail("the headless battle stored nothing", page)
    if got[True][0] != alone or with_it != without:
        changed = sorted(k for k in set(without) | set(with_it) if without.get(k) != with_it.get(k))
        fail(f"the rehearsal changed what the battle stored: {changed} ({alone} / {got[True][0]})", page)
    print(f"rehearsal: the battle stores the same {len(without)} saves with it and without it ({alone})")


def main():
    cases = {"refused": check_refused_addresses, "no-indexeddb": check_no_indexeddb,
             "stuck-storage": check_stuck_storage, "evicted": check_evicted,
             "storage-full": check_storage_full, "interrupted": check_interrupted,
             "rehearsal": check_rehearsal_leaves_saves}
    parser = argparse.ArgumentParser()
    parser.add_argument("web_dir")
    parser.add_argument("--only", nargs="+", choices=list(cases), help="run only these cases")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web_dir, "inkstorm.html")):
        raise SystemExit(f"faults test: no inkstorm.html in {args.web_dir}")
    b = Browser(args.web_dir)
    started_at = time.monotonic()
    try:
        for name, case in cases.items():
            if not args.only or name in args.only:
                case(b)
    finally:
        b.close()
    print(f"faults test: passed ({time.monotonic() - started_at:.0f} s)")


if __name__ == "__main__":
    main()

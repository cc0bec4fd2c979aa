// The page's start-up script (web/pre.js) run under node, several pages at once, each in a context
// of its own with the browser's parts it uses played by stand-ins on one virtual clock: the
// BroadcastChannel (messages delivered to the other pages after a delay), timers, the file system
// and its IndexedDB copy. No wall clock is read: every time below is virtual.
//
//     node --test tests/web/page_start_test.js
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const PRE_JS = fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'pre.js'), 'utf8');

// Events in virtual time, run in order (equal times in the order they were queued).
class Clock {
  constructor() { this.now = 0; this.queue = []; this.serial = 0; }
  at(time, fn) { this.queue.push({ time, serial: this.serial++, fn }); }
  after(ms, fn) { this.at(this.now + Math.max(0, ms || 0), fn); }
  run(until = Infinity) {
    while (this.queue.length) {
      this.queue.sort((a, b) => a.time - b.time || a.serial - b.serial);
      if (this.queue[0].time > until) break;
      const next = this.queue.shift();
      this.now = next.time;
      next.fn();
    }
    if (until !== Infinity) this.now = Math.max(this.now, until);
  }
}

// Channels of one name reach every other open one, `delay` ms later (a copy of the message).
function channelBus(clock, delay) {
  const open = new Set();
  return class BroadcastChannel {
    constructor(name) { this.name = name; this.onmessage = null; this.firstHeard = null; open.add(this); }
    postMessage(data) {
      const copy = JSON.parse(JSON.stringify(data));
      for (const other of open) {
        if (other === this || other.name !== this.name) continue;
        clock.after(delay, () => {
          if (!open.has(other) || !other.onmessage) return;
          if (other.firstHeard === null) other.firstHeard = clock.now;
          other.onmessage({ data: copy });
        });
      }
    }
    close() { open.delete(this); }
  };
}

// One page: pre.js in a context of its own. `idbfs` plays the saves' copy to IndexedDB.
// The page's game runs (Module.calledRun) once its run dependencies are all gone, as the runtime's.
function startPage(clock, { channels, locks = false, idb = true, idbfs, random } = {}) {
  const page = { claimed: false, lines: [], errors: [], status: [], notice: null, gone: [], dependencies: new Set(),
                 refusedAt: null, paused: 0 };
  const sandbox = {
    console: {
      log: (t) => page.lines.push(String(t)),
      warn: (t) => page.lines.push(String(t)),
      error: (t) => {
        page.lines.push(String(t));
        page.errors.push(String(t));
        if (t === REFUSAL && page.refusedAt === null) page.refusedAt = clock.now;
      },
    },
    setTimeout: (fn, ms) => { const id = { cleared: false }; clock.after(ms, () => { if (!id.cleared) fn(); }); return id; },
    clearTimeout: (id) => { if (id) id.cleared = true; },
    navigator: locks ? { locks: { request() { throw new Error('not played here'); } } } : {},
    addEventListener: (kind, fn) => { if (kind === 'pagehide') page.gone.push(fn); },
    Module: { setStatus: (text) => page.status.push(text), pauseMainLoop: () => page.paused++ },
    addRunDependency: (name) => page.dependencies.add(name),
    removeRunDependency: (name) => {
      page.dependencies.delete(name);
      if (name === 'inkstorm-lock') page.claimed = true;
      if (!page.dependencies.size) sandbox.Module.calledRun = true;
    },
    ENV: {},
    FS: {
      mkdir() {},
      mount: () => ({ mount: { type: 'IDBFS' } }),
      syncfs: (populate, done) => sandbox.IDBFS.syncfs({ type: 'IDBFS' }, populate, done),
    },
    IDBFS: idbfs || { syncfs: (mount, populate, done) => clock.after(1, () => done(null)), getDB: (name, cb) => cb(null, {}) },
  };
  if (channels) sandbox.BroadcastChannel = class extends channels { constructor(name) { super(name); page.channel = this; } };
  if (idb) sandbox.indexedDB = {};
  vm.createContext(sandbox);
  vm.runInContext(`Date.now = function () { return ${clock.now}; };`, sandbox);
  if (random !== undefined) vm.runInContext(`Math.random = function () { return ${random}; };`, sandbox);
  vm.runInContext(PRE_JS, sandbox, { filename: 'web/pre.js' });
  page.module = sandbox.Module;
  for (const step of sandbox.Module.preRun) step();
  page.refused = () => page.errors.includes(sandbox.Module.inkstormRefusal);
  page.leave = () => page.gone.forEach((fn) => fn());
  page.sandbox = sandbox;
  return page;
}

const REFUSAL = 'inkstorm: the data folder /saves is in use by another copy of the game';

test('two pages on one storage without locks: exactly one plays, however close together they start', () => {
  const apart = [0, 1, 10, 100, 250, 290, 299, 300, 310, 499, 500, 501, 1000, 5000];
  const delays = [0, 1, 40, 200];
  for (const delay of delays) {
    for (const gap of apart) {
      const clock = new Clock();
      const channels = channelBus(clock, delay);
      const pages = [];
      clock.at(0, () => pages.push(startPage(clock, { channels })));
      clock.at(gap, () => pages.push(startPage(clock, { channels })));
      clock.run();
      const playing = pages.filter((p) => p.claimed);
      const what = `pages ${gap} ms apart, messages ${delay} ms on the way`;
      assert.strictEqual(playing.length, 1, `${what}: ${playing.length} pages play`);
      const other = pages.find((p) => !p.claimed);
      assert.ok(other.refused(), `${what}: the other page did not refuse (${other.lines})`);
      assert.deepStrictEqual(other.status, [REFUSAL], `${what}: the page shows ${JSON.stringify(other.status)}`);
      assert.strictEqual(other.errors.filter((l) => l === REFUSAL).length, 1, `${what}: the refusal is not one line`);
      if (gap > 0) assert.strictEqual(pages[0].claimed, true, `${what}: the page that started first does not play`);
      assert.deepStrictEqual(playing[0].errors, [], `${what}: the page that plays wrote errors`);
    }
  }
});

test('many pages at once: one plays, each other one refuses', () => {
  for (const starts of [[0, 0, 0], [0, 5, 200], [0, 300, 301, 302], [7, 3, 3, 0, 450]]) {
    const clock = new Clock();
    const channels = channelBus(clock, 2);
    const pages = [];
    for (const at of starts) clock.at(at, () => pages.push(startPage(clock, { channels })));
    clock.run();
    assert.strictEqual(pages.filter((p) => p.claimed).length, 1, `pages started at ${starts}`);
    assert.strictEqual(pages.filter((p) => p.refused()).length, starts.length - 1, `pages started at ${starts}`);
  }
});

test('a page that goes away lets the next page play: a reload, a closed tab', () => {
  for (const delay of [0, 40]) {
    const clock = new Clock();
    const channels = channelBus(clock, delay);
    const first = startPage(clock, { channels });
    clock.run();
    assert.ok(first.claimed);
    // While it plays, a later page is refused; once it has gone (its page hidden, its channel
    // closed with it), the page after it plays.
    const second = startPage(clock, { channels });
    clock.run();
    assert.ok(second.refused() && !second.claimed, 'a second page while the first plays');
    first.leave();
    const third = startPage(clock, { channels });
    clock.run();
    assert.ok(third.claimed, `the page after the first went away (messages ${delay} ms on the way)`);
  }
});

test('a page with neither locks nor a channel plays and says it cannot make sure it is alone', () => {
  const clock = new Clock();
  const page = startPage(clock, {});
  clock.run();
  assert.ok(page.claimed);
  assert.deepStrictEqual([...page.module.inkstormNotices], [page.module.inkstormAloneUnknown]);
  assert.match(page.module.inkstormAloneUnknown, /^inkstorm: .*cannot make sure/);
});

test('a page without IndexedDB plays and says it cannot store; one whose storage fails to read stores nothing', () => {
  const clock = new Clock();
  const missing = startPage(clock, { channels: channelBus(clock, 0), idb: false });
  clock.run();
  assert.ok(missing.claimed, 'no IndexedDB: the page does not play');
  assert.ok(!missing.dependencies.has('inkstorm-saves'), 'no IndexedDB: the page waits for storage');
  assert.deepStrictEqual([...missing.module.inkstormNotices], [missing.module.inkstormNoStorage]);
  missing.module.inkstormPersist();
  clock.run();
  assert.ok(!missing.module.inkstormSavesStored && !missing.module.inkstormSavesFailed);

  let copies = 0;
  const unreadable = startPage(clock, {
    channels: channelBus(clock, 0),
    idbfs: { getDB: (n, cb) => cb(null, {}), syncfs: (m, populate, done) => { if (!populate) copies++; done(populate ? 'the storage is gone' : null); } },
  });
  clock.run();
  assert.ok(unreadable.claimed);
  assert.match(unreadable.module.inkstormNotices[0], /no storage.*the storage is gone/);
  unreadable.module.inkstormPersist();
  clock.run();
  assert.strictEqual(copies, 0, 'saves that could not be read were written over');
});

// IndexedDB's part of a copy: each transaction IDBFS opens can be aborted (a full quota) or left
// hanging; `outcome` says what the next copy's transaction does.
function storage(clock) {
  const state = { outcome: 'complete', copies: 0 };
  const db = {
    transaction() {
      const listeners = [];
      const transaction = { error: null, addEventListener: (kind, fn) => { if (kind === 'abort') listeners.push(fn); } };
      transaction.abort = (name) => { transaction.error = { name }; listeners.forEach((fn) => fn()); };
      state.last = transaction;
      return transaction;
    },
  };
  state.idbfs = {
    getDB: (name, cb) => cb(null, db),
    syncfs(mount, populate, done) {
      if (populate) { clock.after(1, () => done(null)); return; }
      state.copies++;
      this.getDB('/saves', (error, opened) => {
        const transaction = opened.transaction(['FILE_DATA'], 'readwrite');
        if (state.outcome === 'complete') clock.after(5, () => done(null));
        else if (state.outcome === 'abort') clock.after(5, () => transaction.abort('QuotaExceededError'));
        // 'hang': neither
      });
    },
  };
  return state;
}

test('a copy to the browser storage that fails or never finishes is reported, and the next save tries again', () => {
  for (const outcome of ['abort', 'hang']) {
    const clock = new Clock();
    const store = storage(clock);
    const page = startPage(clock, { channels: channelBus(clock, 0), idbfs: store.idbfs });
    clock.run();
    page.module.inkstormPersist();
    clock.run();
    assert.strictEqual(page.module.inkstormSavesStored, 1, outcome);
    store.outcome = outcome;
    page.module.inkstormPersist();
    page.module.inkstormPersist();  // the writes of one frame: one copy
    clock.run();
    assert.strictEqual(store.copies, 2, `${outcome}: copies made`);
    assert.strictEqual(page.module.inkstormSavesFailed, 1, `${outcome}: the failed copy was not reported`);
    const line = page.errors.find((l) => l.startsWith(page.module.inkstormNotStored));
    assert.ok(line, `${outcome}: no line (${page.errors})`);
    assert.match(line, outcome === 'abort' ? /QuotaExceededError/ : /did not finish/);
    assert.deepStrictEqual([...page.module.inkstormNotices.slice(-1)], [line]);
    // The storage has room again: the next save copies, and the line is taken away.
    store.outcome = 'complete';
    page.module.inkstormPersist();
    clock.run();
    assert.strictEqual(store.copies, 3, `${outcome}: the next save did not copy again`);
    assert.strictEqual(page.module.inkstormSavesStored, 2, `${outcome}: the next save was not stored`);
  }
});

test('saves written while a copy runs are copied after it', () => {
  const clock = new Clock();
  const store = storage(clock);
  const page = startPage(clock, { channels: channelBus(clock, 0), idbfs: store.idbfs });
  clock.run();
  page.module.inkstormPersist();
  clock.run(clock.now + 2);  // the copy has begun, not finished
  page.module.inkstormPersist();
  clock.run();
  assert.strictEqual(store.copies, 2);
  assert.strictEqual(page.module.inkstormSavesStored, 2);
});

// One IndexedDB for several pages: each copy takes the page's battle count and lands 50 ms later
// in a transaction of its own, unless that transaction is aborted first.
function sharedStorage(clock) {
  const shared = { writes: [] };
  shared.idbfsFor = (holder) => ({
    dbs: {},
    getDB(name, cb) {
      cb(null, {
        transaction() {
          const listeners = [];
          const transaction = { aborted: false, error: null, addEventListener: (k, fn) => { if (k === 'abort') listeners.push(fn); } };
          transaction.abort = () => {
            if (transaction.aborted) return;
            transaction.aborted = true;
            transaction.error = { name: 'AbortError' };
            listeners.forEach((fn) => fn());
          };
          return transaction;
        },
      });
    },
    syncfs(mount, populate, done) {
      if (populate) { clock.after(1, () => done(null)); return; }
      const battles = holder.page.battles;
      this.getDB('/saves', (error, db) => {
        const transaction = db.transaction(['FILE_DATA'], 'readwrite');
        clock.after(50, () => {
          if (transaction.aborted) return;
          shared.writes.push({ page: holder.page, battles, at: clock.now });
          done(null);
        });
      });
    },
  });
  shared.open = (clock, options) => {
    const holder = {};
    holder.page = startPage(clock, { ...options, idbfs: shared.idbfsFor(holder) });
    holder.page.battles = 0;
    return holder.page;
  };
  return shared;
}

// Pages that play save every 100 ms (one battle more each time) for the first `seconds`.
function playFor(clock, pages, seconds) {
  for (let at = 0; at <= seconds * 1000; at += 100) {
    clock.at(at, () => {
      for (const page of pages) {
        if (!page.module.calledRun || page.refused()) continue;
        page.battles++;
        page.module.inkstormPersist();
      }
    });
  }
}

test('two pages that both came to play on a slow channel: the later one stops before it copies again', () => {
  for (const delay of [260, 300, 450, 700, 1500]) {
    for (const gap of [0, 1, 10, 100, 240, 400, 2000]) {
      const what = `pages ${gap} ms apart, messages ${delay} ms on the way`;
      const clock = new Clock();
      const channels = channelBus(clock, delay);
      const store = sharedStorage(clock);
      const pages = [];
      clock.at(0, () => pages.push(store.open(clock, { channels })));
      clock.at(gap, () => pages.push(store.open(clock, { channels })));
      playFor(clock, pages, 8);
      clock.run();
      const goingOn = pages.filter((p) => !p.refused());
      assert.strictEqual(goingOn.length, 1, `${what}: ${goingOn.length} pages go on playing`);
      const [winner] = goingOn;
      const loser = pages.find((p) => p !== winner);
      if (gap > 0) assert.strictEqual(winner, pages[0], `${what}: the page that started first stopped`);
      assert.deepStrictEqual(loser.status, [REFUSAL], `${what}: the page that stopped shows ${JSON.stringify(loser.status)}`);
      assert.strictEqual(loser.errors.filter((l) => l === REFUSAL).length, 1, `${what}: the refusal is not one line`);
      assert.deepStrictEqual(winner.errors, [], `${what}: the page that plays on wrote errors`);
      if (loser.claimed) {
        assert.strictEqual(loser.paused, 1, `${what}: the page that stopped did not stop its frames`);
        assert.strictEqual(loser.refusedAt, loser.channel.firstHeard, `${what}: the later page did not stop as it heard the other`);
      }
      const late = store.writes.filter((w) => w.page === loser && w.at >= loser.refusedAt);
      assert.deepStrictEqual(late.map((w) => w.at), [], `${what}: the page that stopped copied its saves after it heard the other`);
      const last = store.writes[store.writes.length - 1];
      assert.strictEqual(last.page, winner, `${what}: the last copy stored is not the playing page's`);
    }
  }
});

test('two playing pages that cannot tell which started first both say they cannot make sure', () => {
  const cases = {
    // The same ticket: started in the same millisecond with the same draw.
    'the same ticket': (clock, channels) => [startPage(clock, { channels, random: 0.5 }), startPage(clock, { channels, random: 0.5 })],
    // A page that claims without a ticket.
    'a claim without a ticket': (clock, channels) => {
      const page = startPage(clock, { channels });
      const other = new channels('inkstorm-saves');
      clock.after(2000, () => other.postMessage({ inkstorm: 'plays' }));
      return [page];
    },
  };
  for (const [what, open] of Object.entries(cases)) {
    const clock = new Clock();
    const channels = channelBus(clock, 700);
    const pages = open(clock, channels);
    clock.run();
    for (const page of pages) {
      assert.ok(page.claimed && !page.refused(), `${what}: a page stopped`);
      assert.deepStrictEqual([...page.module.inkstormNotices], [page.module.inkstormAloneUnknown], what);
    }
  }
});

test('a storage whose open never answers: the page plays without storage, and a late answer writes nothing into /saves', () => {
  const clock = new Clock();
  const written = [];
  let copies = 0;
  const idbfs = {
    dbs: {},
    getDB: (name, cb) => cb(null, {}),
    storeLocalEntry(path, entry, done) { written.push(path); done(null); },
    removeLocalEntry(path, done) { written.push('-' + path); done(null); },
    syncfs(mount, populate, done) {
      if (!populate) { copies++; done(null); return; }
      // The open answers a minute later and brings the stored saves over the page's.
      clock.after(60000, () => {
        this.storeLocalEntry('/saves/basic', { contents: 'old' }, (error) => {
          if (error) { done(error); return; }
          this.removeLocalEntry('/saves/made-since', done);
        });
      });
    },
  };
  const page = startPage(clock, { channels: channelBus(clock, 0), idbfs });
  clock.run(30000);
  assert.ok(page.module.calledRun, `the page still waits for its storage (${[...page.dependencies]})`);
  const notices = [...page.module.inkstormNotices];
  assert.strictEqual(notices.length, 1, String(notices));
  assert.ok(notices[0].startsWith(page.module.inkstormNoStorage), notices[0]);
  page.module.inkstormPersist();
  clock.run();
  assert.deepStrictEqual(written, [], 'the late answer wrote over the saves');
  assert.strictEqual(copies, 0, 'saves were copied over a storage that was never read');
  assert.deepStrictEqual([...page.module.inkstormNotices], notices, 'the late answer changed the line');
});

// A connection IDBFS keeps (IDBFS.dbs) that the browser closes, as it does when it evicts the
// origin's storage: `how` is the event it fires ('close', 'versionchange' or none), and from then
// on a transaction on it is refused as one on a closing connection.
function evictable(clock) {
  const state = { opens: 0, stored: new Map(), files: ['/saves/basic', '/saves/play'] };
  const idbfs = {
    dbs: {},
    getDB(name, cb) {
      if (idbfs.dbs[name]) { cb(null, idbfs.dbs[name]); return; }
      state.opens++;
      const listeners = {};
      const db = {
        closed: false,
        addEventListener: (kind, fn) => { (listeners[kind] = listeners[kind] || []).push(fn); },
        close() { db.closed = true; },
        transaction() {
          if (db.closed) { const e = new Error('The database connection is closing.'); e.name = 'InvalidStateError'; throw e; }
          return { addEventListener() {} };
        },
      };
      db.evict = (how) => {
        db.closed = true;
        state.stored.clear();
        if (how) (listeners[how] || []).forEach((fn) => fn({}));
      };
      state.db = db;
      idbfs.dbs[name] = db;
      cb(null, db);
    },
    syncfs(mount, populate, done) {
      this.getDB('/saves', (error, db) => {
        let transaction;
        try { transaction = db.transaction(['FILE_DATA'], 'readwrite'); } catch (e) { done(e); return; }
        clock.after(5, () => {
          // A copy writes what the storage does not hold yet.
          if (!populate) state.files.forEach((f) => { if (!state.stored.has(f)) state.stored.set(f, true); });
          done(null, transaction);
        });
      });
    },
  };
  state.idbfs = idbfs;
  return state;
}

test('a storage the browser evicts mid-battle: the next copy opens it again and stores all of /saves', () => {
  for (const how of ['close', 'versionchange', null]) {
    const clock = new Clock();
    const store = evictable(clock);
    const page = startPage(clock, { channels: channelBus(clock, 0), idbfs: store.idbfs });
    clock.run();
    page.module.inkstormPersist();
    clock.run();
    assert.strictEqual(page.module.inkstormSavesStored, 1, `${how}: the first copy`);
    const evicted = store.db;
    evicted.evict(how);
    // Without an event, the copy that meets the closing connection is made again on a new one.
    page.module.inkstormPersist();
    clock.run();
    assert.strictEqual(page.module.inkstormSavesStored, 2, `${how}: no copy stored after the eviction (failed ${page.module.inkstormSavesFailed})`);
    assert.strictEqual(page.module.inkstormSavesFailed || 0, 0, `${how}: copies failed`);
    assert.deepStrictEqual(page.errors, [], `${how}: error lines`);
    assert.strictEqual(store.opens, 2, `${how}: the storage was not opened again`);
    assert.deepStrictEqual([...store.stored.keys()], store.files, `${how}: not all of /saves was stored again`);
    if (how === 'versionchange') assert.ok(evicted.closed, 'the connection asked to close was kept open');
  }
});

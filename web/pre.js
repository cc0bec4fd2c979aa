// Runs before the game starts in the page. The saves live in the browser's IndexedDB: the data
// folder /saves is mounted from it and filled before main() runs, and every file the game writes
// there is copied back (Module.inkstormPersist, called by the game after each write; the writes of
// one frame make one copy). Standard output and errors go to the console, one line each (the
// game's log lines at their level: information, warning, error).
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
// The page's rehearsal (see the end of this file) runs this same script in a worker: it plays on a
// scratch folder of its own and leaves the page's storage, lock and console alone.
var inkstormRehearsal = !!Module.inkstormRehearsal;
// One page at a time plays on the browser's storage: each writes the saves back whole, so a second
// tab would write over what the first one won. The page holds a lock (the Web Locks API; where the
// page is not in a secure context, a claim over a BroadcastChannel: see claimOverChannel) for as
// long as it lives, and a second page refuses to start with one line on the page and in its
// console, as the desktop game does on a data folder in use. A page that is closed or crashes lets
// go of the lock with it.
Module.inkstormRefusal = 'inkstorm: the data folder /saves is in use by another copy of the game';
Module.inkstormAloneUnknown = 'inkstorm: this browser cannot make sure that no other tab of the game plays on the same saves';
Module.inkstormNoStorage = 'inkstorm: this browser gives the page no storage: the saves last only until the page is closed';
Module.inkstormNotStored = 'inkstorm: cannot store the saves in the browser storage';
// A line on the page over the game (and in the console), for what the player should know while
// playing: the saves not stored, a second tab not ruled out. `key` names what it is about, so that
// a later line about the same replaces it and clear(key) takes it away.
Module.inkstormNotices = Module.inkstormNotices || [];
Module.inkstormNotice = function (key, text, asError) {
  if (text) {
    Module.inkstormNotices.push(text);
    (asError ? console.error : console.warn)(text);
  }
  if (typeof document === 'undefined') return;
  var notice = document.getElementById('notice');
  if (!notice) return;
  if (!text && notice.getAttribute('data-key') !== key) return;
  notice.setAttribute('data-key', text ? key : '');
  notice.textContent = text || '';
  notice.style.display = text ? 'block' : 'none';
};
// The claim where the page has no Web Locks. Each page that starts announces itself with a
// ticket (when it started, then a random draw) and listens for a settling time; a page that plays
// answers every announcement at once. At the end of its settling time a page refuses when a page
// that started before it answered that it plays, or when another page announced a lower ticket
// (that page started first and plays, or refuses because a page already plays); else it plays,
// and says so to all. A page still settling answers a later page's announcement with its own,
// since the later page was not listening when it was first made. So two pages that start
// together, however close, agree which one plays: the lower ticket. A page going away (a reload,
// a closed tab) stops answering first, so the page after it may play.
// An answer can come after the settling time (a busy page, a slow channel), and then two pages
// play. A page that plays keeps listening: when it hears another page play or announce itself,
// the lower ticket goes on and the other page stops at once (onRefused), before it copies its
// saves again. Both pages see both tickets, so both come to the same end; where a ticket is
// missing or both are the same, neither can tell, and onUnsure is called.
var inkstormSettleMs = 500;
function claimOverChannel(channel, onClaimed, onRefused, settleMs, onUnsure) {
  var ticket = [Date.now(), Math.random()];
  var playing = false;
  var beaten = false;
  var gone = false;
  function valid(t) { return Array.isArray(t) && t.length === 2 && typeof t[0] === 'number' && typeof t[1] === 'number'; }
  function lower(a, b) { return a[0] < b[0] || (a[0] === b[0] && a[1] < b[1]); }
  function leave() { gone = true; playing = false; channel.onmessage = null; channel.close(); }
  channel.onmessage = function (event) {
    var message = event.data || {};
    var theirs = message.ticket;
    if (message.inkstorm !== 'ask' && message.inkstorm !== 'plays') return;
    if (playing) {
      if (!valid(theirs) || (!lower(theirs, ticket) && !lower(ticket, theirs))) {
        if (onUnsure) onUnsure();
      } else if (lower(theirs, ticket)) {
        leave();
        onRefused();
      } else {
        channel.postMessage({ inkstorm: 'plays', ticket: ticket });
      }
    } else if (beaten) {
      return;
    } else if (message.inkstorm === 'plays') {
      // A page that started after this one and plays all the same stops when it hears this
      // page's announcement (or its claim).
      if (!valid(theirs) || lower(theirs, ticket)) beaten = true;
    } else if (!valid(theirs)) {
      return;
    } else if (!lower(ticket, theirs)) {
      beaten = true;
    } else {
      // A page that started later may not have heard this one (it was not listening yet).
      channel.postMessage({ inkstorm: 'ask', ticket: ticket });
    }
  };
  channel.postMessage({ inkstorm: 'ask', ticket: ticket });
  setTimeout(function () {
    if (gone) return;
    if (beaten) { leave(); onRefused(); return; }
    playing = true;
    channel.postMessage({ inkstorm: 'plays', ticket: ticket });
    onClaimed();
  }, settleMs);
  return leave;
}
Module.inkstormClaimOverChannel = claimOverChannel;
if (inkstormRehearsal) Module.preRun.push(function () {
  ENV.INKSTORM_DATA_DIR = '/rehearsal';
  FS.mkdir('/rehearsal');
});
else Module.preRun.push(function () {
  addRunDependency('inkstorm-lock');
  // Before the game runs, the refusal keeps it from starting; while it plays (another page
  // turned out to play on the same saves), the game stops where it is: no copy of its saves is
  // made any more (the one under way is aborted), its frames and sound stop and the line takes
  // the place of the field.
  function refuse() {
    if (Module.inkstormRefused) return;
    Module.inkstormRefused = true;
    inkstormStopCopies();
    console.error(Module.inkstormRefusal);
    if (Module.calledRun) {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      inkstormLeaveField();
    } else if (claimedOnce) {
      addRunDependency('inkstorm-refused');  // never removed: the game does not start
    }
    if (Module.setStatus) Module.setStatus(Module.inkstormRefusal);
    Module.setStatus = function () {};  // the line stays; the game never starts
  }
  var claimedOnce = false;
  function claimed() { claimedOnce = true; removeRunDependency('inkstorm-lock'); }
  var saidUnsure = false;
  function unsure() {
    if (!saidUnsure) Module.inkstormNotice('alone', Module.inkstormAloneUnknown);
    saidUnsure = true;
  }
  if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
    // A reload's page may ask before the page it replaces has let go: a short wait tells that
    // apart from another tab, which holds the lock for as long as it plays.
    var wait = typeof AbortSignal !== 'undefined' && AbortSignal.timeout;
    var options = wait ? { signal: AbortSignal.timeout(2000) } : { ifAvailable: true };
    navigator.locks.request('inkstorm-saves', options, function (lock) {
      if (!lock) { refuse(); return; }
      claimed();
      return new Promise(function () {});  // held until the page goes
    }).catch(refuse);
  } else if (typeof BroadcastChannel !== 'undefined') {
    var leave = claimOverChannel(new BroadcastChannel('inkstorm-saves'), claimed, refuse, inkstormSettleMs, unsure);
    if (typeof addEventListener === 'function') addEventListener('pagehide', leave);
  } else {
    unsure();
    claimed();
  }
  ENV.INKSTORM_DATA_DIR = '/saves';
  FS.mkdir('/saves');
  // Where the browser has no IndexedDB (or refuses it to the page) the saves stay in the page's
  // memory and the game plays; the page says they are not kept.
  var stores = false;
  try { stores = typeof indexedDB !== 'undefined' && !!indexedDB; } catch (error) { /* refused */ }
  if (!stores) {
    Module.inkstormNotice('storage', Module.inkstormNoStorage);
    return;
  }
  inkstormWatchCopies();
  var saves = FS.mount(IDBFS, {}, '/saves').mount;
  Module.inkstormSavesMount = saves;
  addRunDependency('inkstorm-saves');
  // A storage that does not answer (its open never calls back) is given up after a while: the
  // page plays as it does without one, and what the storage might bring afterwards is not read,
  // so it cannot write over the saves the game has made since.
  var read = false;
  function readDone(error) {
    if (read) return;
    read = true;
    clearTimeout(readTimer);
    inkstormStorageRead = true;
    if (error) {
      Module.inkstormSavesMount = null;  // nothing is stored over what could not be read
      Module.inkstormNotice('storage', Module.inkstormNoStorage + ' (' + error + ')', true);
    }
    removeRunDependency('inkstorm-saves');
  }
  var readTimer = setTimeout(function () {
    readDone('the browser storage did not answer in ' + inkstormReadWaitMs / 1000 + ' s');
  }, inkstormReadWaitMs);
  IDBFS.syncfs(saves, true, readDone);
});
// IDBFS calls a copy back when its transaction completes, but not when it is aborted (a full
// quota aborts it): each transaction it opens is watched here, and an abort ends the copy as
// failed. A transaction aborted changes nothing, so what was stored before stays as it was.
// A connection the browser closes (the storage evicted or deleted, a newer version asked for)
// is dropped from IDBFS's cache, so that the next copy opens the database again and writes the
// whole of /saves; one that is closing is dropped when a transaction on it is refused.
var inkstormCopyWatch = null;
// The saves are read from the storage once, before the game starts; after that (or once that
// read is given up) nothing the storage holds is written into /saves.
var inkstormStorageRead = false;
var inkstormReadWaitMs = 10000;
var inkstormCopiesStopped = false;
var inkstormStopCopies = function () { inkstormCopiesStopped = true; };
function inkstormWatchCopies() {
  var getDB = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    getDB(name, function (error, db) {
      if (db && !db.inkstormWatched) {
        db.inkstormWatched = true;
        var drop = function () { if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name]; };
        if (db.addEventListener) {
          db.addEventListener('close', drop);
          db.addEventListener('versionchange', function () { drop(); db.close(); });
        }
        var transaction = db.transaction;
        db.transaction = function () {
          var opened;
          try {
            opened = transaction.apply(db, arguments);
          } catch (error) {
            if (error && error.name === 'InvalidStateError') drop();
            throw error;
          }
          if (inkstormCopiesStopped) opened.abort();
          else if (inkstormCopyWatch) inkstormCopyWatch(opened);
          return opened;
        };
      }
      callback(error, db);
    });
  };
  ['storeLocalEntry', 'removeLocalEntry'].forEach(function (name) {
    var write = IDBFS[name];
    IDBFS[name] = function (path, entry, callback) {
      var done = typeof entry === 'function' ? entry : callback;
      if (inkstormStorageRead) return done('the saves were read from the browser storage already');
      return write.apply(IDBFS, arguments);
    };
  });
}
(function () {
  var pending = false;
  var running = false;
  var again = false;
  // A copy that has not called back by then is taken for one that never will (the browser's
  // storage stuck): it is reported, and the next save copies again.
  var stuckMs = 20000;
  var underWay = [];  // the transactions of the copy under way
  // A copy refused on a connection that is closing (dropped from IDBFS's cache as it was
  // refused) is made again at once on a new one.
  function copy(retrying) {
    pending = false;
    if (running) { again = true; return; }
    if (!Module.inkstormSavesMount || inkstormCopiesStopped) return;
    running = true;
    var finished = false;
    var timer = null;
    function finish(error) {
      if (finished) return;
      finished = true;
      running = false;
      inkstormCopyWatch = null;
      underWay = [];
      clearTimeout(timer);
      if (inkstormCopiesStopped) return;
      if (error && error.name === 'InvalidStateError' && !retrying) { copy(true); return; }
      if (error) {
        Module.inkstormSavesFailed = (Module.inkstormSavesFailed || 0) + 1;
        Module.inkstormNotice('storage', Module.inkstormNotStored + ' (' + error + '); the next save tries again', true);
      } else {
        Module.inkstormSavesStored = (Module.inkstormSavesStored || 0) + 1;
        Module.inkstormNotice('storage', '');
      }
      if (again) { again = false; copy(false); }
    }
    inkstormCopyWatch = function (transaction) {
      underWay.push(transaction);
      transaction.addEventListener('abort', function () {
        var error = transaction.error;
        finish((error && (error.name || error.message)) || 'the copy was aborted');
      });
    };
    timer = setTimeout(function () { finish('the copy did not finish'); }, stuckMs);
    try {
      IDBFS.syncfs(Module.inkstormSavesMount, false, function (error) { finish(error); });
    } catch (error) {
      finish(error);
    }
  }
  // No copy from now on; the one under way is aborted, so that it changes nothing stored.
  inkstormStopCopies = function () {
    inkstormCopiesStopped = true;
    Module.inkstormSavesMount = null;
    underWay.forEach(function (transaction) {
      try { transaction.abort(); } catch (error) { /* it ended already */ }
    });
  };
  Module.inkstormPersist = function () {
    if (inkstormRehearsal || pending) return;
    pending = true;
    setTimeout(function () { copy(false); }, 0);
  };
})();
if (!inkstormRehearsal) {
  var inkstormLastError = '';
  Module.print = function (text) { console.log(text); };
  // The game's log lines carry their level: the console gets each at its own.
  Module.printErr = function (text) {
    if (/^\[info\] /.test(text)) { console.log(text); return; }
    if (/^\[warning\] /.test(text)) { console.warn(text); return; }
    inkstormLastError = text;
    console.error(text);
  };
  // The game's main returned a failure (an address it refuses, a page it cannot draw on): its
  // one line, the last it wrote to errors, stays on the page as well as in the console.
  Module.quit = function (status, toThrow) {
    if (status !== 0 && !Module.inkstormRefused) {
      Module.inkstormStopped = inkstormLastError || 'inkstorm: the game stopped (status ' + status + ')';
      if (Module.setStatus) Module.setStatus(Module.inkstormStopped);
      Module.setStatus = function () {};
    }
    throw toThrow;
  };
}
// The game no longer plays on this page: its rehearsal and sound stop and its canvas goes (what it
// last drew would look like a game that still answers).
function inkstormLeaveField() {
  if (Module.inkstormStopRehearsal) Module.inkstormStopRehearsal();  // no battle left to rehearse for
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'running') context.suspend().catch(function () { /* closed meanwhile */ });
  var canvas = typeof document !== 'undefined' && document.getElementById('canvas');
  if (canvas) canvas.style.display = 'none';
}
// The player quit the game (退出游戏): its loop has ended and its canvas would keep the last
// menu, whose buttons no longer answer. The canvas goes; the page says the game has ended and
// offers a new start (a reload of the page, as a reload starts it).
Module.inkstormEndedLine = 'inkstorm: the game has ended; reloading the page starts it again';
Module.inkstormEnd = function () {
  if (Module.inkstormRefused || Module.inkstormGameEnded) return;
  Module.inkstormGameEnded = true;
  console.log(Module.inkstormEndedLine);
  inkstormLeaveField();
  if (typeof document === 'undefined') return;
  if (Module.setStatus) Module.setStatus('');
  Module.setStatus = function () {};
  var ended = document.getElementById('ended');
  if (!ended) return;
  ended.style.display = 'flex';
  var again = document.getElementById('again');
  if (again) {
    again.onclick = function () { location.reload(); };
    again.focus();
  }
};
// Browsers start sound only after a touch, a click or a key: the sound device's audio context
// resumes on the first of them (the SDL audio code calls this when it opens the device).
function autoResumeAudioContext(context, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'pointerdown'].forEach(function (kind) {
    elements.forEach(function (element) {
      if (!element || !element.addEventListener) return;
      element.addEventListener(kind, function resume() {
        if (context.state === 'suspended') context.resume();
        if (context.state !== 'suspended') element.removeEventListener(kind, resume);
      });
    });
  });
}
// The sounds the game starts on the sound output, in order: the clip, what it sounds like (its
// stand-in's kind: "hit", "land", ...; "file" for a clip read from a file), the volume, its length
// in seconds (-1: looping) and when it started (performance.now(), the page's clock). Kept for the
// page's first 20000 sounds (a few a second in a battle); `inkstormSoundsDropped` counts the rest.
Module.inkstormSounds = [];
Module.inkstormSoundsDropped = 0;
Module.inkstormSoundStarted = function (clip, kind, volume, seconds) {
  if (Module.inkstormSounds.length >= 20000) { Module.inkstormSoundsDropped++; return; }
  Module.inkstormSounds.push({ clip: clip, kind: kind, volume: volume, seconds: seconds, at: performance.now() });
};
// Making the audio context takes tens of milliseconds in some browsers, so it is made while the
// page's files download; SDL's audio takes the one it finds when the sound device opens. It waits,
// suspended, for the first touch, click or key as before.
(function () {
  if (typeof document === 'undefined') return;
  var Context = typeof AudioContext !== 'undefined' ? AudioContext
      : typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null;
  if (!Context) return;
  try {
    Module.SDL2 = Module.SDL2 || {};
    if (!Module.SDL2.audioContext) {
      Module.SDL2.audioContext = new Context();
      autoResumeAudioContext(Module.SDL2.audioContext);
    }
  } catch (error) { /* SDL makes one when the sound device opens */ }
})();
// The first touch takes the page full screen where the browser allows it (on a phone the
// address bar would otherwise take part of the field); a refusal is left as it is.
(function () {
  if (typeof document === 'undefined') return;
  function enter() {
    document.removeEventListener('touchend', enter, true);
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    try {
      var started = request.call(root, { navigationUI: 'hide' });
      if (started && started.catch) started.catch(function () {});
    } catch (error) { /* not allowed here */ }
    Module.inkstormFullscreenAsked = true;
  }
  document.addEventListener('touchend', enter, true);
})();

// The rehearsal. The browser compiles each function of the game's code the first time it is
// called, on the thread that calls it, so a battle's first hit, grab, wave or fall would each wait
// for a few functions to compile in the middle of a frame. Once the page has started, a worker
// plays the page's battle again off screen, headless, computer against computer, for three
// minutes of battle time (preparing the picture of some frames, drawing none), on the same
// compiled module: the functions it calls are compiled on its thread, and the page finds them
// compiled when its own battle gets there. The worker reads the content from the page's files,
// writes only to a scratch folder of its own, and prints nothing; where workers cannot run, the
// page plays as it did.
(function () {
  if (inkstormRehearsal || typeof document === 'undefined' || typeof Worker === 'undefined' ||
      typeof WebAssembly === 'undefined') return;
  var script = document.currentScript && document.currentScript.src;
  if (!script) return;
  var compiled = null;
  // The module is compiled and instantiated here as the runtime would (streaming where the
  // server allows it), so that the worker can be handed the same compiled module.
  Module.instantiateWasm = function (imports, receiveInstance) {
    var url = new URL('inkstorm.wasm', script).href;
    function received(result) {
      compiled = result.module;
      receiveInstance(result.instance, result.module);
    }
    function fromBytes() {
      return fetch(url, { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status + ' for ' + url);
        return response.arrayBuffer();
      }).then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }
    var started = typeof WebAssembly.instantiateStreaming === 'function'
        ? WebAssembly.instantiateStreaming(fetch(url, { credentials: 'same-origin' }), imports).catch(function (error) {
            console.error('inkstorm: compiling the game as it downloads failed (' + error + '); compiling it whole');
            return fromBytes();
          })
        : fromBytes();
    started.then(received, function (error) {
      console.error('inkstorm: the game\'s code did not load: ' + error);
      if (Module.setStatus) Module.setStatus('inkstorm: the game\'s code did not load');
    });
    return {};  // the exports arrive through receiveInstance
  };
  // Every file the page's package put in its file system (the content and the font), as
  // [path, bytes]; the mounted folders (the saves, the devices) are not the package's.
  function packagedFiles() {
    var out = [];
    var skip = { '/dev': 1, '/proc': 1, '/tmp': 1, '/home': 1, '/saves': 1 };
    (function walk(folder) {
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = (folder === '/' ? '' : folder) + '/' + name;
        if (skip[path]) return;
        var mode = FS.stat(path).mode;
        if (FS.isDir(mode)) walk(path);
        else if (FS.isFile(mode)) out.push([path, FS.readFile(path)]);
      });
    })('/');
    return out;
  }
  var worker = [
    'onmessage = function (event) {',
    '  var job = event.data;',
    '  self.Module = {',
    '    inkstormRehearsal: true,',
    '    inkstormQuery: job.query,',
    // Its result lines go back to the page (Module.inkstormRehearsalResult); nothing else is printed.
    '    print: function (text) { if (/^result: /.test(text)) postMessage({ result: text }); },',
    '    printErr: function () {},',
    '    locateFile: function (name) { return new URL(name, job.script).href; },',
    // The package arrives as the page's own files (below): what the loader reads is a blank.
    '    getPreloadedPackage: function (name, size) { return new ArrayBuffer(size); },',
    '    instantiateWasm: function (imports, receiveInstance) {',
    '      WebAssembly.instantiate(job.module, imports).then(function (instance) { receiveInstance(instance, job.module); },',
    '                                                       function () { close(); });',
    '      return {};',
    '    },',
    '    onRuntimeInitialized: function () {',
    '      job.files.forEach(function (file) { Module.FS.writeFile(file[0], file[1]); });',
    '    },',
    '    onAbort: function () { close(); },',
    '    postRun: [function () { postMessage(\'rehearsed\'); close(); }]',
    '  };',
    '  try { importScripts(job.script); } catch (error) { close(); }',
    '};'
  ].join('\n');
  function rehearse() {
    if (Module.inkstormRefused || Module.inkstormStopped || !compiled) return;  // no battle to rehearse
    try {
      var files = packagedFiles();
      var url = URL.createObjectURL(new Blob([worker], { type: 'text/javascript' }));
      var rehearsal = new Worker(url);
      URL.revokeObjectURL(url);
      Module.inkstormStopRehearsal = function () { rehearsal.terminate(); };
      rehearsal.onerror = function (event) { event.preventDefault(); rehearsal.terminate(); };
      rehearsal.onmessage = function (event) {
        if (event.data === 'rehearsed') Module.inkstormRehearsed = true;
        else if (event.data && event.data.result && !Module.inkstormRehearsalResult)
          Module.inkstormRehearsalResult = event.data.result;  // its first battle's
      };
      var query = (location.search ? location.search + '&' : '?') + 'computer-own&headless&frames=10800';
      // The page's battle started with the seed it noted: an address without one gets it too, so
      // that the fighters the seed drew are the ones rehearsed.
      if (Module.inkstormSeed && !/[?&]seed(=|&|$)/.test(location.search)) query += '&seed=' + Module.inkstormSeed;
      rehearsal.postMessage({ module: compiled, files: files, query: query, script: script },
                            files.map(function (file) { return file[1].buffer; }));
      Module.inkstormRehearsalStarted = true;
    } catch (error) { /* the page plays without it */ }
  }
  var shellInitialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (shellInitialized) shellInitialized();
    setTimeout(rehearse, 0);  // after main() has started the page's battle
  };
})();

// Runs before the game starts in the page. The saves live in the browser's IndexedDB: the data
// folder /saves is mounted from it and filled before main() runs, and every file the game writes
// there is copied back (Module.inkstormPersist, called by the game after each write; the writes of
// one frame make one copy). Standard output and errors go to the console, one line each.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
// One page at a time plays on the browser's storage: each writes the saves back whole, so a second
// tab would write over what the first one won. The page holds a lock (the Web Locks API; where the
// page is not in a secure context, a BroadcastChannel handshake) for as long as it lives, and a
// second page refuses to start with one line on the page and in its console, as the desktop game
// does on a data folder in use. A page that is closed or crashes lets go of the lock with it.
Module.inkstormRefusal = 'inkstorm: the data folder /saves is in use by another copy of the game';
Module.preRun.push(function () {
  addRunDependency('inkstorm-lock');
  function refuse() {
    Module.inkstormRefused = true;
    console.error(Module.inkstormRefusal);
    if (Module.setStatus) Module.setStatus(Module.inkstormRefusal);
    Module.setStatus = function () {};  // the line stays; the game never starts
  }
  function claimed() { removeRunDependency('inkstorm-lock'); }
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
    var channel = new BroadcastChannel('inkstorm-saves');
    var mine = false;
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === 'who plays?' && mine) channel.postMessage('I play');
      if (event.data === 'I play' && !mine) answered = true;
    };
    channel.postMessage('who plays?');
    setTimeout(function () {
      if (answered) { refuse(); channel.close(); return; }
      mine = true;
      claimed();
    }, 300);
  } else {
    claimed();
  }
  ENV.INKSTORM_DATA_DIR = '/saves';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('inkstorm-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('inkstorm: cannot read the saves from the browser storage: ' + error);
    removeRunDependency('inkstorm-saves');
  });
});
(function () {
  var pending = false;
  var running = false;
  var again = false;
  function copy() {
    pending = false;
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('inkstorm: cannot store the saves in the browser storage: ' + error);
      else Module.inkstormSavesStored = (Module.inkstormSavesStored || 0) + 1;
      if (again) { again = false; copy(); }
    });
  }
  Module.inkstormPersist = function () {
    if (pending) return;
    pending = true;
    setTimeout(copy, 0);
  };
})();
Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.error(text); };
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

// Runs before the game starts in the page. The saves live in the browser's IndexedDB: the data
// folder /saves is mounted from it and filled before main() runs, and every file the game writes
// there is copied back (Module.inkstormPersist, called by the game after each write; the writes of
// one frame make one copy). Standard output and errors go to the console, one line each.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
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

// Runs inside the game's module before main (linked with --pre-js): the browser's storage under the
// data folder, the page query's environment, the copy back after saves, page hide, and the sound's
// start on the first touch. Plain ES5: emscripten's JavaScript optimizer reads no newer syntax.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Settings the desktop reads from the environment come from the query: ?MEADOWHIVE_REPORT_ENDPOINT=...
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (/^MEADOWHIVE_[A-Z0-9_]+$/.test(key)) ENV[key] = value;
  });
  // The data folder lives in IndexedDB; main starts only once the saved files are back in it.
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("saved-progress");
  FS.syncfs(true, function (err) {
    if (err) console.error("saved progress could not be read from the browser's storage: " + err);
    removeRunDependency("saved-progress");
  });
});

// One copy to IndexedDB at a time; changes made while one runs are copied by one more after it.
var copying = false;
var copyAgain = false;
Module.syncData = function () {
  if (copying) {
    copyAgain = true;
    return;
  }
  copying = true;
  FS.syncfs(false, function (err) {
    copying = false;
    if (err) console.error("progress could not be stored in the browser: " + err);
    else console.log("progress stored in the browser");
    if (copyAgain) {
      copyAgain = false;
      Module.syncData();
    }
  });
};

// Hiding the page is where a phone's game loses focus: it saves (and the save starts a copy).
document.addEventListener("visibilitychange", function () {
  if (!Module.calledRun) return;
  if (document.visibilityState === "hidden") Module._meadowhive_page_hidden();
  else Module._meadowhive_page_shown();
});
window.addEventListener("pagehide", function () {
  if (Module.calledRun) Module._meadowhive_page_hidden();
});

// Browsers keep sound suspended until the player touches the page: the first touch, click or
// key starts the audio contexts that OpenAL made.
var soundEvents = ["pointerdown", "touchstart", "keydown"];
function startSound() {
  soundEvents.forEach(function (type) {
    window.removeEventListener(type, startSound, true);
  });
  var audio = [];
  if (typeof AL !== "undefined" && AL.contexts) {
    for (var id in AL.contexts) {
      if (AL.contexts[id] && AL.contexts[id].audioCtx) audio.push(AL.contexts[id].audioCtx);
    }
  }
  if (audio.length === 0) {
    console.log("sound: no audio context to start (the game plays silently)");
    return;
  }
  audio.forEach(function (a) {
    a.resume().then(
      function () { console.log("sound started"); },
      function (e) { console.log("sound could not start (the game plays silently): " + e); });
  });
}
soundEvents.forEach(function (type) {
  window.addEventListener(type, startSound, true);
});

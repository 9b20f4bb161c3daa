// Runs inside the game's module before main (linked with --pre-js): the browser's storage under the
// data folder, the page query's environment, the copy back after every write, page hide, and the
// sound's start on the first touch. Plain ES5: emscripten's JavaScript optimizer reads no newer syntax.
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

// The data folder's copy in IndexedDB. The game calls Module.dataWritten after every completed
// write of a file there (the data folder's written hook). Writes close together share one copy,
// started kCopyAfterMs after the first of them, so a change reaches the browser's storage well
// within a second; only one FS.syncfs runs at a time, and writes made while it runs are copied by
// one more after it. A copy that fails (or never answers) is tried again, after 1 s at first and
// less often while it keeps failing; the first failure of a run of them is told to the game, which
// logs it and shows the player the notice of a failed save, as a failed save on the desktop does.
var kCopyAfterMs = 100;
var kRetryMs = [1000, 2000, 5000, 10000];
var kStuckMs = 15000;  // a few kilobytes take milliseconds; a sync this late has been dropped
var copy = { timer: 0, busy: false, again: false, failures: 0 };

function requestCopy(delayMs) {
  if (copy.busy) {
    copy.again = true;
    return;
  }
  if (!copy.timer) copy.timer = setTimeout(startCopy, delayMs);
}

function startCopy() {
  copy.timer = 0;
  copy.busy = true;
  copy.again = false;
  var answered = false;
  // IDBFS calls back on a request's error but not when the browser aborts the whole
  // transaction: without this, one lost answer would stop every later copy.
  var stuck = setTimeout(function () { finished("the browser's storage did not answer"); }, kStuckMs);
  function finished(err) {
    if (answered) return;
    answered = true;
    clearTimeout(stuck);
    copy.busy = false;
    if (err) copyFailed(err);
    else copyStored();
    if (copy.again) requestCopy(kCopyAfterMs);
  }
  try {
    FS.syncfs(false, finished);
  } catch (e) {
    finished(e);
  }
}

function copyStored() {
  if (copy.failures > 0) console.log("progress stored in the browser again");
  else console.log("progress stored in the browser");
  copy.failures = 0;
}

function copyFailed(err) {
  var reason = String((err && (err.message || err.name)) || err);
  if (copy.failures === 0 && Module.calledRun) Module.ccall("meadowhive_store_failed", null, ["string"], [reason]);
  else console.log("progress could not be stored in the browser (try " + (copy.failures + 1) + "): " + reason);
  var wait = kRetryMs[Math.min(copy.failures, kRetryMs.length - 1)];
  copy.failures++;
  copy.again = false;
  requestCopy(wait);
}

Module.dataWritten = function () {
  requestCopy(kCopyAfterMs);
};

// Copies every file of the data folder in one transaction whose requests are all made before this
// returns: a page that is going away (reload, closed tab) runs no later callback, but the browser
// keeps a transaction it has been handed whole. Removals wait for the next FS.syncfs, which finds
// these entries already stored (same time stamps).
function copyAtOnce() {
  var db = IDBFS.dbs["/data"];
  if (!db) return;
  try {
    var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    var files = tx.objectStore(IDBFS.DB_STORE_NAME);
    IDBFS.getLocalSet({ mountpoint: "/data" }, function (err, local) {
      if (err) throw err;
      Object.keys(local.entries).sort().forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (err, entry) {
          if (err) throw err;
          files.put(entry, path);
        });
      });
    });
    if (tx.commit) tx.commit();
  } catch (e) {
    console.log("progress could not be stored at once: " + e);
  }
  requestCopy(kCopyAfterMs);
}

// Hiding the page is where a phone's game loses focus: it saves, and the save is handed to the
// browser's storage before the handler returns. A reload or a closed tab hides the page first.
// Both events come on a reload; the second finds the page already hidden.
var hidden = false;
function pageHidden() {
  if (hidden) return;
  hidden = true;
  if (Module.calledRun) Module._meadowhive_page_hidden();
  copyAtOnce();
}
document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") {
    pageHidden();
  } else if (hidden) {
    hidden = false;
    if (Module.calledRun) Module._meadowhive_page_shown();
  }
});
window.addEventListener("pagehide", pageHidden);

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

// Starts the game in the page: checks what it needs, takes the one-game-per-browser lock, then loads
// the program. ?driver adds window.lexitro.driver(line) (docs/driver.md).
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var message = document.getElementById("message");
  var config = window.LEXITRO_CONFIG || {};
  var params = new URLSearchParams(location.search);
  var driverMode = params.has("driver");

  function say(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    say("Lexitro needs a browser that runs WebAssembly.");
    return;
  }
  var indexedDbOk = false;
  try { indexedDbOk = !!window.indexedDB; } catch (e) { indexedDbOk = false; }
  if (!indexedDbOk) {
    say("Lexitro needs a browser that keeps data for pages (IndexedDB): it is missing or turned off here.");
    return;
  }

  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // No zoom or scroll from double taps, pinches or the page's own gestures.
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, {passive: false});
  document.addEventListener("dblclick", function (e) { e.preventDefault(); });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });

  var args = [];
  if (config.server) args.push("--server", config.server);
  if (driverMode) args.push("--driver");

  var started;
  var ready = new Promise(function (resolve) { started = resolve; });
  window.Module = {
    canvas: canvas,
    arguments: args,
    lexitroDriverMode: driverMode,
    lexitroStarted: started,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { say("Lexitro stopped: " + what); }
  };
  if (driverMode) {
    window.lexitro = {
      ready: ready,
      driver: function (line) { return ready.then(function () { return window.Module.lexitroDriver(line); }); }
    };
  }

  function load() {
    var script = document.createElement("script");
    script.src = "lexitro.js";
    script.onerror = function () { say("Lexitro could not be loaded. Check the connection and reload the page."); };
    document.body.appendChild(script);
  }

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  // The worker fills its cache from the browser's copies of the files: registered once the program
  // runs, when the program and its data have arrived whole (before that it would download them again).
  if ("serviceWorker" in navigator) {
    ready.then(function () {
      navigator.serviceWorker.register("sw.js").catch(function () {});
    });
  }

  // One game per browser profile: two tabs would each overwrite the other's save. A reloading tab
  // gets the lock as soon as the old page is gone; a second tab gives up after 3 s and writes nothing.
  if (navigator.locks && navigator.locks.request) {
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, 3000);
    navigator.locks.request("lexitro-game", {signal: controller.signal}, function () {
      clearTimeout(timer);
      load();
      return new Promise(function () {});  // held while the page lives
    }).catch(function () {
      say("Lexitro is already open in another tab");
    });
  } else {
    load();
  }
})();

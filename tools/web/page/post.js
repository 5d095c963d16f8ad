// Runs inside the program's scope: what the page adds around it.
(function () {
  // The store's file as last committed, kept in localStorage at once and numbered: pre.js restores it
  // when IndexedDB holds an older one (an IndexedDB write cut off by a reload or a closed tab).
  var saveFile = "/data/lexitro/prefs.db";
  Module.lexitroJournal = function () {
    try {
      var bytes = FS.readFile(saveFile);
      var text = "";
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      var seq = Number(localStorage.getItem("lexitro-save-seq") || 0) + 1;
      localStorage.setItem("lexitro-save", btoa(text));
      localStorage.setItem("lexitro-save-seq", String(seq));
      FS.writeFile(saveFile + ".seq", String(seq));
    } catch (error) {
      // No file yet, or no room: IndexedDB alone keeps it.
    }
  };

  // Anything not yet handed to IndexedDB goes as the page is left.
  window.addEventListener("pagehide", function () {
    if (Module._lexitro_flush_storage_again) Module._lexitro_flush_storage_again();
  });
  window.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden" && Module._lexitro_flush_storage_again) {
      Module._lexitro_flush_storage_again();
    }
  });

  var screenshotFile = "/tmp/lexitro-screenshot.png";
  function toDataUrl(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return "data:image/png;base64," + btoa(text);
  }

  // The driver's answer to one line, as lexitro-sim prints it; `screenshot` answers with a PNG data URL
  // in place of the file.
  Module.lexitroDriver = function (line) {
    line = String(line);
    var words = line.trim().split(/\s+/);
    var shot = words[0] === "screenshot";
    var text = ccall("lexitro_driver_line", "string", ["string"], [shot ? "screenshot " + screenshotFile : line]);
    if (!shot) return text;
    var answer = JSON.parse(text);
    if (answer.ok) {
      answer.file = toDataUrl(FS.readFile(screenshotFile));
      FS.unlink(screenshotFile);
    }
    return JSON.stringify(answer);
  };

  // The program's memory as the page holds it, for measuring (it only grows).
  Module.lexitroWasmBytes = function () { return HEAP8.length; };

  var previous = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (previous) previous();
    // main has returned into the page's loop by the time the first frame runs.
    requestAnimationFrame(function () { if (Module.lexitroStarted) Module.lexitroStarted(); });
  };
})();

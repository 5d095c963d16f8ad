// Runs inside the program's scope: what the page adds around it.
(function () {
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

  var previous = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (previous) previous();
    // main has returned into the page's loop by the time the first frame runs.
    requestAnimationFrame(function () { if (Module.lexitroStarted) Module.lexitroStarted(); });
  };
})();

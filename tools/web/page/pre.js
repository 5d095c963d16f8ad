// Runs inside the program's scope before main: the save folder from IndexedDB, the assets' place.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.LEXITRO_ASSETS = "/assets";
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("lexitro-save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("lexitro: the save could not be read from IndexedDB: " + error);
    restoreNewerSave("/data/lexitro/prefs.db");
    removeRunDependency("lexitro-save");
  });
});

// The copy post.js keeps in localStorage at every commit, when it is newer than what IndexedDB gave.
function restoreNewerSave(saveFile) {
  try {
    var kept = localStorage.getItem("lexitro-save");
    var keptSeq = Number(localStorage.getItem("lexitro-save-seq") || 0);
    var storedSeq = 0;
    try {
      storedSeq = Number(new TextDecoder().decode(FS.readFile(saveFile + ".seq")));
    } catch (missing) {
      storedSeq = 0;
    }
    if (!kept || keptSeq <= storedSeq) return;
    var text = atob(kept);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    // A copy that is no database file at all would only be moved aside as damaged: IndexedDB's,
    // older but whole, is worth more.
    if (!looksLikeSqlite(bytes)) {
      console.warn("lexitro: the save kept in this page is damaged; IndexedDB's copy is used");
      return;
    }
    try { FS.mkdir("/data/lexitro"); } catch (exists) { /* there already */ }
    // A journal beside the file belongs to the older copy.
    try { FS.unlink(saveFile + "-journal"); } catch (none) { /* none */ }
    FS.writeFile(saveFile, bytes);
    FS.writeFile(saveFile + ".seq", String(keptSeq));
  } catch (error) {
    console.warn("lexitro: the save kept in this page could not be restored: " + error);
  }
}

// The file's head as SQLite writes it, and a whole number of its pages.
function looksLikeSqlite(bytes) {
  var magic = "SQLite format 3\0";
  if (bytes.length < 100) return false;
  for (var i = 0; i < magic.length; ++i) {
    if (bytes[i] !== magic.charCodeAt(i)) return false;
  }
  var pageSize = (bytes[16] << 8) | bytes[17];
  if (pageSize === 1) pageSize = 65536;
  return pageSize >= 512 && bytes.length % pageSize === 0;
}

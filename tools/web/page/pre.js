// Runs inside the program's scope before main: the save folder from IndexedDB, the assets' place.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.LEXITRO_ASSETS = "/assets";
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("lexitro-save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("lexitro: the save could not be read from IndexedDB: " + error);
    removeRunDependency("lexitro-save");
  });
});

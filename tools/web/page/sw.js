// The page offline: every file of this version in one cache, taken from what the browser already
// loaded (its HTTP cache), not downloaded again; the caches of other versions are dropped.
"use strict";
var VERSION = "@VERSION@";
var CACHE = "lexitro-" + VERSION;
var FILES = [@FILES@];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (file) {
      // The page itself was loaded as the folder's address: that is the copy the browser holds.
      var request = new Request(file === "index.html" ? "./" : file, {cache: "force-cache"});
      return fetch(request).then(function (response) {
        if (response.ok) return cache.put(file, response);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf("lexitro-") === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files from the cache, whatever the query (?driver included); anything else, and a
// file missing from the cache, from the network.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET") return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  var scope = new URL(self.registration.scope);
  var path = url.pathname.substring(scope.pathname.length) || "index.html";
  if (FILES.indexOf(path) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(path).then(function (hit) {
      return hit || fetch(request).then(function (response) {
        if (response.ok) cache.put(path, response.clone());
        return response;
      });
    });
  }));
});

// Keeps the page playable with no network after one visit: every file of the game is stored at
// installation, and each request is answered from the network when it answers (so a new
// version arrives by itself) and from the stored copy when it does not.
'use strict';

var cacheName = 'farkle';
var files = ['./', 'index.html', 'page.js', 'farkle.js', 'farkle.wasm', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png', 'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(files);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(cacheName).then(function (cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(event.request, { ignoreSearch: true });
  }));
});

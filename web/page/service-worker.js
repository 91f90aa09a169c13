// SPDX-License-Identifier: MIT
// Keeps the page for use offline. Each build has a cache of its own, named
// by a digest of its files and filled whole when this worker installs; the
// worker of a new build takes over at once and drops the older caches, so
// that a page is never put together from two builds. Online the files come
// from the network (the newest build); offline, or when the server fails,
// from this build's cache.
'use strict';

const CACHE = 'kalvadur-@PAGE_VERSION@';
const FILES = '@PAGE_FILES@'.split(' ');

async function install() {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})));
    await self.skipWaiting();
}

async function activate() {
    for (const name of await caches.keys())
        if (name.startsWith('kalvadur-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
}

// Checked with the server each time, so that a new build is seen at once;
// this build's copy when the network or the server fails.
async function answer(request) {
    let fresh = null;
    try {
        fresh = await fetch(request.url, {cache: 'no-cache', credentials: 'same-origin'});
        if (fresh.ok) return fresh;
    } catch {
        // offline, or no server
    }
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, {ignoreSearch: true}) ||
        (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return kept || fresh || Response.error();
}

self.addEventListener('install', (event) => event.waitUntil(install()));
self.addEventListener('activate', (event) => event.waitUntil(activate()));
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method === 'GET' && new URL(request.url).origin === self.location.origin)
        event.respondWith(answer(request));
});

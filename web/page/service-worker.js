// SPDX-License-Identifier: MIT
// Keeps the page for use offline. Each build has a cache of its own, named
// by a digest of its files and filled whole when this worker installs; the
// worker of a new build takes over at once and drops the older caches, so
// that a page is never put together from two builds. Online the files come
// from the network (the newest build); offline, when the server fails or
// when it does not answer within a second, from this build's cache.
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

// How long the network may take to start answering before this build's
// copy is shown instead: a signal that never answers must not leave the
// page blank. The page is one file, so the copy is one whole build.
const NETWORK_WAIT_MS = 1000;

// The kept file that a URL of the page names, or null: only the page's own
// files come from the cache; anything else in the scope goes to the
// network, and its 404 stays a 404.
function keptName(url) {
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
    const name = url.pathname.slice(scope.pathname.length) || 'index.html';
    return FILES.includes(name) ? name : null;
}

// Checked with the server each time, so that a new build is seen at once;
// this build's copy when the network fails, errs or is too slow to answer.
async function answer(request, name) {
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), NETWORK_WAIT_MS);
    try {
        const fresh = await fetch(request.url, {cache: 'no-cache', credentials: 'same-origin', signal: giveUp.signal});
        // Read whole within the same time: a server that stalls in the middle is no answer either.
        if (fresh.ok) return new Response(await fresh.blob(), fresh);
    } catch {
        // offline, no server, or no answer in time
    } finally {
        clearTimeout(timer);
    }
    const cache = await caches.open(CACHE);
    return await cache.match(name) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(install()));
self.addEventListener('activate', (event) => event.waitUntil(activate()));
self.addEventListener('fetch', (event) => {
    const request = event.request;
    const name = request.method === 'GET' ? keptName(new URL(request.url)) : null;
    if (name) event.respondWith(answer(request, name));
});

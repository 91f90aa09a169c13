// SPDX-License-Identifier: MIT
// The browser edition served over http://127.0.0.1 by a server that the test
// starts and stops: installable, usable offline once loaded, and replaced
// whole by a new build, in one engine. Offline is the server stopped for
// real (an emulated offline network does not reach a service worker's own
// requests).
//
//   node web/tests/served.test.js PAGE_DIR ENGINE [--not-run]
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {beforeEach, afterEach} = require('node:test');
const {openBrowser} = require('./support/browsers');
const {engineSuite} = require('./support/checks');
const {LocalServer, SilentServer} = require('./support/local_server');

const suite = engineSuite('usage: node web/tests/served.test.js PAGE_DIR ENGINE [--not-run]', 'service-worker.js');
const ROOT = path.join(__dirname, '..', '..');
const STARTUP_RESULT = '343.47';
const check = suite.check;

// A copy of the build, which a check may rebuild, on a port of its own, and a browser.
let folder;
let server;
let browser;
suite.hook(beforeEach, async () => {
    folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-served-'));
    fs.cpSync(suite.folder, folder, {recursive: true});
    server = await new LocalServer(folder).start();
    browser = await openBrowser(suite.engine);
});
suite.hook(afterEach, async () => {
    await browser.close();
    await server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
});

const js = (expression) => browser.evaluate(expression);

async function load() {
    await browser.navigate(server.url);
    assert.equal(await browser.waitFor('document.documentElement.dataset.ready'), 'true');
}

// Until the page's service worker is active and answers for the page.
function workerInCharge() {
    return browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)');
}

async function computes() {
    await browser.press('Enter');
    return js('tav.value');
}

function pngSize(file) {
    const header = fs.readFileSync(file).subarray(0, 24);
    assert.deepEqual([...header.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], file);
    return `${header.readUInt32BE(16)}x${header.readUInt32BE(20)}`;
}

check('installable', ['devtools'], async () => {
    await load();
    await workerInCharge();
    assert.deepEqual((await browser.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = await browser.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(manifest.url, `${server.url}manifest.webmanifest`);
});

check('the manifest names the app and its icons as they are', [], () => {
    const parsed = JSON.parse(fs.readFileSync(path.join(folder, 'manifest.webmanifest'), 'utf8'));
    assert.deepEqual([parsed.name, parsed.short_name, parsed.display], ['Kalvadur', 'Kalvadur', 'standalone']);
    assert.ok(parsed.theme_color && parsed.background_color);
    // Each icon is the size it says; one of 192 and one of 512 px, and a maskable one.
    for (const icon of parsed.icons) assert.equal(pngSize(path.join(folder, icon.src)), icon.sizes, icon.src);
    const sizes = parsed.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
    assert.ok(parsed.icons.some((icon) => icon.purpose === 'maskable'));
});

check('computes offline after one load', [], async () => {
    await load();
    await workerInCharge();
    await server.stop();
    await load();
    assert.equal(await computes(), STARTUP_RESULT);
    assert.ok(await js('!!navigator.serviceWorker.controller'));
});

check('ready when the network never answers', [], async () => {
    // A workshop's weak signal: the server's port accepts and never answers.
    await load();
    await workerInCharge();
    await server.stop();
    const silent = await new SilentServer().start(server.port);
    let readyAt;
    try {
        await load();
        readyAt = await js('window.kalvadurReadyAt');
        assert.equal(await computes(), STARTUP_RESULT);
    } finally {
        await silent.stop();
    }
    console.log(
        `${suite.engine}: ready ${Math.round(readyAt)} ms after the load began, on a network that never answers`);
    assert.ok(readyAt < 2000);
});

check('other URLs keep their own answer', [], async () => {
    // With the worker in charge, only the page's own files come from its cache: a page that
    // is not there is the server's own 404 page (whose lack of a policy lets the check fetch).
    await load();
    await workerInCharge();
    await browser.navigate(`${server.url}no-such-page.html`);
    assert.ok(await js('!!navigator.serviceWorker.controller'));
    assert.deepEqual([await js('document.getElementById("Form1")'), await js('document.title')], [null, 'Not found']);
    const statuses = await js(`Promise.all(['no-such-icon.png', 'web-icon-192.png', './']
        .map((name) => fetch(name).then((answer) => answer.status)))`);
    assert.deepEqual(statuses, [404, 200, 200]);
});

check('a new build replaces the kept page whole', [], async () => {
    await load();
    await workerInCharge();
    const workerFile = path.join(folder, 'service-worker.js');
    const firstWorker = fs.readFileSync(workerFile, 'utf8');
    const [firstCache, ...more] = await js('caches.keys()');
    assert.deepEqual(more, []);
    const kept = await js(`caches.open('${firstCache}').then((cache) => cache.keys())
        .then((requests) => requests.map((r) => new URL(r.url).pathname.slice(1)))`);
    // A new build: another page, and its worker written by the build's own step.
    const pageFile = path.join(folder, 'index.html');
    fs.writeFileSync(
        pageFile, fs.readFileSync(pageFile, 'utf8').replace('<title>Kalvadur</title>', '<title>Kalvadur 2</title>'));
    childProcess.execFileSync('cmake', [
        `-DSOURCE=${path.join(ROOT, 'web', 'page', 'service-worker.js')}`, `-DOUTPUT=${workerFile}`,
        `-DFOLDER=${folder}`, `-DFILES=${kept.join('|')}`, '-P', path.join(ROOT, 'web', 'tools', 'service_worker.cmake')
    ]);
    assert.notEqual(fs.readFileSync(workerFile, 'utf8'), firstWorker);
    // The next load with the network shows the new build at once, and its worker takes over...
    await load();
    assert.equal(await js('document.title'), 'Kalvadur 2');
    await browser.waitFor(`caches.keys().then((names) => names.length === 1 && names[0] !== '${firstCache}')`);
    // ...and offline it is the new build that is kept, in one cache.
    await server.stop();
    await load();
    assert.equal(await js('document.title'), 'Kalvadur 2');
    assert.equal((await js('caches.keys()')).length, 1);
    assert.equal(await computes(), STARTUP_RESULT);
});

suite.done();

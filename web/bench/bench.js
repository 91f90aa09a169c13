// SPDX-License-Identifier: MIT
// Measures the browser edition (scripts/web-bench.sh builds what it needs).
//
// - page weight: every file the page loads, raw and gzip-compressed;
// - time to ready: performance.now() when the WebAssembly core is ready and
//   the bore field has the focus, i.e. milliseconds from navigation start;
//   the median of LOADS loads (20), from file:// and from a local HTTP
//   server (the page alone, as on a first visit, and through its service
//   worker), each beside a blank page of the same size loaded the same way,
//   the floor on this machine; the goal is 1.5 times that floor;
// - one computation (the start-up entries): the core called from the page in
//   Chromium, the page's whole OK (texts in and out, the result field), and
//   the same C++ loop native and as WebAssembly under node, each as a ratio
//   to native; the goal is 2 times native. The four take turns for ROUNDS
//   rounds (7), and each figure is its best round;
// - a long entry (1 MB, --long-entry): paste, Enter and closing the failure
//   box, each the median of ROUNDS rounds beside a bare page with plain
//   fields in the same run (long_entry.js); the goal is 300 ms over the bare page.
//
//   node web/bench/bench.js PAGE_DIR [--loads N] [--rounds N] [--long-entry CHARACTERS] [--only-long-entry]
//     [--native-loop EXE --wasm-loop JS]
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {parseArgs} = require('node:util');
const {pathToFileURL} = require('node:url');
const zlib = require('node:zlib');
const {openBrowser} = require('../tests/support/browsers');
const {LocalServer} = require('../tests/support/local_server');
const {blankPage, median} = require('./blank_page');
const {longEntryFigures} = require('./long_entry');

const GOAL_GZIP_BYTES = 150 * 1024;
const GOAL_READY_RATIO = 1.5;
const GOAL_NATIVE_RATIO = 2.0;
const GOAL_LONG_ENTRY_MS = 300;

const verdict = (within) => (within ? 'within' : 'OVER');

// The files a load of the page fetches, from the browser's own requests, with
// those that its service worker keeps for offline use (the manifest's icons):
// everything that a visit over the network brings.
async function loadedFiles(browser, url, page) {
    browser.recordRequests();
    await browser.navigate(url);
    await browser.waitFor('document.documentElement.dataset.ready');
    const files =
        new Set(browser.takeRequests().map((requested) => path.join(page, path.basename(new URL(requested).pathname))));
    const worker = path.join(page, 'service-worker.js');
    if (fs.existsSync(worker)) {
        const kept = fs.readFileSync(worker, 'utf8').split('const FILES = \'')[1].split('\'')[0].split(' ');
        for (const name of kept) files.add(path.join(page, name));
        files.add(worker);
    }
    return [...files].sort();
}

async function readyTime(browser, url) {
    await browser.navigate(url);
    await browser.waitFor('document.documentElement.dataset.ready');
    if (await browser.evaluate('document.activeElement.id') !== 'loket')
        throw new Error('the bore field does not have the focus at ready');
    return browser.evaluate('window.kalvadurReadyAt');
}

// The blank page's times and the page's, loaded in turns so that both meet the same load on a shared machine.
async function pairedReadyTimes(browser, blankUrl, url, loads) {
    const blank = [];
    const page = [];
    for (let i = 0; i < loads; ++i) {
        blank.push(await readyTime(browser, blankUrl));
        page.push(await readyTime(browser, url));
    }
    return [blank, page];
}

// The core as the page carries it (its bytes in the page's data block), set
// up once with the start-up entries in its memory; then each round times it.
const CORE_IN_PAGE = `(async () => {
  const bytes = Uint8Array.from(atob(coreBinary.textContent.trim()), (c) => c.charCodeAt(0));
  const core = await createKalvadurCore({wasmBinary: bytes});
  const args = [];
  for (const text of ['58', '65', '2', '.']) {
    const encoded = new TextEncoder().encode(text);
    const at = core._malloc(encoded.length);
    core.HEAPU8.set(encoded, at);
    args.push(at, encoded.length);
  }
  window.benchCall = () => core._kalvadur_calculate(...args);
})()`;

const ROUND_IN_PAGE = `(() => {
  const time = (count, run) => {
    for (let i = 0; i < count / 10; ++i) run();
    const start = performance.now();
    for (let i = 0; i < count; ++i) run();
    return (performance.now() - start) * 1e6 / count;
  };
  const coreCall = time(100000, benchCall);
  const click = time(20000, () => Button1.click());
  if (tav.value !== '343.47') throw new Error('wrong result ' + tav.value);
  return [coreCall, click];
})()`;

const loopFigure = (command, args = []) => Number(childProcess.execFileSync(command, args, {encoding: 'utf8'}));

// The best of ROUNDS rounds for each way of computing. The ways take turns, so that each meets
// the same load and the same processor on a shared machine, whose processors differ by more
// than the goal allows.
async function computationRounds(browser, nativeLoop, wasmLoop, rounds) {
    await browser.evaluate(CORE_IN_PAGE);
    const figures = {native: [], core: [], click: [], wasm: []};
    for (let i = 0; i < rounds; ++i) {
        if (nativeLoop) figures.native.push(loopFigure(nativeLoop));
        const [coreCall, click] = await browser.evaluate(ROUND_IN_PAGE);
        figures.core.push(coreCall);
        figures.click.push(click);
        if (wasmLoop) figures.wasm.push(loopFigure('node', [wasmLoop]));
    }
    return Object.fromEntries(
        Object.entries(figures).map(([way, times]) => [way, times.length ? Math.min(...times) : null]));
}

async function printLongEntry(browser, url, options) {
    const figures = await longEntryFigures(browser, url, options.length, options.rounds);
    console.log(
        `A long entry (${options.length} characters), the median of ${options.rounds} rounds beside a bare page:`);
    for (const [step, [page, bare]] of Object.entries(figures)) {
        const over = page - bare;
        console.log(
            `  ${step.padEnd(6)} ${page.toFixed(0).padStart(7)} ms, a bare page ${bare.toFixed(0).padStart(7)} ms: ` +
            `${over >= 0 ? '+' : ''}${over.toFixed(0)} ms (${verdict(over <= GOAL_LONG_ENTRY_MS)} the goal of +${
                GOAL_LONG_ENTRY_MS} ms)`);
    }
}

function printWeight(files) {
    console.log('Page weight (every file the page loads):');
    let totalRaw = 0;
    let totalGzip = 0;
    for (const file of files) {
        const raw = fs.readFileSync(file);
        const packed = zlib.gzipSync(raw, {level: 9}).length;
        totalRaw += raw.length;
        totalGzip += packed;
        console.log(`  ${path.basename(file).padEnd(26)} ${String(raw.length).padStart(8)} B raw ${
            String(packed).padStart(8)} B gzip`);
    }
    console.log(
        `  ${'total'.padEnd(26)} ${String(totalRaw).padStart(8)} B raw ${String(totalGzip).padStart(8)} B gzip ` +
        `(${verdict(totalGzip < GOAL_GZIP_BYTES)} the goal of ${GOAL_GZIP_BYTES} B)`);
}

function printReadyTimes(loads, rows) {
    console.log(`Time from navigation start to ready (core ready, bore focused), ${loads} loads:`);
    for (const [name, times, blankTimes] of rows) {
        const floor = median(blankTimes);
        const ratio = median(times) / floor;
        console.log(
            `  ${name.padEnd(17)} median ${median(times).toFixed(1).padStart(6)} ms, min ${
                Math.min(...times).toFixed(1).padStart(6)}, ` +
            `max ${Math.max(...times).toFixed(1).padStart(6)}; a blank page ${floor.toFixed(1).padStart(6)} ms: ` +
            `${ratio.toFixed(2)} x (${verdict(ratio <= GOAL_READY_RATIO)} the goal of ${GOAL_READY_RATIO} x)`);
    }
}

function printComputation(rounds, figures) {
    console.log(`One computation (58, 65, 2), the best of ${rounds} rounds taken in turns:`);
    const native = figures.native;
    const againstNative = (figure) => {
        if (native === null) return '';
        const ratio = figure / native;
        return ` = ${ratio.toFixed(1)} x native (${verdict(ratio <= GOAL_NATIVE_RATIO)} the goal of ${
            GOAL_NATIVE_RATIO} x)`;
    };
    const ns = (figure) => `${figure.toFixed(0).padStart(8)} ns`;
    if (native !== null) console.log(`  C++ loop, native x86_64                    ${ns(native)}`);
    console.log(`  WebAssembly in Chromium, the core's call   ${ns(figures.core)}${againstNative(figures.core)}`);
    // Not a goal: it also writes the result field and its announcement.
    console.log(`  the page's OK in Chromium (texts, result)  ${ns(figures.click)}`);
    if (figures.wasm !== null)
        console.log(`  same C++ loop, WebAssembly under node      ${ns(figures.wasm)}${againstNative(figures.wasm)}`);
}

async function main() {
    const {values, positionals} = parseArgs({
        allowPositionals: true,
        options: {
            loads: {type: 'string', default: '20'},
            rounds: {type: 'string', default: '7'},
            'long-entry': {type: 'string', default: '1000000'},
            'only-long-entry': {type: 'boolean', default: false},
            'native-loop': {type: 'string'},
            'wasm-loop': {type: 'string'},
        },
    });
    if (positionals.length !== 1) throw new Error('usage: node web/bench/bench.js PAGE_DIR [options]');
    const page = path.resolve(positionals[0]);
    const fileUrl = pathToFileURL(path.join(page, 'index.html')).href;
    const loads = Number(values.loads);
    const longEntry = {length: Number(values['long-entry']), rounds: Number(values.rounds)};

    const browser = await openBrowser('chromium');
    const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-blank-'));
    const servers = [];
    try {
        if (values['only-long-entry']) {
            await printLongEntry(browser, fileUrl, longEntry);
            return;
        }
        const blank = path.join(blankFolder, 'index.html');
        fs.writeFileSync(blank, blankPage(fs.statSync(path.join(page, 'index.html')).size));
        const server = await new LocalServer(page).start();
        const blankServer = await new LocalServer(blankFolder).start();
        servers.push(server, blankServer);
        await browser.send('Network.setCacheDisabled', {cacheDisabled: true});
        const [fromBlankFile, fromFile] = await pairedReadyTimes(browser, pathToFileURL(blank).href, fileUrl, loads);
        const [blankUrl, pageUrl] = [`${blankServer.url}index.html`, `${server.url}index.html`];
        // Over http without the service worker, as on a first visit...
        await browser.send('Network.setBypassServiceWorker', {bypass: true});
        const [fromBlankHttp, fromHttpAlone] = await pairedReadyTimes(browser, blankUrl, pageUrl, loads);
        await browser.send('Network.setBypassServiceWorker', {bypass: false});
        // ...and with it, once the first load has installed it.
        await readyTime(browser, pageUrl);
        await browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)');
        const [fromBlankWorker, fromHttp] = await pairedReadyTimes(browser, blankUrl, pageUrl, loads);
        const files = await loadedFiles(browser, pageUrl, page);
        const figures = await computationRounds(browser, values['native-loop'], values['wasm-loop'], longEntry.rounds);
        if (longEntry.length) await printLongEntry(browser, fileUrl, longEntry);
        printWeight(files);
        printReadyTimes(loads, [
            ['file://', fromFile, fromBlankFile], ['http, no worker', fromHttpAlone, fromBlankHttp],
            ['http, its worker', fromHttp, fromBlankWorker]
        ]);
        printComputation(longEntry.rounds, figures);
    } finally {
        for (const server of servers) await server.stop();
        await browser.close();
        fs.rmSync(blankFolder, {recursive: true, force: true});
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

// SPDX-License-Identifier: MIT
// What the page's start costs the main thread, beside the form alone: the
// thread time (CPU) of the renderer's top-level tasks from navigation start
// to 3 s after the load event, from Chromium's trace, for
// - the page;
// - the form: the same index.html with every <script> removed, so the
//   browser's own work of parsing, styling and drawing the window;
// - a blank page of the same size, and a copy of it from a file of its own:
//   two identical pages, whose difference is what the machine's load alone
//   makes of the figures.
// The four take turns, LOADS times (10). Printed: each one's median, the
// median of the paired differences page − form (the scripts' part; the
// goal is at most 10 ms) and copy − blank (the control), and the trace's
// split of the page's and the form's time by kind of work.
//
//   node web/bench/start_cost.js PAGE_DIR [--loads N]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {parseArgs} = require('node:util');
const {pathToFileURL} = require('node:url');
const {openBrowser} = require('../tests/support/browsers');
const {blankPage, median} = require('./blank_page');

const GOAL_SCRIPTS_MS = 10;
const AFTER_LOAD_MS = 3000;
const CATEGORIES = [
    '__metadata', 'toplevel', 'blink.user_timing', 'devtools.timeline', 'disabled-by-default-devtools.timeline',
    'v8.execute', 'v8.wasm'
];
// The kinds of work inside the tasks, by the trace's event names (of the light categories above;
// the decoding of the page's text, for one, is among the rest).
const KINDS = {
    'parse HTML': ['ParseHTML'],
    'style': ['UpdateLayoutTree', 'RecalculateStyles', 'ParseAuthorStyleSheet'],
    'layout': ['Layout'],
    'paint': ['Paint', 'PrePaint', 'Layerize', 'Commit', 'UpdateLayer'],
    'script compile': ['v8.compile'],
    'script run': ['EvaluateScript', 'v8.run', 'FunctionCall', 'TimerFire', 'FireAnimationFrame', 'RunMicrotasks'],
    'WebAssembly': ['wasm.SyncValidate', 'wasm.SyncCompile', 'wasm.SyncInstantiate', 'wasm.CompileLazy'],
    'events': ['EventDispatch'],
    'garbage collection': ['MajorGC', 'MinorGC', 'V8.GCFinalizeMC', 'V8.GCScavenger', 'BlinkGC.AtomicPhase'],
};
const KIND_OF = new Map(Object.entries(KINDS).flatMap(([kind, names]) => names.map((name) => [name, kind])));

// The tasks' thread time in ms by kind of work: each event's own time (less what runs inside
// it) goes to the innermost event of a known kind around it, the rest to "other". Parsing thus
// counts without the scripts that it runs.
function splitByKind(events) {
    const split = Object.fromEntries([...Object.keys(KINDS), 'other'].map((kind) => [kind, 0]));
    const open = [];
    const closeUntil = (ts) => {
        while (open.length && open.at(-1).end <= ts) {
            const done = open.pop();
            split[done.kind] += done.own / 1000;
        }
    };
    for (const event of events) {
        closeUntil(event.ts);
        const around = open.at(-1);
        if (!around && !event.cat.split(',').includes('toplevel')) continue;  // outside the tasks
        if (around) around.own -= event.tdur || 0;
        open.push({
            end: event.ts + event.dur,
            kind: KIND_OF.get(event.name) || (around ? around.kind : 'other'),
            own: event.tdur || 0
        });
    }
    closeUntil(Infinity);
    return split;
}

// The outermost of these events, each counted once: tasks run inside tasks (a nested loop).
function outermost(events) {
    let covered = -Infinity;
    return events.filter((event) => {
        if (event.ts < covered) return false;
        covered = event.ts + event.dur;
        return true;
    });
}

const threadTime = (events) => events.reduce((sum, event) => sum + (event.tdur || 0), 0) / 1000;

// [thread time in ms, its split by kind] of one load's trace: the main thread of the renderer that loaded the URL,
// its top-level tasks from the navigation's start to AFTER_LOAD_MS after its load event.
function mainThreadTime(trace, url) {
    // An event before those that it holds: by start, the longer first.
    const events = trace.traceEvents.filter((e) => e.ph === 'X' || e.ph === 'R')
                       .sort((a, b) => a.ts - b.ts || (b.dur || 0) - (a.dur || 0));
    const navigation = events.find(
        (e) => e.name === 'navigationStart' && e.args.data && e.args.data.documentLoaderURL === url &&
            e.args.data.isLoadingMainFrame);
    if (!navigation) throw new Error(`the trace has no navigation to ${url}`);
    const onThread = events.filter((e) => e.pid === navigation.pid && e.tid === navigation.tid);
    const load = onThread.find(
        (e) => e.name === 'loadEventEnd' && e.args.frame === navigation.args.frame && e.ts > navigation.ts);
    if (!load) throw new Error(`the trace has no load event of ${url}`);
    const end = load.ts + AFTER_LOAD_MS * 1000;
    const inWindow = onThread.filter((e) => e.ph === 'X' && e.ts >= navigation.ts && e.ts <= end);
    const tasks = outermost(inWindow.filter((e) => e.cat.split(',').includes('toplevel')));
    return [threadTime(tasks), splitByKind(inWindow)];
}

// One load, traced, in a tab of a browser context of its own: a renderer with
// nothing cached from the loads before (compiled scripts and modules, fonts),
// as on a first visit.
async function tracedLoad(browser, url) {
    const context = await browser.browser.createBrowserContext();
    try {
        const tab = await context.newPage();
        await tab.setViewport({width: 800, height: 600});
        await tab.tracing.start({categories: CATEGORIES});
        await tab.goto(url, {waitUntil: 'load'});
        await new Promise((resolve) => setTimeout(resolve, AFTER_LOAD_MS + 200));
        const trace = JSON.parse(Buffer.from(await tab.tracing.stop()).toString('utf8'));
        return mainThreadTime(trace, url);
    } finally {
        await context.close();
    }
}

const ms = (value) => `${value.toFixed(1).padStart(6)} ms`;
const signed = (value) => `${value >= 0 ? '+' : ''}${value.toFixed(1)} ms`;

function printFigures(loads, times, splits) {
    console.log(`Main-thread time from navigation start to ${AFTER_LOAD_MS / 1000} s after load, ${
        loads} loads taken in turns (Chromium's trace, top-level tasks' thread time):`);
    for (const [name, values] of Object.entries(times))
        console.log(`  ${name.padEnd(14)} median ${ms(median(values))}, min ${ms(Math.min(...values))}, max ${
            ms(Math.max(...values))}`);
    const paired = (a, b) => median(times[a].map((value, i) => value - times[b][i]));
    const scripts = paired('the page', 'the form');
    console.log(`  the page − the form, median of the paired differences: ${signed(scripts)} (${
        scripts <= GOAL_SCRIPTS_MS ? 'within' : 'OVER'} the goal of ${GOAL_SCRIPTS_MS} ms)`);
    console.log(`  control, the blank page's copy − the blank page: ${
        signed(paired('its copy', 'a blank page'))} (what the load alone makes of an identical page)`);
    console.log('  where the time goes, medians by kind of work (ms):');
    console.log(`    ${''.padEnd(20)} ${Object.keys(splits).map((name) => name.padStart(10)).join(' ')}`);
    for (const kind of [...Object.keys(KINDS), 'other']) {
        const cells = Object.values(splits).map((list) => median(list.map((split) => split[kind])).toFixed(1));
        console.log(`    ${kind.padEnd(20)} ${cells.map((cell) => cell.padStart(10)).join(' ')}`);
    }
}

async function main() {
    const {values, positionals} =
        parseArgs({allowPositionals: true, options: {loads: {type: 'string', default: '10'}}});
    if (positionals.length !== 1) throw new Error('usage: node web/bench/start_cost.js PAGE_DIR [--loads N]');
    const pageFile = path.join(path.resolve(positionals[0]), 'index.html');
    const loads = Number(values.loads);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-start-cost-'));
    const browser = await openBrowser('chromium');
    try {
        const html = fs.readFileSync(pageFile, 'utf8');
        const files = {
            'the page': pageFile,
            'the form': path.join(folder, 'form.html'),
            'a blank page': path.join(folder, 'blank.html'),
            'its copy': path.join(folder, 'copy.html'),
        };
        fs.writeFileSync(files['the form'], html.replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, ''));
        fs.writeFileSync(files['a blank page'], blankPage(html.length));
        fs.copyFileSync(files['a blank page'], files['its copy']);
        const times = Object.fromEntries(Object.keys(files).map((name) => [name, []]));
        const splits = {'the page': [], 'the form': []};
        for (let i = 0; i < loads; ++i) {
            for (const [name, file] of Object.entries(files)) {
                const [total, split] = await tracedLoad(browser, pathToFileURL(file).href);
                times[name].push(total);
                if (splits[name]) splits[name].push(split);
            }
        }
        printFigures(loads, times, splits);
    } finally {
        await browser.close();
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

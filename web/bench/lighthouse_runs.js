// SPDX-License-Identifier: MIT
// Lighthouse's mobile performance audit of the page served over http, taking
// turns with a blank page of the same size in the same runs, so that both
// meet the same load on a shared machine. Each run: the score, the total
// blocking time and the page's long tasks after Lighthouse's simulated
// slowdown. A second copy of the blank page, from a server of its own, takes
// its turn too: how far two identical pages' medians lie apart in the set is
// how much of the page's difference the machine's load alone can make.
// Lighthouse comes from web/bench (npm ci, pinned).
//
//   node web/bench/lighthouse_runs.js PAGE_DIR [--runs N]
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {parseArgs, promisify} = require('node:util');

const execFile = promisify(childProcess.execFile);
const {EXECUTABLES} = require('../tests/support/browsers');
const {LocalServer} = require('../tests/support/local_server');
const {blankPage, median} = require('./blank_page');

const LIGHTHOUSE = path.join(__dirname, 'node_modules', 'lighthouse', 'cli', 'index.js');
const GOAL_SCORE = 95;
// The page's median total blocking time at most this much over the blank page's, in every set.
const GOAL_TBT_OVER_BLANK_MS = 50;

// [score, total blocking time in ms, long tasks in ms] of one Lighthouse run (mobile, its default).
// Lighthouse runs beside this process, whose servers keep answering meanwhile.
async function audit(url) {
    const flags = `--headless --disable-gpu${process.getuid() === 0 ? ' --no-sandbox' : ''}`;
    const {stdout: report} = await execFile(
        'node',
        [
            LIGHTHOUSE, url, '--only-categories=performance', '--output=json', '--output-path=stdout', '--quiet',
            `--chrome-flags=${flags}`
        ],
        {env: {...process.env, CHROME_PATH: EXECUTABLES.chromium}, encoding: 'utf8', maxBuffer: 256 * 1024 * 1024});
    const {audits, categories} = JSON.parse(report);
    const longTasks = ((audits['long-tasks'].details || {}).items || []).map((task) => Math.round(task.duration));
    return [
        Math.round(categories.performance.score * 100), Math.round(audits['total-blocking-time'].numericValue),
        longTasks
    ];
}

async function main() {
    const {values, positionals} = parseArgs({allowPositionals: true, options: {runs: {type: 'string', default: '5'}}});
    if (positionals.length !== 1) throw new Error('usage: node web/bench/lighthouse_runs.js PAGE_DIR [--runs N]');
    if (!fs.existsSync(LIGHTHOUSE)) throw new Error(`${LIGHTHOUSE} is missing: run scripts/install-deps.sh web-bench`);
    const page = path.resolve(positionals[0]);
    const runs = Number(values.runs);
    const results = {'the page': [], 'a blank page': [], 'its copy': []};
    const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-blank-'));
    // With a heading: a page that paints no text has no first contentful paint to measure from.
    const blank =
        blankPage(fs.statSync(path.join(page, 'index.html')).size).replace('<input', '<h1>Kalvadur</h1><input');
    fs.writeFileSync(path.join(blankFolder, 'index.html'), blank);
    const servers = {
        'the page': await new LocalServer(page).start(),
        'a blank page': await new LocalServer(blankFolder).start(),
        'its copy': await new LocalServer(blankFolder).start(),
    };
    try {
        for (let i = 0; i < runs; ++i)
            for (const [name, server] of Object.entries(servers)) results[name].push(await audit(server.url));
    } finally {
        for (const server of Object.values(servers)) await server.stop();
        fs.rmSync(blankFolder, {recursive: true, force: true});
    }
    console.log(`Lighthouse, mobile, ${runs} runs taken in turns with a blank page of the same size and its copy:`);
    for (const [name, audits] of Object.entries(results)) {
        for (const [score, blocking, longTasks] of audits)
            console.log(`  ${name.padEnd(13)} score ${String(score).padStart(3)}, total blocking time ${
                String(blocking).padStart(4)} ms, long tasks [${longTasks}] ms`);
    }
    const scores = results['the page'].map(([score]) => score);
    const [pageTbt, blankTbt, copyTbt] =
        Object.values(results).map((audits) => median(audits.map(([, blocking]) => blocking)));
    const over = pageTbt - blankTbt;
    const signed = (ms) => `${ms >= 0 ? '+' : ''}${ms} ms`;
    console.log(
        `  the page: lowest score ${Math.min(...scores)} (${
            Math.min(...scores) >= GOAL_SCORE ? 'within' : 'OVER'} the goal of ` +
        `${GOAL_SCORE} in every run), median total blocking time ${pageTbt} ms against the blank page's ${
            blankTbt} ms: ` +
        `${signed(over)} (${over <= GOAL_TBT_OVER_BLANK_MS ? 'within' : 'OVER'} the goal of +${
            GOAL_TBT_OVER_BLANK_MS} ms)`);
    console.log(`  the blank page's copy, the same page: median ${copyTbt} ms, ${
        signed(copyTbt - blankTbt)} (what the load alone made of an identical page in this set)`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

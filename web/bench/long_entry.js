// SPDX-License-Identifier: MIT
// What a long entry costs in the page, beside a bare page that has only the
// browser's own work: plain fields, and a dialog with a short message that
// Enter opens and whose OK gives the focus back. Each step is timed from the
// key to the next frame drawn after it, in the same Chromium, the two pages
// taking turns:
// - paste: Ctrl+V of the entry into the selected bore field;
// - Enter: the failure box comes up;
// - close: Enter on the box's OK, until the bore field has the focus again.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {median} = require('./blank_page');

// The bare page: the page's ids, so that the same steps drive both.
const BARE_PAGE = `<!DOCTYPE html><title>bare</title>
<input id="loket" value="58"><input id="hajt" value="65"><input id="szog" value="2"><input id="tav">
<dialog id="failureBox"><p>not a number</p><button id="failureOk">OK</button></dialog>
<script>
addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !failureBox.open) { event.preventDefault(); failureBox.showModal(); failureOk.focus(); }
});
failureOk.addEventListener('click', () => { failureBox.close(); loket.focus(); loket.select(); });
document.documentElement.dataset.ready = 'true';
</script>`;

const NEXT_FRAME = 'new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(true))))';

// Puts an entry of digits on the clipboard, as a person copies it, and selects the bore field.
async function copy(browser, length) {
    await browser.evaluate(`(() => { const t = document.createElement('textarea'); t.id = 'clip';
        t.value = '1234567890'.repeat(${Math.floor(length / 10) + 1}).slice(0, ${length});
        document.body.append(t); t.select(); return true; })()`);
    await browser.press('c', ['Control'], ['copy']);
    await browser.evaluate('(clip.remove(), loket.focus(), loket.select(), true)');
}

async function timed(browser, action, until) {
    const start = performance.now();
    await action();
    await browser.waitFor(until, 120000);
    await browser.evaluate(NEXT_FRAME);
    return performance.now() - start;
}

async function oneRound(browser, url, length) {
    await browser.navigate(url);
    await browser.waitFor('document.documentElement.dataset.ready === "true"');
    await copy(browser, length);
    return [
        await timed(browser, () => browser.press('v', ['Control'], ['paste']), `loket.value.length === ${length}`),
        await timed(browser, () => browser.press('Enter'), 'failureBox.open'),
        await timed(browser, () => browser.press('Enter'), '!failureBox.open && document.activeElement.id === "loket"'),
    ];
}

// {step: [the page's median ms, the bare page's median ms]} over the rounds.
async function longEntryFigures(browser, pageUrl, length, rounds) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-bare-'));
    const bare = path.join(folder, 'bare.html');
    fs.writeFileSync(bare, BARE_PAGE);
    const pageTimes = [];
    const bareTimes = [];
    try {
        for (let i = 0; i < rounds; ++i) {
            pageTimes.push(await oneRound(browser, pageUrl, length));
            bareTimes.push(await oneRound(browser, pathToFileURL(bare).href, length));
        }
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
    const figures = {};
    ['paste', 'Enter', 'close'].forEach((step, i) => {
        figures[step] = [median(pageTimes.map((t) => t[i])), median(bareTimes.map((t) => t[i]))];
    });
    return figures;
}

module.exports = {longEntryFigures};

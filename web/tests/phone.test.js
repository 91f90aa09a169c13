// SPDX-License-Identifier: MIT
// The browser edition on phones: the built page in one engine with a phone's
// viewport, and its touch screen where the engine's driver emulates one (a
// mouse's clicks where it does not), used with taps and an on-screen
// keyboard. WebKit's window is never as narrow as a phone: there the page
// is in a frame of the phone's size, and lays itself out for that width.
//
//   node web/tests/phone.test.js PAGE_DIR ENGINE [--not-run]
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {before, after} = require('node:test');
const {openBrowser} = require('./support/browsers');
const {engineSuite, axeViolations, box} = require('./support/checks');

const suite = engineSuite('usage: node web/tests/phone.test.js PAGE_DIR ENGINE [--not-run]');
const PAGE_URL = pathToFileURL(path.join(suite.folder, 'index.html')).href;
// Upright, and on their side, where the window at its place would not fit.
const PHONES = [[320, 640], [360, 640], [375, 667], [640, 360], [844, 390]];
const CONTROLS = ['loket', 'hajt', 'szog', 'Button1', 'tav'];
const FIELDS = ['loket', 'hajt', 'szog', 'tav'];
const check = suite.check;

let browser;
suite.hook(before, async () => {
    browser = await openBrowser(suite.engine);
});
suite.hook(after, () => browser && browser.close());

const js = (expression) => browser.evaluate(expression);
const focused = () => js('document.activeElement.id');

async function load(width, height) {
    await browser.setViewport(width, height, true);
    await browser.navigate(PAGE_URL);
    assert.equal(await browser.waitFor('document.documentElement.dataset.ready'), 'true');
    assert.equal(await js('innerWidth'), width, 'the page is as wide as the phone');
}

// A tap on the element, scrolled to first where it is off the screen, as a person does.
async function tapOn(id) {
    await js(`document.getElementById('${id}').scrollIntoView({block: 'nearest'})`);
    const {left, top, width, height} = await box(browser, id);
    const [x, y] = [left + width / 2, top + height / 2];
    await (browser.cannot('touch') ? browser.click(x, y) : browser.tap(x, y));
}

// Taps the field, erases it with the keyboard's backspace and types the text.
async function enterByTaps(field, text) {
    await tapOn(field);
    assert.equal(await focused(), field);
    await js(`${field}.setSelectionRange(${field}.value.length, ${field}.value.length)`);
    for (let i = (await js(`${field}.value`)).length; i > 0; --i) await browser.press('Backspace');
    await browser.insertText(text);
}

async function assertFits() {
    assert.ok(await js('document.documentElement.scrollWidth <= innerWidth'), 'nothing scrolls sideways');
}

// The element lies wholly in what the screen shows (above an on-screen keyboard).
async function assertInView(id) {
    const {top, bottom} = await box(browser, id);
    const [shownTop, shownHeight] = await js('[visualViewport.offsetTop, visualViewport.height]');
    assert.ok(top >= shownTop && bottom <= shownTop + shownHeight, `${id} in view`);
}

check('one column that fits', [], async () => {
    for (const [width, height] of PHONES) {
        await load(width, height);
        await assertFits();
        const boxes = {};
        for (const name of CONTROLS) boxes[name] = await box(browser, name);
        for (const [name, {width: w, height: h, right}] of Object.entries(boxes)) {
            assert.ok(w >= 44 && h >= 44, `${name} at least 44 × 44 at ${width} px`);
            assert.ok(right <= width, `${name} on the screen at ${width} px`);
        }
        // Each caption above its field; the fields and OK the full width of the column, in the window's order.
        const tops = CONTROLS.map((name) => boxes[name].top);
        assert.deepEqual(tops, [...tops].sort((a, b) => a - b));
        assert.deepEqual(new Set(CONTROLS.map((name) => boxes[name].width)), new Set([boxes.loket.width]));
        for (const [caption, field] of [['Label3', 'loket'], ['Label2', 'hajt'], ['Label4', 'szog'], ['Label5', 'tav']])
            assert.ok((await box(browser, caption)).bottom <= boxes[field].top, caption);
        const sizes = await js(`[...document.querySelectorAll('#Form1 *')]
            .filter((e) => e.getClientRects().length && (e.value || e.textContent.trim()))
            .map((e) => [e.id, parseFloat(getComputedStyle(e).fontSize)])`);
        assert.deepEqual(sizes.filter(([, size]) => size < 16), [], `texts of at least 16 px at ${width} px`);
    }
});

check('a computation by taps shows the whole result', [], async () => {
    for (const [width, height] of PHONES) {
        await load(width, height);
        await enterByTaps('loket', '100');
        await tapOn('Button1');
        assert.equal(await js('tav.value'), '1021.02');
        await enterByTaps('loket', '947000000');
        await tapOn('Button1');
        assert.equal(await js('tav.value'), '9.15657783973793E16');
        assert.ok(await js('tav.scrollWidth <= tav.clientWidth'), `the whole result at ${width} px`);
        await assertInView('tav');
        await assertFits();
    }
});

check('Go shows the result above the keyboard', [], async () => {
    // With the keyboard up, a 360 × 740 phone shows about 440 px; Go from each field.
    for (const field of ['loket', 'hajt', 'szog']) {
        await load(360, 440);
        await enterByTaps(field, '100');
        await browser.press('Enter');
        assert.ok(await js('tav.value'));
        await assertInView('tav');
        assert.equal(await focused(), field);
    }
});

check('a tap on a caption puts the focus, and the keyboard, in its field', [], async () => {
    await load(...PHONES[1]);
    for (const [caption, field] of [['Label3', 'loket'], ['Label2', 'hajt'], ['Label11', 'tav']]) {
        await tapOn('szog');
        await tapOn(caption);
        assert.equal(await focused(), field, caption);
    }
});

check('a tap beside the controls lets the keyboard close', ['touch'], async () => {
    await load(...PHONES[1]);
    await tapOn('hajt');
    assert.equal(await focused(), 'hajt');
    await tapOn('Label1');  // the subtitle
    assert.ok(await js('document.activeElement === document.body'));
});

check('the failure box fits and is centred', [], async () => {
    for (const [width, height] of PHONES) {
        await load(width, height);
        await enterByTaps('hajt', 'abc'.repeat(20));  // a long entry, quoted whole
        await tapOn('Button1');
        assert.ok(await js('failureBox.open'));
        const shownBox = await box(browser, 'failureBox');
        assert.ok(
            shownBox.left >= 0 && shownBox.right <= width && shownBox.bottom <= height, `on the screen at ${width} px`);
        // Centred in what the page shows, beside a scroll bar that takes room (Firefox's).
        const shown = await js('document.documentElement.clientWidth');
        assert.ok(Math.abs(shownBox.left - (shown - shownBox.right)) <= 1, `centred across at ${width} px`);
        assert.ok(Math.abs(shownBox.top - (height - shownBox.bottom)) <= 1, `centred down at ${width} px`);
        const ok = await box(browser, 'failureOk');
        assert.ok(ok.width >= 44 && ok.height >= 44);
        await assertFits();
        await tapOn('failureOk');
        assert.equal(await js('failureBox.open'), false);
    }
});

check('axe finds nothing', [], async () => {
    await load(...PHONES[0]);
    assert.deepEqual(await axeViolations(browser), []);
    await enterByTaps('loket', 'x');
    await tapOn('Button1');
    assert.ok(await js('failureBox.open'));
    assert.deepEqual(await axeViolations(browser), []);
});

check('keyboard hints', [], async () => {
    // The on-screen keyboard: digits and the separator first, and Enter that computes.
    await load(...PHONES[0]);
    const hints = await js(`${JSON.stringify(FIELDS)}.map((id) => ['inputmode', 'enterkeyhint']
        .map((name) => document.getElementById(id).getAttribute(name)))`);
    assert.deepEqual(hints, FIELDS.map(() => ['decimal', 'go']));
});

suite.done();

// SPDX-License-Identifier: MIT
// The browser edition as a person meets it: the built page opened from a
// file:// URL in one engine (chromium, firefox or webkit), driven with real
// key events and clicks.
//
//   node web/tests/page.test.js PAGE_DIR ENGINE [--not-run]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {before, after} = require('node:test');
const {openBrowser} = require('./support/browsers');
const {engineSuite, axeViolations, textContrasts} = require('./support/checks');
const {desktopLayout} = require('./support/desktop_layout');

const suite = engineSuite('usage: node web/tests/page.test.js PAGE_DIR ENGINE [--not-run]');
const PAGE = path.join(suite.folder, 'index.html');
const PAGE_URL = pathToFileURL(PAGE).href;
const STARTUP_RESULT = '343.47';                                        // 58, 65, 2
const [LONG_BORE, LONG_RESULT] = ['947000000', '9.15657783973793E16'];  // a result in scientific form
const BAD_ABC = '\'abc\' is not a valid floating point value.';
const check = suite.check;

// The page in one browser, with what the checks do to it.
class Page {
    constructor(browser) { this.browser = browser; }

    async load(url = PAGE_URL) {
        await this.browser.navigate(url);
        assert.equal(await this.browser.waitFor('document.documentElement.dataset.ready'), 'true');
    }

    js(expression) { return this.browser.evaluate(expression); }

    focused() { return this.js('document.activeElement.id'); }

    selection(control) { return this.js(`[${control}.selectionStart, ${control}.selectionEnd]`); }

    value(control) { return this.js(`${control}.value`); }

    async press(key, modifiers = [], times = 1) {
        for (let i = 0; i < times; ++i) await this.browser.press(key, modifiers);
    }

    // Tab or Shift+Tab to a control, never past the ends of the window's order, where the
    // focus would leave the page.
    async tabTo(control) {
        const {tabOrder} = desktopLayout();
        const steps = tabOrder.indexOf(control) - tabOrder.indexOf(await this.focused());
        await this.press('Tab', steps < 0 ? ['Shift'] : [], Math.abs(steps));
        assert.equal(await this.focused(), control);
    }

    // Types over the focused field's selected text; an empty text erases it.
    replaceText(text) { return text ? this.browser.type(text) : this.press('Backspace'); }

    async clickOn(control) {
        const [x, y] =
            await this.js(`(r => [r.x + r.width / 2, r.y + r.height / 2])(${control}.getBoundingClientRect())`);
        await this.browser.click(x, y);
    }

    failureBox() { return this.js('failureBox.open ? failureMessage.textContent : null'); }

    // [role, name, description] of each node the accessibility tree exposes (Chromium).
    async accessibilityNodes() {
        const {nodes} = await this.browser.send('Accessibility.getFullAXTree');
        return nodes.filter((n) => !n.ignored)
            .map((n) => [n.role.value, (n.name || {}).value ?? null, (n.description || {}).value ?? null]);
    }

    // Copies a text from another field and pastes it over the bore field's whole text.
    async pasteIntoBore(text) {
        await this.js(`(() => { const t = document.createElement('textarea');
            t.id = 'clip'; t.value = ${JSON.stringify(text)}; document.body.append(t); t.select(); })()`);
        await this.browser.press('c', ['Control'], ['copy']);
        await this.js('(clip.remove(), loket.focus(), loket.select())');
        await this.browser.press('v', ['Control'], ['paste']);
    }
}

let page;
suite.hook(before, async () => {
    page = new Page(await openBrowser(suite.engine));
    // Whatever the page's Content-Security-Policy refuses, from its first moment.
    if (!page.browser.cannot('preload')) {
        await page.browser.preload(`window.refused = [];
            document.addEventListener('securitypolicyviolation', (e) => refused.push(e.violatedDirective));`);
    }
});
suite.hook(after, () => page && page.browser.close());

// A browser of the same engine started otherwise (openBrowser's options), for a while.
async function withOtherBrowser(options, body) {
    const other = new Page(await openBrowser(suite.engine, options));
    try {
        return await body(other);
    } finally {
        await other.browser.close();
    }
}

// The window.

check('the layout is the desktop layout', [], async () => {
    await page.load();
    const {controls} = desktopLayout();
    const window = await page.js('(r => [r.x, r.y, r.width, r.height])(Form1.getBoundingClientRect())');
    assert.deepEqual(window, controls.Form1.properties.geometry);
    for (const [name, {kind, properties}] of Object.entries(controls)) {
        if (name === 'Form1') continue;
        const placed = await page.js(`(() => {
            const c = document.getElementById('${name}'), r = c.getBoundingClientRect();
            const w = Form1.getBoundingClientRect(), s = getComputedStyle(c);
            return {x: r.x - w.x - Form1.clientLeft, y: r.y - w.y - Form1.clientTop, width: r.width, height: r.height,
                    text: c instanceof HTMLInputElement ? c.value : c.textContent, size: s.fontSize,
                    weight: s.fontWeight, color: s.color};
        })()`);
        const [x, y, width, height] = properties.geometry;
        assert.deepEqual([placed.x, placed.y], [x, y], name);
        // Labels size themselves to their text in the font at hand.
        if (kind !== 'QLabel') assert.deepEqual([placed.width, placed.height], [width, height], name);
        assert.equal(placed.text, properties.text, name);
        assert.equal(placed.size, `${properties.fontPixels}px`, name);
        assert.equal(Number(placed.weight) >= 700, properties.bold, name);
        if (Array.isArray(properties.palette))
            assert.equal(placed.color, `rgb(${properties.palette.join(', ')})`, name);
    }
});

check('start-up', [], async () => {
    await page.load();
    assert.equal(await page.js('document.title'), 'Kalvadur');
    assert.deepEqual(await page.js('[loket, hajt, szog, tav].map((c) => c.value)'), ['58', '65', '2', '']);
    assert.equal(await page.focused(), 'loket');
    assert.deepEqual(await page.selection('loket'), [0, 2]);
    assert.equal(await page.failureBox(), null);
});

check('accessible names', ['devtools'], async () => {
    await page.load();
    const {controls, tabOrder} = desktopLayout();
    const nodes = await page.accessibilityNodes();
    const edits = tabOrder.filter((name) => controls[name].kind.endsWith('TEdit'));
    assert.deepEqual(
        nodes.filter(([role]) => role === 'textbox').map(([, name]) => name),
        edits.map((name) => controls[name].properties.accessibleName));
    assert.ok(nodes.some(
        (n) => n.join('|') === ['button', 'OK', controls.Button1.properties.accessibleDescription].join('|')));
});

// The reader's own text spacing (WCAG 1.4.12's figures), in a <style> element as a reader's
// bookmarklet injects it.
const TEXT_SPACING = `const style = document.createElement('style');
    style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
        ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
    document.head.append(style);`;

check('text spacing covers and cuts no caption, and scrolls nothing sideways', [], async () => {
    // A wide screen, and those where the widened window would reach past the screen's right.
    for (const width of [1280, 430, 457]) {
        await page.browser.setViewport(width, 800);
        try {
            await page.load();
            await page.browser.run(TEXT_SPACING);
            assert.notEqual(
                await page.js('getComputedStyle(Label3).letterSpacing'), 'normal', 'the reader\'s style is let in');
            await page.browser.waitFor('parseFloat(getComputedStyle(Form1).getPropertyValue("--caption-room")) > 0');
            const overlaps = await page.js(`(() => {
                const box = (e) => e.getBoundingClientRect();
                const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                const window = box(Form1), controls = [...Form1.querySelectorAll('input, button')];
                return [...Form1.querySelectorAll('.label')].flatMap((label) => [
                    ...controls.filter((c) => meet(box(label), box(c))).map((c) => [label.id, c.id]),
                    ...(box(label).right > window.right || box(label).bottom > window.bottom ? [[label.id, 'Form1']] : [])]);
            })()`);
            assert.deepEqual(overlaps, [], `at ${width} px`);
            assert.ok(
                await page.js('document.documentElement.scrollWidth <= innerWidth'),
                `nothing scrolls sideways at ${width} px`);
            assert.equal(await page.value('tav'), '');
            await page.press('Enter');
            assert.equal(await page.value('tav'), STARTUP_RESULT);
        } finally {
            await page.browser.setViewport(800, 600);
        }
    }
});

// A reader's minimum font size, as each browser's preference sets it.
const MINIMUM_FONT_SIZE = {
    chromium: {prefs: {'webkit.webprefs.minimum_font_size': 20}},
    firefox: {prefs: {'font.minimum-size.x-western': 20}},
};

check('a minimum font size of 20 px clips nothing and scrolls nothing sideways', ['minimum-font-size'], async () => {
    await withOtherBrowser({settings: MINIMUM_FONT_SIZE[suite.engine]}, async (reader) => {
        // A wide screen, and those where the window's right edge meets the screen's, or nearly.
        for (const width of [1280, 457, 430, 422]) {
            await reader.browser.setViewport(width, 800);
            await reader.load();
            // The credit line, set in 11 px, is drawn at least 20 px high.
            assert.ok(await reader.js('Label1.getBoundingClientRect().height >= 20'), `the minimum at ${width} px`);
            const clipped = await reader.js(`(() => {
                const box = (e) => e.getBoundingClientRect();
                const window = box(Form1), inside = {left: window.left + Form1.clientLeft,
                    right: window.left + Form1.clientLeft + Form1.clientWidth};
                const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                const controls = [...Form1.querySelectorAll('input, button')];
                return [...Form1.querySelectorAll('.label, input, button')].flatMap((e) => [
                    ...(box(e).left < inside.left || box(e).right > inside.right ? [[e.id, 'Form1']] : []),
                    ...(e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 ? [[e.id, 'itself']] : []),
                    ...(e.classList.contains('label') ? controls.filter((c) => meet(box(e), box(c))).map((c) => [e.id, c.id]) : [])]);
            })()`);
            assert.deepEqual(clipped, [], `at ${width} px`);
            assert.ok(
                await reader.js('Form1.getBoundingClientRect().right <= innerWidth'), `the window at ${width} px`);
            assert.ok(
                await reader.js('document.documentElement.scrollWidth <= innerWidth'),
                `nothing scrolls sideways at ${width} px`);
            await reader.press('Enter');
            assert.equal(await reader.value('tav'), STARTUP_RESULT);
        }
    });
});

// The keyboard.

check('Tab follows the window\'s order and selects what it enters', [], async () => {
    await page.load();
    const {tabOrder} = desktopLayout();
    const forward = [];
    for (const _ of tabOrder.slice(1)) {
        await page.press('Tab');
        forward.push(await page.focused());
        if (forward.at(-1) !== 'Button1')
            assert.deepEqual(await page.selection(forward.at(-1)), [0, (await page.value(forward.at(-1))).length]);
    }
    assert.deepEqual(forward, tabOrder.slice(1));
    const backward = [];
    for (const _ of tabOrder.slice(1)) {
        await page.press('Tab', ['Shift']);
        backward.push(await page.focused());
    }
    assert.deepEqual(backward, tabOrder.slice(0, -1).reverse());
});

// A plain page with five controls in a row, as any page has them: where its browser puts the
// focus after Tab on its last or Shift+Tab on its first is where the page's own should go.
const PLAIN_CONTROLS = ['a', 'b', 'c', 'd', 'e'];
const PLAIN_PAGE = `<!DOCTYPE html><title>plain</title>${
    PLAIN_CONTROLS.map((id) => (id === 'e' ? `<button id="${id}">OK</button>` : `<input id="${id}">`)).join('')}`;

check('Tab past the last control, and Shift+Tab before the first, go on as on any page', [], async () => {
    // In a browser of its own each time: one whose page has lost the focus may not get all of it back.
    // The place is compared by position: the controls' index in their order, or -1 for none.
    const {tabOrder} = desktopLayout();
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-plain-'));
    const plainUrl = pathToFileURL(path.join(folder, 'plain.html')).href;
    fs.writeFileSync(path.join(folder, 'plain.html'), PLAIN_PAGE);
    const at = (order) => `${JSON.stringify(order)}.indexOf(document.activeElement.id)`;
    try {
        for (const [end, modifiers] of [[-1, []], [0, ['Shift']]]) {
            const plain = await withOtherBrowser({}, async (other) => {
                await other.browser.navigate(plainUrl);
                await other.js(`document.getElementById('${PLAIN_CONTROLS.at(end)}').focus()`);
                await other.press('Tab', modifiers);
                return other.js(at(PLAIN_CONTROLS));
            });
            const from = tabOrder.at(end);
            assert.notEqual(plain, (end + PLAIN_CONTROLS.length) % PLAIN_CONTROLS.length, 'a plain page moves on');
            const moved = await withOtherBrowser({}, async (other) => {
                await other.load();
                await other.tabTo(from);
                await other.press('Tab', modifiers);
                return other.js(at(tabOrder));
            });
            assert.equal(moved, plain, `${modifiers}+Tab on ${from}`);
        }
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
});

check('a click into a field does not select; a click on a caption enters its field', [], async () => {
    await page.load();
    await page.clickOn('hajt');
    assert.equal(await page.focused(), 'hajt');
    const [start, end] = await page.selection('hajt');
    assert.equal(start, end);
    // A field entered by a click shows the focus as plainly as one entered by Tab.
    const [style, width] = await page.js('(s => [s.outlineStyle, parseFloat(s.outlineWidth)])(getComputedStyle(hajt))');
    assert.notEqual(style, 'none');
    assert.ok(width >= 2);
    // A caption is its field's label; the subtitle is no control's.
    // A field entered from its caption has its whole text selected, as from the keyboard.
    await page.clickOn('Label3');
    assert.deepEqual([await page.focused(), await page.selection('loket')], ['loket', [0, 2]]);
    for (const [caption, field] of [['Label11', 'tav'], ['Label1', 'tav']]) {
        await page.clickOn(caption);
        assert.equal(await page.focused(), field, caption);
    }
});

check('the arrows move the focus only from the button', [], async () => {
    await page.load();
    for (const [key, expected] of [
             ['ArrowRight', 'loket'], ['ArrowDown', 'loket'], ['ArrowLeft', 'tav'], ['ArrowUp', 'tav']]) {
        await page.clickOn('Button1');
        await page.press(key);
        assert.equal(await page.focused(), expected, key);
    }
    // In a field the arrows move the caret, Up and Down like Left and Right.
    await page.press('Tab', ['Shift'], 3);
    assert.deepEqual([await page.focused(), await page.selection('loket')], ['loket', [0, 2]]);
    await page.press('ArrowUp');
    assert.deepEqual([await page.focused(), await page.selection('loket')], ['loket', [1, 1]]);
    await page.press('ArrowDown');
    assert.deepEqual(await page.selection('loket'), [2, 2]);
    await page.press('ArrowLeft');
    await page.press('ArrowDown', ['Shift']);
    assert.deepEqual([await page.focused(), await page.selection('loket')], ['loket', [1, 2]]);
});

check('Enter computes from every control, and so do Space and a click on OK', [], async () => {
    await page.load();
    const {tabOrder} = desktopLayout();
    for (const target of tabOrder) {
        await page.tabTo('tav');
        await page.replaceText('x');
        await page.tabTo(target);
        await page.press('Enter');
        assert.equal(await page.value('tav'), STARTUP_RESULT, target);
    }
    for (const press of [() => page.press('Space'), () => page.clickOn('Button1')]) {
        await page.press('Tab', ['Shift']);
        await page.replaceText('x');
        await page.press('Tab');
        await press();
        assert.deepEqual([await page.focused(), await page.value('tav')], ['Button1', STARTUP_RESULT]);
    }
});

check('Enter with a modifier, and Escape, do nothing', [], async () => {
    await page.load();
    for (const control of ['szog', 'Button1']) {
        await page.tabTo(control);
        for (const [key, modifiers] of [
                 ['Enter', ['Shift']], ['Enter', ['Control']], ['Enter', ['Alt']], ['Escape', []]]) {
            await page.press(key, modifiers);
            assert.deepEqual(
                [await page.value('tav'), await page.focused(), await page.failureBox()], ['', control, null],
                `${modifiers}+${key} on ${control}`);
        }
    }
    await page.press('Enter');
    assert.equal(await page.value('tav'), STARTUP_RESULT);
});

// The separator.

check('the Hungarian separator', ['start-locale'], () => withOtherBrowser({locale: 'hu-HU'}, async (hungarian) => {
                                                       await hungarian.load();
                                                       await hungarian.replaceText('58,5');
                                                       await hungarian.press('Enter');
                                                       assert.equal(await hungarian.value('tav'), '349,42');
                                                       // Out of the field and back into it, its text selected.
                                                       await hungarian.press('Tab');
                                                       await hungarian.press('Tab', ['Shift']);
                                                       await hungarian.replaceText('58.5');
                                                       await hungarian.press('Enter');
                                                       assert.equal(
                                                           await hungarian.failureBox(),
                                                           '\'58.5\' is not a valid floating point value.');
                                                       await hungarian.press('Enter');
                                                       assert.equal(await hungarian.value('tav'), '349,42');
                                                   }));

// Chromium's number format for the page, in place of the one set before.
async function setLocale(locale) {
    await page.browser.send('Emulation.setLocaleOverride', {});
    await page.browser.send('Emulation.setLocaleOverride', {locale});
}

check('the separator is read again when the window gets the focus', ['locale'], async () => {
    await setLocale('en-US');
    await page.load();
    await page.press('Enter');
    assert.equal(await page.value('tav'), STARTUP_RESULT);
    await setLocale('hu-HU');
    await page.browser.openOtherTab();
    try {
        await page.browser.waitFor('!document.hasFocus()');
    } finally {
        await page.browser.closeOtherTab();
    }
    await page.browser.waitFor('document.hasFocus()');
    await page.press('Enter');
    assert.equal(await page.value('tav'), '343,47');
    await setLocale('en-US');
});

// Failures.

check('a bad entry shows the failure box', [], async () => {
    await page.load();
    await page.press('Enter');
    await page.replaceText('abc');
    await page.press('Enter');
    assert.equal(await page.failureBox(), BAD_ABC);
    assert.equal(await page.js('failureCaption.textContent'), 'Kalvadur');
    assert.deepEqual(await page.js('[...failureBox.querySelectorAll("button")].map(b => b.textContent)'), ['OK']);
    assert.equal(await page.value('tav'), STARTUP_RESULT);
    // The window takes no input while the box is up.
    await page.browser.type('9');
    await page.clickOn('Button1');
    assert.deepEqual([await page.value('loket'), await page.value('tav')], ['abc', STARTUP_RESULT]);
    await page.press('Enter');
    assert.equal(await page.failureBox(), null);
    assert.deepEqual([await page.focused(), await page.selection('loket')], ['loket', [0, 3]]);
    await page.replaceText('100');
    await page.press('Enter');
    assert.equal(await page.value('tav'), '1021.02');
});

check('the failure box is an alert dialog to assistive technology', ['devtools'], async () => {
    await page.load();
    await page.replaceText('abc');
    await page.press('Enter');
    const nodes = await page.accessibilityNodes();
    assert.ok(nodes.some((n) => n.join('|') === ['alertdialog', 'Kalvadur', BAD_ABC].join('|')), JSON.stringify(nodes));
    // The window behind the box leaves the tree a moment after the box has
    // come (so that a reader has met the box first), and is back when it goes.
    const fieldsRead = async () => (await page.accessibilityNodes()).filter(([role]) => role === 'textbox').length;
    let fields = await fieldsRead();
    for (const started = Date.now(); fields && Date.now() - started < 5000;) fields = await fieldsRead();
    assert.equal(fields, 0, 'the fields behind the box are still read');
    await page.press('Enter');
    assert.equal(await fieldsRead(), 4);
});

check('the focus goes back where it was', [], async () => {
    // field made bad, its entry, the control that computes, its key, the key that closes the box
    const rows = [
        ['hajt', '6 5', 'szog', 'Enter', 'Escape', '\'6 5\' is not a valid floating point value.'],
        ['szog', '', 'Button1', 'Space', 'Space', '\'\' is not a valid floating point value.'],
        ['loket', ' 1e5000', 'tav', 'Enter', 'Enter', '\' 1e5000\' is not a valid floating point value.'],
    ];
    for (const [field, entry, control, compute, close, message] of rows) {
        await page.load();
        await page.tabTo(field);
        await page.replaceText(entry);
        await page.tabTo(control);
        await page.press(compute);
        assert.equal(await page.failureBox(), message);
        await page.press(close);
        assert.equal(await page.failureBox(), null);
        assert.deepEqual([await page.focused(), await page.value('tav')], [control, ''], `${field}, ${control}`);
    }
});

check('floating-point failures leave the next computation clean', [], async () => {
    for (const [bore, message] of [
             ['1.1e2466', 'Floating point overflow.'], ['1.09e10', 'Invalid floating point operation.']]) {
        await page.load();
        await page.press('Enter');
        await page.replaceText(bore);
        await page.press('Enter');
        assert.equal(await page.failureBox(), message);
        await page.press('Enter');
        assert.equal(await page.value('tav'), STARTUP_RESULT);
        await page.replaceText('100');
        await page.press('Enter');
        assert.equal(await page.value('tav'), '1021.02', bore);
    }
});

check('the failure box keeps Tab', [], async () => {
    await page.load();
    await page.replaceText('abc');
    await page.press('Enter');
    for (const modifiers of [[], ['Shift'], [], ['Shift']]) {
        await page.press('Tab', modifiers);
        assert.deepEqual([await page.focused(), await page.failureBox()], ['failureOk', BAD_ABC]);
    }
    await page.press('Enter');
    assert.deepEqual([await page.focused(), await page.failureBox()], ['loket', null]);
});

check('the failure message is English with the entry set apart', [], async () => {
    // A right-to-left override in the entry must not turn the English text around it, and
    // markup in it is shown as typed, never made into elements.
    for (const entry of ['\u202eabc', '<b>5</b><img src=x onerror=window.ran=1>']) {
        await page.load();
        await page.pasteIntoBore(entry);
        await page.press('Enter');
        assert.equal(await page.failureBox(), `'${entry}' is not a valid floating point value.`);
        assert.equal(await page.js('failureMessage.closest("[lang]").lang'), 'en');
        assert.deepEqual(
            await page.js('[...failureMessage.querySelectorAll("*")].map(e => [e.tagName, e.textContent])'),
            [['BDI', entry]]);
        assert.equal(await page.js('failureMessage.firstChild.data'), '\'');
        assert.equal(await page.js('window.ran === undefined'), true);
    }
});

// The result field.

check('the result field shows the beginning of its text', [], async () => {
    // From a field, and from the result field itself, whose caret would otherwise stay at the end.
    for (const control of ['szog', 'tav']) {
        await page.load();
        await page.replaceText(LONG_BORE);
        await page.tabTo(control);
        await page.press('Enter');
        assert.equal(await page.value('tav'), LONG_RESULT);
        assert.ok(await page.js('tav.scrollWidth > tav.clientWidth'), 'it does not fit');
        assert.deepEqual([await page.js('tav.scrollLeft'), await page.selection('tav')], [0, [0, 0]], control);
    }
});

check('the result reaches screen readers', [], async () => {
    await page.load();
    assert.equal(await page.js('resultNews.getAttribute("aria-live")'), 'polite');
    for (let i = 0; i < 2; ++i) {  // the same result again is heard again
        await page.press('Enter');
        assert.equal(await page.browser.waitFor('resultNews.textContent'), 'Hengertérfogat: 343.47 köbcentiméter');
    }
});

check('the result is in the accessibility tree', ['devtools'], async () => {
    await page.load();
    await page.press('Enter');
    await page.browser.waitFor('resultNews.textContent');
    const nodes = await page.accessibilityNodes();
    // The unit as a word, where a reader may spell "cm3" out.
    assert.ok(nodes.some(([role, name]) => role === 'StaticText' && name === 'Hengertérfogat: 343.47 köbcentiméter'));
});

check('a pasted text keeps its first line', [], async () => {
    await page.load();
    for (const lineBreak of ['\r\n', '\n', '\v', '\f', '\u0085', '\u2028', '\u2029']) {
        await page.pasteIntoBore(`12.5${lineBreak}34`);
        assert.equal(await page.value('loket'), '12.5', JSON.stringify(lineBreak));
        await page.press('Enter');
        assert.equal(await page.value('tav'), '15.95');
    }
});

check('a long entry is shown cut around an ellipsis', [], async () => {
    // The first and last thousand characters; a cut never splits a surrogate pair.
    const smile = '\u{1F600}';
    const rows = [
        ['A'.repeat(1500) + 'B'.repeat(1500), 'A'.repeat(1000), 'B'.repeat(1000)],
        [
            'A'.repeat(999) + smile + 'B'.repeat(2000) + smile + 'C'.repeat(999), 'A'.repeat(999),
            smile + 'C'.repeat(999)
        ],
        ['D'.repeat(2000), 'D'.repeat(2000), null],
    ];
    for (const [entry, head, tail] of rows) {
        await page.load();
        await page.pasteIntoBore(entry);
        assert.equal((await page.value('loket')).length, entry.length);
        await page.press('Enter');
        const shown = tail === null ? head : `${head}\n\u2026\n${tail}`;
        assert.equal(await page.failureBox(), `'${shown}' is not a valid floating point value.`);
        assert.ok(await page.js('failureBox.getBoundingClientRect().bottom <= innerHeight'));
        await page.press('Enter');
        assert.deepEqual([await page.failureBox(), await page.focused()], [null, 'loket']);
    }
});

check('at 400 % zoom the failure box opens at its start', [], async () => {
    // A 1280 × 1024 screen at 400 %, and a box far taller than it: it opens at its caption, the
    // focus on its OK, and shows its end only when it is scrolled.
    await page.browser.setViewport(320, 256);
    try {
        await page.load();
        // Set by the script: WebKit's frame of a narrow viewport takes no paste.
        await page.js(`(loket.value = '${'7'.repeat(1500) + 'x'.repeat(1500)}', true)`);
        await page.press('Enter');
        assert.ok(await page.failureBox());
        // As it is first drawn.
        await page.js('new Promise((drawn) => requestAnimationFrame(() => setTimeout(() => drawn(true))))');
        assert.ok(await page.js('failureBox.scrollHeight > 2 * failureBox.clientHeight'), 'the box is taller');
        const inView = (id) => page.js(`(() => {
            const r = document.getElementById('${id}').getBoundingClientRect();
            const box = failureBox.getBoundingClientRect();
            return r.top >= Math.max(0, box.top) && r.top < Math.min(innerHeight, box.bottom);
        })()`);
        assert.deepEqual(
            [
                await page.js('failureBox.scrollTop'), await inView('failureCaption'), await inView('stopIcon'),
                await inView('failureMessage'), await page.focused()
            ],
            [0, true, true, true, 'failureOk']);
        assert.equal(await inView('failureOk'), false);
        await page.js('failureBox.scrollTop = failureBox.scrollHeight');
        assert.equal(await inView('failureOk'), true, 'scrolled, the box shows its OK');
        await page.press('Enter');
        assert.deepEqual([await page.failureBox(), await page.focused()], [null, 'loket']);
    } finally {
        await page.browser.setViewport(800, 600);
    }
});

check('a click on the background keeps the focus', [], async () => {
    await page.load();
    await page.press('Tab');
    for (const [x, y] of [[10, 10], [600, 300], [60, 380]]) {  // the desktop, beside the window, the window
        await page.browser.click(x, y);
        assert.equal(await page.focused(), 'hajt', `${x}, ${y}`);
    }
    // Even with the focus lost, Enter computes and the focus goes back.
    await page.js('document.activeElement.blur()');
    assert.equal(await page.focused(), '');
    await page.press('Enter');
    assert.deepEqual([await page.focused(), await page.value('tav')], ['hajt', STARTUP_RESULT]);
    // ...and Tab enters the window at its first control, Shift+Tab at its last.
    for (const [modifiers, entered] of [[[], 'loket'], [['Shift'], 'Button1']]) {
        await page.js('document.activeElement.blur()');
        await page.press('Tab', modifiers);
        assert.equal(await page.focused(), entered);
    }
});

// The page.

check('the dark scheme reads at 4.5:1', [], async () => {
    const contrasts = await withOtherBrowser({scheme: 'dark'}, async (dark) => {
        await dark.load();
        assert.equal(await dark.js('matchMedia("(prefers-color-scheme: dark)").matches'), true);
        await dark.replaceText('abc');
        await dark.press('Enter');
        return textContrasts(dark.browser);
    });
    const ids = new Set(contrasts.map(([id]) => id));
    for (const id of ['Label6', 'Label3', 'loket', 'Button1', 'failureMessage']) assert.ok(ids.has(id), id);
    assert.deepEqual(contrasts.filter(([, c]) => c < 4.5).map(([id, c]) => [id, Math.round(c * 100) / 100]), []);
    // On a light desktop the window keeps its own colours: black on the system's face.
    await page.load();
    assert.equal(await page.js('getComputedStyle(Label3).color'), 'rgb(0, 0, 0)');
});

// axe-core's violations at start and with the failure box up.
async function axeInBothStates(somePage) {
    await somePage.load();
    const found = await axeViolations(somePage.browser);
    await somePage.replaceText('abc');
    await somePage.press('Enter');
    assert.ok(await somePage.failureBox());
    return [...found, ...await axeViolations(somePage.browser)];
}

check('axe finds nothing, light and dark', [], async () => {
    assert.deepEqual(await axeInBothStates(page), []);
    assert.deepEqual(await withOtherBrowser({scheme: 'dark'}, axeInBothStates), []);
});

check('nothing from the network, and nothing refused', ['requests', 'preload'], async () => {
    page.browser.recordRequests();
    try {
        await page.load();
        await page.press('Enter');
        assert.equal(await page.value('tav'), STARTUP_RESULT);
    } finally {
        const requested = page.browser.takeRequests().filter((url) => !url.startsWith('file:'));
        assert.deepEqual(requested, []);
    }
    assert.deepEqual(await page.js('refused'), []);
});

check('a strict policy: the page\'s own scripts and no others', [], async () => {
    await page.load();
    const policy = await page.js('document.querySelector("meta[http-equiv=Content-Security-Policy]").content');
    assert.match(policy, /default-src 'none'/);
    assert.doesNotMatch(policy, /connect-src/);
    // Every script that runs has its hash; the module's data block runs nothing. Styles may come
    // from the reader too (docs/web.md says why), scripts never.
    const scripts = /script-src([^;]*)/.exec(policy)[1];
    assert.doesNotMatch(scripts, /unsafe-inline/);
    assert.equal(
        await page.js('document.querySelectorAll("script:not([type])").length'), scripts.split('\'sha256-').length - 1);
    // A script that the page did not bring does not run.
    await page.js(`(() => { const s = document.createElement('script'); s.textContent = 'window.ran = 1';
        document.head.append(s); })()`);
    assert.equal(await page.js('window.ran === undefined'), true);
});

check('without JavaScript one line says so', [], async () => {
    const said = await withOtherBrowser({javaScript: false}, async (other) => {
        await other.browser.navigate(PAGE_URL);
        return other.js(
            '[...document.querySelectorAll("p")].filter((p) => p.getClientRects().length).map((p) => p.textContent)');
    });
    assert.ok(said.some((line) => line.includes('JavaScript')), JSON.stringify(said));
});

// The page's notice in place of the window: [its texts, the English reason], with no control left.
async function cannotRunNotice(somePage) {
    assert.equal(await somePage.js('document.querySelectorAll("input, button, dialog").length'), 0);
    const notice = await somePage.js(`[...cannotRun.querySelectorAll('h2, p')].filter((e) => e.getClientRects().length)
        .map((e) => e.textContent.replace(/\\s+/g, ' '))`);
    assert.deepEqual(
        [await somePage.js('cannotRun.getAttribute("role")'), await somePage.js('cannotRunReason.lang')],
        ['alert', 'en']);
    return [notice.slice(0, -1), notice.at(-1)];
}

// Before each frame is drawn: whether a field would be drawn in it, and whether the notice would.
const FRAMES = `window.frames_ = [];
    const look = () => {
        const field = document.getElementById('loket'), notice = document.getElementById('cannotRun');
        frames_.push([!!field && field.getClientRects().length > 0, !!notice && notice.getClientRects().length > 0]);
        if (frames_.length < 30) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);`;

// The module's bytes, as the page carries them.
const MODULE_PATTERN = /(<script id="coreBinary" type="application\/wasm">)([^<]*)/;

// The module's import section, whose first import names the object the loader gives.
function firstImportModuleName(bytes) {
    const leb = (at) => {
        let value = 0;
        let shift = 0;
        for (;; shift += 7) {
            const byte = bytes[at++];
            value |= (byte & 0x7f) << shift;
            if (!(byte & 0x80)) return [value, at];
        }
    };
    for (let at = 8; at < bytes.length;) {
        const id = bytes[at];
        const [size, content] = leb(at + 1);
        if (id === 2) {
            const [, entry] = leb(content);  // the count of imports
            const [length, name] = leb(entry);
            return [name, length];
        }
        at = content + size;
    }
    throw new Error('the module imports nothing');
}

// Spoilt modules: how each turns the module's base64 text into another, and
// the engine's reason that the notice then gives.
const SPOILS = [
    ['its magic number changed', (text) => `AAAAAA${text.slice(6)}`, /^CompileError: /],
    ['a character that is not base64', (text) => `*${text.slice(1)}`, /^CompileError: /],
    [
        // It compiles, but asks for an object that the loader does not give.
        'an import that is not given',
        (text) => {
            const bytes = Buffer.from(text, 'base64');
            const [name, length] = firstImportModuleName(bytes);
            bytes.fill('~'.charCodeAt(0), name, name + length);
            return bytes.toString('base64');
        },
        /^(TypeError|LinkError): /
    ],
];

// The page with a spoilt module, opened by body(url) from a folder of its own.
async function withSpoiltCore(spoil, body) {
    const original = fs.readFileSync(PAGE, 'utf8');
    const spoilt = original.replace(MODULE_PATTERN, (_, start, text) => start + spoil(text));
    assert.notEqual(spoilt, original);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-spoilt-'));
    try {
        fs.writeFileSync(path.join(folder, 'index.html'), spoilt);
        return await body(pathToFileURL(path.join(folder, 'index.html')).href);
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

check('a core that cannot load says so', [], async () => {
    for (const [name, spoil, reasonPattern] of SPOILS) {
        await withSpoiltCore(spoil, async (url) => {
            // The start ends and says so in place.
            await page.browser.navigate(url);
            assert.equal(await page.browser.waitFor('document.documentElement.dataset.ready'), 'failed');
            const [texts, reason] = await cannotRunNotice(page);
            assert.ok(texts.includes('A számolómag nem töltődött be.'), JSON.stringify(texts));
            assert.match(reason, reasonPattern, name);
            await page.press('Enter');
            assert.equal(await page.js('document.querySelectorAll("input, button, dialog").length'), 0);
        });
    }
});

check(
    'a core that cannot load draws no window first', ['preload'],
    () => withOtherBrowser({}, async (other) => {
        await other.browser.preload(FRAMES);
        for (const [name, spoil] of SPOILS) {
            const frames = await withSpoiltCore(spoil, async (url) => {
                await other.browser.navigate(url);
                assert.equal(await other.browser.waitFor('document.documentElement.dataset.ready'), 'failed');
                await other.browser.waitFor('frames_.length >= 5');
                return other.js('frames_');
            });
            assert.deepEqual(frames.filter(([field]) => field), [], `${name}: no frame draws a field`);
            assert.ok(frames.some(([, notice]) => notice), `${name}: the notice is drawn`);
        }
    }));

check(
    'a browser without the core\'s features says so at once, drawing no window first', ['start-settings'], async () => {
        // Chromium without WebAssembly (as a policy or a hardened mode turns it off), or without its
        // exception instructions; Firefox without WebAssembly. A browser with WebAssembly turned off
        // is told so first: it may be the newest, and the versions alone would tell it to update.
        const turnedOff = 'Ebben a böngészőben a WebAssembly ki van kapcsolva vagy nem engedélyezett (egy ' +
            'beállítás vagy egy házirend tiltja), pedig a számolómag WebAssemblyben fut.';
        const tooOld = 'Ez a böngésző nem futtatja a számolómagot: a WebAssemblyt a kivételeivel együtt.';
        const cases = {
            chromium: [
                [{args: ['--js-flags=--jitless']}, 'ReferenceError', turnedOff],
                [{args: ['--js-flags=--no-wasm-legacy-eh']}, 'CompileError', tooOld]
            ],
            firefox: [[{prefs: {'javascript.options.wasm': false}}, 'ReferenceError', turnedOff]],
        };
        for (const [settings, error, why] of cases[suite.engine]) {
            const [texts, reason, frames] = await withOtherBrowser({settings}, async (other) => {
                await other.browser.preload(FRAMES);
                await other.browser.navigate(PAGE_URL);
                assert.equal(await other.browser.waitFor('document.documentElement.dataset.ready'), 'unsupported');
                await other.browser.waitFor('frames_.length >= 5');
                return [...await cannotRunNotice(other), await other.js('frames_')];
            });
            // The heading, why, and only then the versions that run the page.
            assert.deepEqual(texts.slice(0, 2), ['A Kalvadur itt nem tud számolni', why]);
            assert.ok(texts[2].includes('Firefox 102') && texts[2].includes('Safari 16'), JSON.stringify(texts));
            // The engine's own reason, once.
            assert.match(reason, new RegExp(`^${error}: `));
            assert.deepEqual(frames.filter(([field]) => field), [], 'no frame draws a field');
            assert.ok(frames.some(([, notice]) => notice), 'the notice is drawn');
        }
    });

check('the page works alone from the disk', [], async () => {
    // index.html copied without its icons, manifest and worker.
    const alone = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-alone-'));
    try {
        fs.copyFileSync(PAGE, path.join(alone, 'index.html'));
        await page.load(pathToFileURL(path.join(alone, 'index.html')).href);
        await page.press('Enter');
        assert.equal(await page.value('tav'), STARTUP_RESULT);
        assert.equal(await page.js('navigator.serviceWorker ? navigator.serviceWorker.controller : null'), null);
    } finally {
        fs.rmSync(alone, {recursive: true, force: true});
    }
});

suite.done();

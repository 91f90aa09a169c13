// SPDX-License-Identifier: MIT
// The calculator window's behaviour: its keyboard, the computation behind
// "OK" in the WebAssembly core (core.js), and the failure box.
(function() {
'use strict';

// The core was started in the page's head (core_start.js): the promise
// window.kalvadurCore has settled before this script runs.
const browserCannot = window.kalvadurCannot;

const byId = (id) => document.getElementById(id);
const form = byId('Form1');
const bore = byId('loket');
const stroke = byId('hajt');
const cylinders = byId('szog');
const result = byId('tav');
const okButton = byId('Button1');
const tabOrder = [bore, stroke, cylinders, result, okButton];
const edits = [bore, stroke, cylinders, result];
const resultNews = byId('resultNews');
const failureBox = byId('failureBox');
const failureMessage = byId('failureMessage');
const failureOk = byId('failureOk');

// The decimal symbol of the browser's default number format, read again
// whenever the user may have changed it. The core takes its first
// character as the separator. It is read when a computation needs it: the
// browser's first number format costs a phone tens of milliseconds, which
// the page's start need not wait for.
let decimalSymbol = null;
function currentDecimalSymbol() {
    if (decimalSymbol === null) {
        const decimal = new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === 'decimal');
        decimalSymbol = decimal ? decimal.value : '';
    }
    return decimalSymbol;
}
const settingsMayHaveChanged = () => {
    decimalSymbol = null;
};
window.addEventListener('focus', settingsMayHaveChanged);
window.addEventListener('languagechange', settingsMayHaveChanged);

// One computation in the core. Texts go in as UTF-8 with their lengths,
// written straight into one buffer of the core's memory that is kept for
// the next computation; the text left behind is the result or the failure
// box's message.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
let buffer = 0;
let bufferSize = 0;
function calculate(core, texts) {
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    const needed = texts.reduce((sum, text) => sum + 3 * text.length, 0);
    if (needed > bufferSize) {
        core._free(buffer);
        bufferSize = Math.max(needed, 256);
        buffer = core._malloc(bufferSize);
    }
    const args = [];
    let at = buffer;
    for (const text of texts) {
        const {written} = encoder.encodeInto(text, core.HEAPU8.subarray(at, buffer + bufferSize));
        args.push(at, written);
        at += written;
    }
    const failed = core._kalvadur_calculate(...args) !== 0;
    const text = core._kalvadur_text();
    const bytes = core.HEAPU8.subarray(text, text + core._kalvadur_text_length());
    // A message that quotes an entry comes in three parts: the entry between the rest.
    const quoted = core._kalvadur_quoted_length();
    if (!quoted) return {failed, text: decoder.decode(bytes), parts: []};
    const start = core._kalvadur_quoted_start();
    const parts = [bytes.subarray(0, start), bytes.subarray(start, start + quoted), bytes.subarray(start + quoted)].map(
        (part) => decoder.decode(part));
    return {failed, text: parts.join(''), parts};
}

// A long quoted entry (a pasted megabyte) is shown as the desktop's box
// shows it: its first and last thousand characters around a line with an
// ellipsis, so that the box comes up and goes at once.
const SHOWN_CHARACTERS = 2000;
function shownPartOf(entry) {
    if (entry.length <= SHOWN_CHARACTERS) return entry;
    // A cut never splits a surrogate pair.
    const cut = (at) => (/[\uDC00-\uDFFF]/.test(entry[at]) ? at - 1 : at);
    const half = SHOWN_CHARACTERS / 2;
    return `${entry.slice(0, cut(half))}\n\u2026\n${entry.slice(cut(entry.length - half))}`;
}

let core = null;
// Ready, or the notice in place of the window, before the window is first drawn.
function finishStart() {
    window.kalvadurCore.then(
        (loaded) => {
            core = loaded;
            focusAtStart();
            window.kalvadurReadyAt = performance.now();
            document.documentElement.dataset.ready = 'true';
            keepForOffline();
        },
        (error) => {
            cannotRun(error);
            document.documentElement.dataset.ready = browserCannot ? 'unsupported' : 'failed';
        });
}

// Where WebAssembly is missing altogether, a current browser has it turned
// off (a setting, a policy, a hardened mode): updating would not help.
function whyCannotRun() {
    if (!browserCannot) return 'A számolómag nem töltődött be.';
    if (typeof WebAssembly === 'undefined')
        return 'Ebben a böngészőben a WebAssembly ki van kapcsolva vagy nem engedélyezett (egy beállítás vagy ' +
            'egy házirend tiltja), pedig a számolómag WebAssemblyben fut.';
    return 'Ez a böngésző nem futtatja a számolómagot: a WebAssemblyt a kivételeivel együtt.';
}

// Without its core the page says so in place of the window, so that nothing
// is left that looks as if it could compute; the browser's own reason,
// in English, goes beneath.
let coreFailed = false;
function cannotRun(error) {
    byId('cannotRunWhy').textContent = whyCannotRun();
    // The browser's own reason, once: not wrapped in the rejection that carried it.
    byId('cannotRunReason').textContent = browserCannot || String(error);
    coreFailed = true;
    form.remove();
    failureBox.remove();
    byId('cannotRun').hidden = false;
}

// Served over http(s), the page installs a service worker that keeps it for
// use offline, once it is ready so as not to compete with its start; opened
// from the disk it works alone and installs none.
function keepForOffline() {
    // The address first: from the disk the browser need not set up its
    // service worker interface (a millisecond of the start) only to be told no.
    if (!(location.protocol.startsWith('http') && 'serviceWorker' in navigator)) return;
    // Its registration is a long task of its own on a phone: it waits until the
    // page has loaded and the browser is idle.
    const register = () => navigator.serviceWorker.register('service-worker.js').catch(() => {});
    const whenIdle = () =>
        (window.requestIdleCallback ? requestIdleCallback(register, {timeout: 2000}) : setTimeout(register));
    if (document.readyState === 'complete')
        whenIdle();
    else
        window.addEventListener('load', whenIdle, {once: true});
}

// On a phone the on-screen keyboard hides the lower part of the page: the
// result is brought into what it leaves visible.
function bringIntoView(element) {
    const view = window.visualViewport;
    const top = view ? view.offsetTop : 0;
    const height = view ? view.height : window.innerHeight;
    const box = element.getBoundingClientRect();
    if (box.top < top || box.bottom > top + height) element.scrollIntoView({block: 'nearest'});
}

// The result field shows the beginning of its text, however long.
function showResult(text) {
    result.value = text;
    result.setSelectionRange(0, 0);
    result.scrollLeft = 0;
    bringIntoView(result);
    // Screen readers hear each result, the same one again too. The unit is
    // said as a word: a reader may spell "cm3" out as "cm 3".
    resultNews.textContent = '';
    setTimeout(() => {
        resultNews.textContent = `Hengertérfogat: ${text} köbcentiméter`;
    }, 50);
}

function button1Click() {
    const outcome = calculate(core, [bore.value, stroke.value, cylinders.value, currentDecimalSymbol()]);
    if (outcome.failed)
        showFailure(outcome, document.activeElement);
    else
        showResult(outcome.text);
}
okButton.addEventListener('click', button1Click);

// The failure box is modal; when it closes, the control that had the
// focus gets it back. The message is English text; an entry that it quotes
// is set apart, so that its own writing direction stays inside the quotes.
//
// Where the browser knows `inert`, the box opens as a dialog that is not
// modal, and the page makes the window behind it inert a moment after OK
// has taken the focus. showModal() takes the window out of the
// accessibility tree in the same instant as the focus moves, and Firefox
// tells a screen reader of the removal first: Orca finds its place gone,
// moves it silently to the top of the box, and when OK takes the focus
// there says only "OK push button", neither the caption nor the message.
// With the window still there when the focus leaves it, Orca meets the box
// as new and says its caption, its message and OK. Half a second later,
// when Orca has said them even on a busy machine, the window leaves the
// tree. Keys, clicks and taps behind the box are held off from the start
// by the page's own handlers (below and further on), so that half second
// is felt by nobody.
const pageMakesInert = 'inert' in HTMLElement.prototype;
const INERT_AFTER_MS = 500;
let focusedBeforeFailure = null;
function showFailure(outcome, focused) {
    if (outcome.parts.length) {
        const entry = document.createElement('bdi');
        entry.textContent = shownPartOf(outcome.parts[1]);
        failureMessage.replaceChildren(outcome.parts[0], entry, outcome.parts[2]);
    } else {
        failureMessage.textContent = outcome.text;
    }
    focusedBeforeFailure = focused;
    if (pageMakesInert)
        failureBox.show();
    else
        failureBox.showModal();
    // OK takes the focus where it is: a box taller than the screen (a long
    // entry, a large zoom) opens at its caption and scrolls only when the
    // person scrolls it. WebKit still brings the button that the box gave
    // the focus to into view, a moment later; before the box is first drawn
    // nobody can have scrolled it, so it is put back at its start then.
    failureOk.focus({preventScroll: true});
    failureBox.scrollTop = 0;
    requestAnimationFrame(() => {
        failureBox.scrollTop = 0;
    });
    if (pageMakesInert) {
        setTimeout(() => {
            form.inert = failureBox.open;
        }, INERT_AFTER_MS);
    }
}
// The focus goes back in the same task as the box closes, with no moment
// between on the page itself: the box's own close event comes a task
// later, and Orca has been heard to say the field then without its name.
function closeFailure() {
    failureBox.close();
    form.inert = false;
    const focused = focusedBeforeFailure;
    focusedBeforeFailure = null;
    if (focused instanceof HTMLElement && form.contains(focused)) focused.focus();
}
failureOk.addEventListener('click', closeFailure);
// Clicks elsewhere, on the box or on the windows behind it, leave the focus
// on OK, and so do Tab and Shift+Tab: the box's one control keeps it.
failureBox.addEventListener('mousedown', (event) => {
    if (event.target !== failureOk) event.preventDefault();
});
// A click behind the box neither computes nor puts the focus in a field
// through its caption, before the window is inert as after.
document.addEventListener('click', (event) => {
    if (failureBox.open && !failureBox.contains(event.target)) {
        event.preventDefault();
        event.stopPropagation();
    }
}, true);
// The key pressed. WebKitGTK names Shift+Tab "Unidentified" (X's ISO_Left_Tab),
// though its code is still Tab.
const keyOf = (event) => (event.key === 'Unidentified' && event.code === 'Tab' ? 'Tab' : event.key);

failureBox.addEventListener('keydown', (event) => {
    if (keyOf(event) === 'Tab') {
        event.preventDefault();
        failureOk.focus({preventScroll: true});
    } else if (event.key === 'Escape') {
        // As a modal dialog closes by itself.
        event.preventDefault();
        closeFailure();
    }
});

// An edit entered other than by a click has its whole text selected.
let pointerFocus = false;
// The kind of pointer that pressed last: a mouse, a finger or a pen.
let pointerType = 'mouse';
document.addEventListener('pointerdown', (event) => {
    pointerType = event.pointerType;
}, true);
document.addEventListener('mousedown', (event) => {
    // While the box is open, nothing behind it takes the focus: a click or a
    // tap there (on the inert window it reaches the page itself) leaves it on OK.
    if (failureBox.open) {
        if (!failureBox.contains(event.target)) event.preventDefault();
        return;
    }
    // A caption is its field's label: its click puts the focus in the field,
    // which is entered as by the keyboard, its whole text selected.
    if (event.target instanceof HTMLLabelElement) {
        event.preventDefault();
        return;
    }
    // A click beside the controls, on the window or on the desktop behind
    // it, leaves the focus where it is, so that Enter still computes. A
    // finger's tap there lets the focus go, and the on-screen keyboard with it.
    if (!tabOrder.includes(event.target) && pointerType !== 'touch' && pointerType !== 'pen') event.preventDefault();
    pointerFocus = true;
    setTimeout(() => {
        pointerFocus = false;
    });
}, true);
for (const edit of edits) {
    edit.addEventListener('focus', () => {
        if (!pointerFocus) edit.select();
    });
}

// The control that had the focus last, for keys that arrive while nothing
// has it (the focus can still be lost, e.g. to a tap that a phone's
// keyboard closes with).
let lastControl = bore;
form.addEventListener('focusin', (event) => {
    if (tabOrder.includes(event.target)) lastControl = event.target;
});

// A pasted text with line breaks: its first line, as a line edit takes it.
// A line break is any of Unicode's mandatory ones, as in the desktop window.
for (const edit of edits) {
    edit.addEventListener('paste', (event) => {
        const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
        const firstLine = text.split(/[\n\v\f\r\u0085\u2028\u2029]/, 1)[0];
        if (firstLine === text) return;
        event.preventDefault();
        // As typed: undoable, and announced to the field's listeners.
        if (!document.execCommand('insertText', false, firstLine))
            edit.setRangeText(firstLine, edit.selectionStart, edit.selectionEnd, 'end');
    });
}

function moveFocus(from, step) {
    const count = tabOrder.length;
    tabOrder[(tabOrder.indexOf(from) + step + count) % count].focus();
}

// Up and Down in an edit move the caret one character, as Left and Right
// do; Shift extends the selection.
function stepCaret(edit, forward, extend) {
    const backward = edit.selectionDirection === 'backward';
    let caret = backward ? edit.selectionStart : edit.selectionEnd;
    let anchor = backward ? edit.selectionEnd : edit.selectionStart;
    const text = edit.value;
    const pair = (at) => /[\uD800-\uDBFF]/.test(text[at] || '') && /[\uDC00-\uDFFF]/.test(text[at + 1] || '');
    if (forward && caret < text.length) caret += pair(caret) ? 2 : 1;
    if (!forward && caret > 0) caret -= caret > 1 && pair(caret - 2) ? 2 : 1;
    if (!extend) anchor = caret;
    edit.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret), caret < anchor ? 'backward' : 'forward');
}

// The keys the window handles before the focused control sees them. With
// the focus nowhere (on the page itself), they act on the last control.
document.addEventListener('keydown', (event) => {
    if (event.isComposing || failureBox.open || coreFailed) return;
    let control = event.target;
    const key = keyOf(event);
    const {shiftKey: shift, ctrlKey: ctrl, altKey: alt} = event;
    if (control === document.body || control === document.documentElement) {
        if (key === 'Tab' && !ctrl && !alt) {
            // Into the page again: its first control, or with Shift its last.
            event.preventDefault();
            tabOrder.at(shift ? -1 : 0).focus();
            return;
        }
        if (key !== 'Enter') return;
        control = lastControl;
        control.focus();
    }
    if (!tabOrder.includes(control)) return;
    if (key === 'Enter') {
        // Taken with a modifier too, so that the focused button does not click.
        event.preventDefault();
        if (!shift && !ctrl && !alt) okButton.click();
        return;
    }
    if (alt) return;
    if (key === 'Escape') {
        event.preventDefault();
    } else if (key === 'Tab') {
        if (ctrl) return;
        // Tab after the last control, or Shift+Tab before the first, is the
        // browser's own, as on any page: the controls are in the window's
        // order in the page too, so its move leaves them (or, in a browser
        // that wraps round, comes back at the other end).
        if (control === tabOrder.at(shift ? 0 : -1)) return;
        event.preventDefault();
        moveFocus(control, shift ? -1 : 1);
    } else if (key.startsWith('Arrow')) {
        const forward = key === 'ArrowRight' || key === 'ArrowDown';
        if (control === okButton) {
            event.preventDefault();
            moveFocus(control, forward ? 1 : -1);
        } else if (key === 'ArrowUp' || key === 'ArrowDown') {
            event.preventDefault();
            stepCaret(control, forward, shift);
        }
    }
}, true);


// The reader's own text spacing (wider letters and words) can make a caption
// reach its field: the fields then move right until each caption ends a
// little before its field. A reader's minimum font size can make the credit
// line run past the window's right: it then moves left, as far as the
// window's left, and the window widens by what is still missing.
const GAP = 2;
const CREDIT_LEFT = 128;
const credit = byId('Label1');
const captionsBeforeFields =
    [[byId('Label3'), bore], [byId('Label2'), stroke], [byId('Label4'), cylinders], [byId('Label5'), result]];
function makeRoom() {
    const style = getComputedStyle(form);
    const room = parseFloat(style.getPropertyValue('--caption-room')) || 0;
    const shift = parseFloat(style.getPropertyValue('--credit-shift')) || 0;
    // Only the window at its place has its captions beside the fields (a phone's are above them).
    let [neededRoom, neededShift] = [0, 0];
    if (style.position === 'absolute') {
        const inside = form.getBoundingClientRect().left + form.clientLeft;
        const captionsRoom = Math.max(
            0,
            ...captionsBeforeFields.map(
                ([caption, field]) =>
                    caption.getBoundingClientRect().right + GAP - (field.getBoundingClientRect().left - room)));
        // How far the credit line, at its place, reaches past the window widened for the captions.
        const past =
            credit.getBoundingClientRect().right - inside + shift + GAP - (form.clientWidth - room + captionsRoom);
        neededShift = Math.min(Math.max(0, past), CREDIT_LEFT - GAP);
        neededRoom = captionsRoom + Math.max(0, past - neededShift);
    }
    if (Math.abs(neededRoom - room) > 0.5) form.style.setProperty('--caption-room', `${Math.ceil(neededRoom)}px`);
    if (Math.abs(neededShift - shift) > 0.5) form.style.setProperty('--credit-shift', `${Math.ceil(neededShift)}px`);
}
if (window.ResizeObserver) {
    const watcher = new ResizeObserver(makeRoom);
    for (const label of [credit, ...captionsBeforeFields.map(([caption]) => caption)]) watcher.observe(label);
}

// At start the focus is in the bore field, its text selected, but not where
// the user has already put it.
function focusAtStart() {
    if (document.activeElement !== document.body) return;
    bore.focus();
    bore.select();
}
finishStart();
})();

// SPDX-License-Identifier: MIT
// The calculator window's behaviour: its keyboard, the computation behind
// "OK" in the WebAssembly core (core.js), and the failure box.
(function() {
'use strict';

const byId = (id) => document.getElementById(id);
const form = byId('Form1');
const bore = byId('loket');
const stroke = byId('hajt');
const cylinders = byId('szog');
const result = byId('tav');
const okButton = byId('Button1');
const tabOrder = [bore, stroke, cylinders, result, okButton];
const edits = [bore, stroke, cylinders, result];
const failureBox = byId('failureBox');
const failureMessage = byId('failureMessage');
const failureOk = byId('failureOk');

// The decimal symbol of the browser's default number format, read again
// whenever the user may have changed it. The core takes its first
// character as the separator.
let decimalSymbol = '.';
function readDecimalSymbol() {
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === 'decimal');
    decimalSymbol = decimal ? decimal.value : '';
}
readDecimalSymbol();
window.addEventListener('focus', readDecimalSymbol);
window.addEventListener('languagechange', readDecimalSymbol);

// One computation in the core. Texts go in as UTF-8 with their lengths;
// the text left behind is the result or the failure box's message.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
function calculate(core, texts) {
    const encoded = texts.map((text) => encoder.encode(text));
    const size = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
    const memory = core._malloc(Math.max(size, 1));
    try {
        const args = [];
        let at = memory;
        for (const bytes of encoded) {
            core.HEAPU8.set(bytes, at);
            args.push(at, bytes.length);
            at += bytes.length;
        }
        const failed = core._kalvadur_calculate(...args) !== 0;
        const text = core._kalvadur_text();
        return {failed, text: decoder.decode(core.HEAPU8.subarray(text, text + core._kalvadur_text_length()))};
    } finally {
        core._free(memory);
    }
}

let core = null;
const coreReady = createKalvadurCore().then((loaded) => {
    core = loaded;
    return loaded;
});

function button1Click() {
    const focused = document.activeElement;
    const run = (loaded) => {
        const outcome = calculate(loaded, [bore.value, stroke.value, cylinders.value, decimalSymbol]);
        if (outcome.failed)
            showFailure(outcome.text, focused);
        else
            result.value = outcome.text;
    };
    if (core)
        run(core);
    else
        coreReady.then(run, (error) => showFailure(String(error), focused));
}
okButton.addEventListener('click', button1Click);

// The failure box is modal; when it closes, the control that had the
// focus gets it back.
function showFailure(message, focused) {
    failureMessage.textContent = message;
    failureBox.addEventListener('close', () => {
        if (focused instanceof HTMLElement && form.contains(focused)) focused.focus();
    }, {once: true});
    failureBox.showModal();
    failureOk.focus();
}
failureOk.addEventListener('click', () => failureBox.close());
// Clicks elsewhere, on the box or on the windows behind it, leave the focus on OK.
failureBox.addEventListener('mousedown', (event) => {
    if (event.target !== failureOk) event.preventDefault();
});

// An edit entered other than by a click has its whole text selected.
let pointerFocus = false;
form.addEventListener('mousedown', (event) => {
    // A click beside the controls leaves the focus where it is.
    if (!tabOrder.includes(event.target)) event.preventDefault();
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

// The keys the window handles before the focused control sees them.
form.addEventListener('keydown', (event) => {
    const control = event.target;
    if (!tabOrder.includes(control) || event.isComposing) return;
    const {key, shiftKey: shift, ctrlKey: ctrl, altKey: alt} = event;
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

// At start the focus is in the bore field, its text selected.
bore.focus();
bore.select();
coreReady.then(
    () => {
        window.kalvadurReadyAt = performance.now();
        document.documentElement.dataset.ready = 'true';
    },
    () => {
        document.documentElement.dataset.ready = 'failed';
    });
})();

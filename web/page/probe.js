// SPDX-License-Identifier: MIT
// Whether the core can run here, found before the page's body is drawn, so
// that where it cannot the notice is the first thing drawn and the window
// never is: the stylesheet hides the window under the class "no-core".
// - The browser: WebAssembly, with the exception instructions that the core's
//   failures are made of. A module of one function with a try and a
//   catch_all is validated for it; the browser's own error is the reason
//   when it cannot (kalvadurCannot, null when it can).
// - The module that the page carries in base64 (kalvadurModule, its bytes,
//   which calculator.js compiles): a damaged one fails validation, and its
//   compilation gives the reason later.
'use strict';

window.kalvadurCannot = (() => {
    const tryCatchAll = [
        0, 0x61, 0x73, 0x6d, 1,    0, 0, 0, 1, 4,    1,    0x60, 0,    0,
        3, 2,    1,    0,    0x0a, 8, 1, 6, 0, 0x06, 0x40, 0x19, 0x0b, 0x0b
    ];
    try {
        // Validating compiles no code; only a module that fails is compiled, for the reason.
        const probe = new Uint8Array(tryCatchAll);
        if (WebAssembly.validate(probe)) return null;
        new WebAssembly.Module(probe);
        return 'CompileError: WebAssembly exceptions are not supported';
    } catch (error) {
        return String(error);
    }
})();

window.kalvadurModule = (() => {
    if (window.kalvadurCannot) return null;
    const text = document.getElementById('coreBinary').textContent.trim();
    try {
        // The browser's own decoder where it has one: a decoding loop in script
        // costs a phone milliseconds of the start.
        if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
        const bytes = atob(text);
        const decoded = new Uint8Array(bytes.length);
        for (let i = 0; i < bytes.length; ++i) decoded[i] = bytes.charCodeAt(i);
        return decoded;
    } catch (error) {
        return new Uint8Array(0);  // not base64: no module, which fails as a damaged one does
    }
})();
if (window.kalvadurCannot || !WebAssembly.validate(window.kalvadurModule))
    document.documentElement.classList.add('no-core');

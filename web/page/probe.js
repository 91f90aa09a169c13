// SPDX-License-Identifier: MIT
// Whether this browser can run the core at all: WebAssembly, with the
// exception instructions that the core's failures are made of. It runs
// before the page's body is drawn, so that a browser that cannot run the
// core shows its notice first and never the window: the stylesheet hides
// the window under the class "no-core". A module of one function with a try
// and a catch_all is validated for it; the browser's own error is the
// reason when it cannot (kalvadurCannot, null when it can).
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
if (window.kalvadurCannot) document.documentElement.classList.add('no-core');

// SPDX-License-Identifier: MIT
// Starts the core in the page's head, after the loader (core.js) and before
// the body is drawn, so that the window is ready when it first appears and,
// where the core cannot run, the notice is the first thing drawn and the
// window never is (the stylesheet hides it under the class "no-core").
// - kalvadurCannot: null where the browser runs WebAssembly with the
//   exception instructions that the core's failures are made of, else the
//   browser's own error. A module of one function with a try and a catch_all
//   is validated for it.
// - kalvadurCore: a promise of the started core, or of the reason it did not
//   start (a damaged module: the engine's compile or link error).
// The module is small, so it is compiled and instantiated here at once:
// work left for after the window is drawn would hold up a phone's first keys.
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

// The module's bytes, carried in the page in base64; text that is not base64
// gives no bytes, which fail to compile as a damaged module does.
function coreModuleBytes() {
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
        return new Uint8Array(0);
    }
}

window.kalvadurCore = (() => {
    if (window.kalvadurCannot) return Promise.reject(new Error(window.kalvadurCannot));
    try {
        const module = new WebAssembly.Module(coreModuleBytes());
        // The loader takes the instance from this hook, at once; a module that
        // does not instantiate fails here, not in the loader, which would only log it.
        let failure = null;
        const started = createKalvadurCore({
            instantiateWasm(imports, receive) {
                try {
                    const instance = new WebAssembly.Instance(module, imports);
                    receive(instance, module);
                    return instance.exports;
                } catch (error) {
                    failure = error;
                    return {};
                }
            }
        });
        if (failure) throw failure;
        return started;
    } catch (error) {
        return Promise.reject(error);
    }
})();
window.kalvadurCore.catch(() => document.documentElement.classList.add('no-core'));

// SPDX-License-Identifier: MIT
// Writes the page as one file: the stylesheet, the scripts and the WebAssembly
// module that index.html links go inside it, so that it loads with one read,
// from a server or from a file:// URL alike. Its Content-Security-Policy lets
// in exactly those inline scripts, by their SHA-256 hashes, and styles (a
// reader's own too: docs/web.md says why); the module is base64 in a data
// block, which runs no code.
//   node inline_page.js index.html OUTPUT a/calculator.css b/core.wasm b/core.js ...
// Each linked file is found in the page by its name.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [pagePath, outputPath, ...files] = process.argv.slice(2);
let page = fs.readFileSync(pagePath, 'utf8');
const scriptHashes = [];
const fail = (message) => {
    console.error(`inline_page.js: ${message}`);
    process.exit(1);
};

for (const file of files) {
    const name = path.basename(file);
    let link;
    let inline;
    if (name.endsWith('.wasm')) {
        // The module in base64, in a data block that the browser never runs: the page's script compiles it.
        link = `<script id="coreBinary" type="application/wasm" src="${name}"></script>`;
        inline = `<script id="coreBinary" type="application/wasm">${fs.readFileSync(file).toString('base64')}</script>`;
    } else {
        const body = `\n${fs.readFileSync(file, 'utf8')}`;
        if (name.endsWith('.css')) {
            link = `<link rel="stylesheet" href="${name}">`;
            inline = `<style>${body}</style>`;
        } else {
            if (body.includes('</script')) fail(`${name} holds "</script" and cannot go inside the page`);
            link = `<script src="${name}"></script>`;
            inline = `<script>${body}</script>`;
            scriptHashes.push(`'sha256-${crypto.createHash('sha256').update(body).digest('base64')}'`);
        }
    }
    if (!page.includes(link)) fail(`the page does not link ${name} as ${link}`);
    // A function, so that "$" in the inlined text is taken as it is.
    page = page.replace(link, () => inline);
}

// Nothing from the network: the page's own scripts, styles, the core
// compiled from the page's own bytes, and from the page's own address its
// icons, its manifest and its service worker. A style can load nothing, so
// it cannot carry the entries anywhere.
const policy = [
    `default-src 'none'`, `script-src ${scriptHashes.join(' ')} 'wasm-unsafe-eval'`, `style-src 'unsafe-inline'`,
    `img-src 'self'`, `manifest-src 'self'`, `worker-src 'self'`, `base-uri 'none'`, `form-action 'none'`
].join('; ');
fs.writeFileSync(outputPath, page.replace('@CONTENT_SECURITY_POLICY@', policy));

// SPDX-License-Identifier: MIT
// The oldest browser versions that can run the page, from @mdn/browser-compat-data
// (pinned in web/tests): for each browser, the latest first version among the
// features the page cannot do without, and which feature sets it. README's
// browser minimum is this script's output.
//   node web/tools/browser_minimum.js
'use strict';

const path = require('node:path');
const {createRequire} = require('node:module');

const testsRequire = createRequire(path.join(__dirname, '..', 'tests', 'package.json'));
const data = testsRequire('@mdn/browser-compat-data');

// What the page relies on, and what for.
const FEATURES = {
    'webassembly.exception-handling': "the core's failures (WebAssembly exceptions)",
    'webassembly.api.compile_static': 'compiling the core from the bytes the page carries',
    'http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval': "the page's policy letting in its WebAssembly",
    'api.HTMLDialogElement.showModal': 'the failure box',
    'api.TextEncoder.encodeInto': "the entries written into the core's memory",
    'html.elements.bdi': 'the quoted entry set apart in the failure box',
    'css.properties.grid-template-columns': "the window's layout",
    'css.properties.inset': "the controls' places",
    'css.properties.gap': 'the phone column',
    'css.types.min': 'the phone column',
    'css.at-rules.media.prefers-color-scheme': 'the dark colour scheme',
};
const BROWSERS = ['chrome', 'edge', 'firefox', 'safari', 'safari_ios', 'chrome_android', 'firefox_android'];

// The first version of a support statement that needs no flag, prefix or other name.
function firstVersion(statement) {
    const statements = Array.isArray(statement) ? statement : [statement];
    const plain = statements.filter((s) => s && !s.flags && !s.prefix && !s.alternative_name && !s.partial_implementation);
    const versions = plain.map((s) => s.version_added).filter((v) => typeof v === 'string');
    if (!versions.length) return null;
    return versions.map((v) => v.replace(/^≤/, '')).sort(compare)[0];
}

function compare(a, b) {
    const pa = a.split('.').map(Number);
    const pb = b.split('.').map(Number);
    for (let i = 0; i < Math.max(pa.length, pb.length); ++i) {
        const d = (pa[i] || 0) - (pb[i] || 0);
        if (d) return d;
    }
    return 0;
}

function support(feature) {
    const compat = feature.split('.').reduce((node, key) => node && node[key], data);
    if (!compat || !compat.__compat) throw new Error(`@mdn/browser-compat-data has no ${feature}`);
    return compat.__compat.support;
}

console.log(`@mdn/browser-compat-data ${data.__meta.version}`);
for (const browser of BROWSERS) {
    let minimum = null;
    let setBy = null;
    for (const feature of Object.keys(FEATURES)) {
        const version = firstVersion(support(feature)[browser]);
        if (version === null) {
            minimum = 'none';
            setBy = feature;
            break;
        }
        if (minimum === null || compare(version, minimum) > 0) {
            minimum = version;
            setBy = feature;
        }
    }
    console.log(`${data.browsers[browser].name} ${minimum}: ${setBy} (${FEATURES[setBy]})`);
}

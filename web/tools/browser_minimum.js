// SPDX-License-Identifier: MIT
// The oldest browser versions that can run the page, from @mdn/browser-compat-data
// (pinned in web/tests): for each browser, the latest first version among the
// features the page cannot do without, and which feature sets it. README's
// browser minimum is this script's output; with --check, it checks that the
// texts which name the minimum (README, the page's notice) name these
// versions, for Chrome, Edge, Firefox and Safari (macOS and iOS alike).
//   node web/tools/browser_minimum.js [--check FILE...]
'use strict';

const fs = require('node:fs');

const path = require('node:path');
const {createRequire} = require('node:module');

const testsRequire = createRequire(path.join(__dirname, '..', 'tests', 'package.json'));
let data;
try {
    data = testsRequire('@mdn/browser-compat-data');
} catch {
    console.log('SKIPPED: @mdn/browser-compat-data is not installed (scripts/install-deps.sh web installs it)');
    process.exit(77);
}

// What the page relies on, and what for.
const FEATURES = {
    'webassembly.exception-handling': 'the core\'s failures (WebAssembly exceptions)',
    'webassembly.api.compile_static': 'compiling the core from the bytes the page carries',
    'http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval': 'the page\'s policy letting in its WebAssembly',
    'api.HTMLDialogElement.showModal': 'the failure box',
    'api.TextEncoder.encodeInto': 'the entries written into the core\'s memory',
    'html.elements.bdi': 'the quoted entry set apart in the failure box',
    'css.properties.grid-template-columns': 'the window\'s layout',
    'css.properties.inset': 'the controls\' places',
    'css.properties.gap': 'the phone column',
    'css.types.min': 'the phone column',
    'css.types.clamp': 'the window moved left for a reader\'s text spacing',
    'javascript.builtins.Array.at': 'Tab and Shift+Tab at the ends of the window\'s order',
    'css.at-rules.media.prefers-color-scheme': 'the dark colour scheme',
};
const BROWSERS = ['chrome', 'edge', 'firefox', 'safari', 'safari_ios', 'chrome_android', 'firefox_android'];

// The first version of a support statement that needs no flag, prefix or other name.
function firstVersion(statement) {
    const statements = Array.isArray(statement) ? statement : [statement];
    const plain =
        statements.filter((s) => s && !s.flags && !s.prefix && !s.alternative_name && !s.partial_implementation);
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

// {browser: [its minimum version, the feature that sets it]}
function minimums() {
    const found = {};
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
        found[browser] = [minimum, setBy];
    }
    return found;
}

// The versions that a text names after each browser's name, where it first names it.
const NAMED = {
    chrome: 'Chrome',
    edge: 'Edge',
    firefox: 'Firefox',
    safari: 'Safari',
    safari_ios: 'Safari'
};
function check(files, found) {
    let wrong = 0;
    for (const file of files) {
        const text = fs.readFileSync(file, 'utf8');
        for (const [browser, name] of Object.entries(NAMED)) {
            const named = text.match(new RegExp(`${name}\\D*?(\\d+(?:\\.\\d+)?)`));
            const expected = found[browser][0];
            if (!named || named[1] !== expected) {
                console.log(`${file}: ${name} ${named ? named[1] : '(not named)'}, but the data says ${expected}`);
                ++wrong;
            }
        }
    }
    return wrong;
}

const found = minimums();
console.log(`@mdn/browser-compat-data ${data.__meta.version}`);
for (const [browser, [minimum, setBy]] of Object.entries(found))
    console.log(`${data.browsers[browser].name} ${minimum}: ${setBy} (${FEATURES[setBy]})`);
if (process.argv[2] === '--check') process.exitCode = check(process.argv.slice(3), found) ? 1 : 0;

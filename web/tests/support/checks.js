// SPDX-License-Identifier: MIT
// What the page's tests share: the built page's folder and the engine from
// the command line, checks that say what they need of an engine, and what
// axe-core finds and the contrast of every text in the page as it stands.
//
//   node web/tests/NAME.test.js PAGE_DIR ENGINE            the checks this engine runs
//   node web/tests/NAME.test.js PAGE_DIR ENGINE --not-run  the checks it cannot run, and why
//
// A missing engine exits 77 (skipped, or failed in CI); so does --not-run
// when there is any check that the engine cannot run, so that CTest shows it
// as skipped, never as passed.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const {ENGINES, LIMITS, missing} = require('./browsers');

// Installed by scripts/install-deps.sh (npm ci in web/tests), never by a test.
const AXE = 'axe-core/axe.min.js';

const SKIPPED = 77;

// The page's folder and the engine, from the command line; the checks
// declared with check() run or, with --not-run, are listed.
function engineSuite(usage, needs = 'index.html') {
    const [folderArgument, engine, mode] = process.argv.slice(2);
    if (!folderArgument || !ENGINES.includes(engine)) {
        console.error(usage);
        process.exit(2);
    }
    const folder = path.resolve(folderArgument);
    if (!fs.existsSync(path.join(folder, needs))) {
        console.error(`no ${needs} in ${folder}: build the page with make web`);
        process.exit(2);
    }
    const listing = mode === '--not-run';
    const notRun = [];
    const absent = missing(engine);
    if (absent && !listing) {
        console.log(`SKIPPED: ${engine} cannot run here, missing ${absent} (scripts/install-deps.sh web installs it)`);
        process.exit(SKIPPED);
    }
    return {
        folder,
        engine,
        // A check that needs features of its engine (LIMITS in browsers.js): where one is
        // missing, it is not run and --not-run lists it with the reason.
        check(name, features, body) {
            const reasons = features.map((feature) => (LIMITS[engine] || {})[feature]).filter(Boolean);
            if (reasons.length) {
                notRun.push(`${name}: ${reasons.join('; ')}`);
                if (!listing) test(name, {skip: reasons.join('; ')}, () => {});
            } else if (!listing) {
                test(name, body);
            }
        },
        // Hooks only where the checks run.
        hook(register, body) {
            if (!listing) register(body);
        },
        // After every check is declared: with --not-run, the list.
        done() {
            if (!listing) return;
            if (!notRun.length) {
                console.log(`${engine} runs every check of ${path.basename(process.argv[1])}`);
                process.exit(0);
            }
            console.log(`SKIPPED: ${engine} cannot run ${notRun.length} checks:\n  ${notRun.join('\n  ')}`);
            process.exit(SKIPPED);
        },
    };
}

// axe-core's violations in the page as it stands: [rule, impact, elements].
async function axeViolations(browser) {
    if (!await browser.evaluate('typeof axe === "object"'))
        await browser.run(fs.readFileSync(require.resolve(AXE), 'utf8'));
    return browser.evaluate(`axe.run(document, {resultTypes: ['violations']}).then((found) =>
        found.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target.join(' '))]))`);
}

// Each visible element that holds text of its own, with the contrast of its
// text colour against the first background behind it that is not
// transparent (WCAG 2 relative luminance).
const CONTRASTS = `(() => {
    const channel = (c) => (c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    const rgba = (text) => text.match(/[\\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    const background = (element) => {
        for (let e = element; e; e = e.parentElement) {
            const colour = rgba(getComputedStyle(e).backgroundColor);
            if (colour.length < 4 || colour[3] > 0) return colour;
        }
        return [255, 255, 255];
    };
    const texts = [...document.querySelectorAll('body *')].filter((e) => {
        const box = e.getBoundingClientRect();
        const own = e instanceof HTMLInputElement ? e.value :
            [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('').trim();
        return own && box.width > 1 && box.height > 1 && getComputedStyle(e).visibility !== 'hidden';
    });
    return texts.map((e) => {
        const [a, b] = [luminance(rgba(getComputedStyle(e).color)), luminance(background(e))];
        return [e.id || e.tagName, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
    });
})()`;

function textContrasts(browser) { return browser.evaluate(CONTRASTS); }

// An element's box in the viewport.
function box(browser, id) {
    return browser.evaluate(`(r => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
        height: r.height}))(document.getElementById(${JSON.stringify(id)}).getBoundingClientRect())`);
}

module.exports = {
    engineSuite,
    axeViolations,
    textContrasts,
    box
};

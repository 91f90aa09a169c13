// SPDX-License-Identifier: MIT
// Chromium or Firefox driven by puppeteer-core (pinned in web/tests), for
// the page's Python tests and tools: one browser with one page, commanded by
// JSON lines on standard input, each answered by one JSON line on standard
// output ({id, value} or {id, error}). Chromium speaks the DevTools protocol,
// Firefox WebDriver BiDi; puppeteer hides the difference.
//   node puppeteer_bridge.js chromium|firefox EXECUTABLE WIDTH HEIGHT [SETTINGS]
// SETTINGS, as JSON, are more command-line arguments for chromium ({"args": [...]})
// or more preferences for firefox ({"prefs": {...}}).
'use strict';

const path = require('node:path');
const readline = require('node:readline');
const {createRequire} = require('node:module');

// The tests' own node_modules, wherever this script is started from.
const testsRequire = createRequire(path.join(__dirname, '..', 'tests', 'package.json'));
const puppeteer = testsRequire('puppeteer-core');

const [engine, executablePath, width, height, settingsJson] = process.argv.slice(2);
const settings = JSON.parse(settingsJson || '{}');

async function launch() {
    if (engine === 'firefox') {
        return puppeteer.launch({
            browser: 'firefox',
            executablePath,
            headless: true,
            extraPrefsFirefox: {
                // The page's window has the focus, as the one a person looks at: without it headless
                // Firefox sends the page no focus events.
                'focusmanager.testmode': true,
                ...settings.prefs,
            },
        });
    }
    const args = [
        '--disable-gpu', '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-extensions', '--disable-dev-shm-usage',
        '--mute-audio'
    ];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    args.push(...(settings.args || []));
    return puppeteer.launch({executablePath, headless: true, args});
}

async function main() {
    const browser = await launch();
    // A page of our own: Firefox's first tab never gets the window's focus, nor its focus events.
    const page = await browser.newPage();
    await page.setViewport({width: Number(width), height: Number(height)});
    let session = null;
    let other = null;
    let requests = null;
    page.on('request', (request) => {
        if (requests) requests.push(request.url());
    });
    const withModifiers = async (modifiers, action) => {
        for (const key of modifiers) await page.keyboard.down(key);
        try {
            await action();
        } finally {
            for (const key of [...modifiers].reverse()) await page.keyboard.up(key);
        }
    };
    const commands = {
        navigate: ({url}) => page.goto(url, {waitUntil: 'load'}).then(() => null),
        evaluate: ({expression}) => page.evaluate(expression),
        preload: ({source}) => page.evaluateOnNewDocument(source).then(() => null),
        press: ({key, modifiers, commands: editing}) =>
            withModifiers(modifiers, () => page.keyboard.press(key, editing ? {commands: editing} : {})),
        type: ({text}) => page.keyboard.type(text),
        insertText: async ({text}) => {
            // Firefox's WebDriver BiDi commits one character at a time.
            for (const character of engine === 'firefox' ? text : [text]) await page.keyboard.sendCharacter(character);
        },
        click: ({x, y}) => page.mouse.click(x, y),
        tap: ({x, y}) => page.touchscreen.tap(x, y),
        viewport: (settings) => page.setViewport(settings),
        colorScheme: ({scheme}) => page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]),
        javaScript: ({enabled}) => page.setJavaScriptEnabled(enabled),
        recordRequests: () => {
            requests = [];
        },
        takeRequests: () => {
            const taken = requests || [];
            requests = null;
            return taken;
        },
        // Another tab in front, and this one back: the page loses the window's focus and gets it again.
        openOtherTab: async () => {
            other = await browser.newPage();
        },
        closeOtherTab: async () => {
            await other.close();
            await page.bringToFront();
        },
        // The DevTools protocol itself, Chromium only.
        cdp: async ({method, params}) => {
            session = session || await page.createCDPSession();
            return session.send(method, params);
        },
    };

    process.stdout.write(JSON.stringify({id: 0, value: 'ready'}) + '\n');
    const lines = readline.createInterface({input: process.stdin});
    for await (const line of lines) {
        const {id, command, args} = JSON.parse(line);
        let answer;
        try {
            const value = await commands[command](args || {});
            answer = {id, value: value === undefined ? null : value};
        } catch (error) {
            answer = {id, error: String(error && error.message || error)};
        }
        process.stdout.write(JSON.stringify(answer) + '\n');
    }
    await browser.close();
}

main().catch((error) => {
    process.stdout.write(JSON.stringify({id: 0, error: String(error && error.stack || error)}) + '\n');
    process.exit(1);
});

// SPDX-License-Identifier: MIT
// The three browser engines behind one small interface, for the page's tests
// and benchmark: Chromium and Firefox through puppeteer-core, WebKit's
// MiniBrowser through Debian's WebKitWebDriver and selenium-webdriver, on an
// X server of its own (MiniBrowser has no headless mode).
//
//   const browser = await openBrowser('firefox');
//   await browser.navigate(url); await browser.press('Tab', ['Shift']); await browser.evaluate('tav.value');
//
// What an engine cannot be asked to do, LIMITS says with the reason, so that
// a test can say why it does not run there.
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const ENGINES = ['chromium', 'firefox', 'webkit'];
// Where Debian puts each engine (KALVADUR_CHROMIUM, KALVADUR_FIREFOX, KALVADUR_MINIBROWSER override them).
const EXECUTABLES = {
    chromium: process.env.KALVADUR_CHROMIUM || '/usr/bin/chromium',
    firefox: process.env.KALVADUR_FIREFOX || '/usr/bin/firefox-esr',
    webkit: process.env.KALVADUR_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
};
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
// MiniBrowser's window is never narrower than this: a narrower viewport is an
// <iframe> of that size at the window's top left.
const WEBKIT_NARROWEST = 447;

// What only some engines can be asked for, and why the others cannot.
const DEVTOOLS = 'only Chromium\'s DevTools protocol has it';
const LIMITS = {
    firefox: {
        devtools: DEVTOOLS,
        locale: 'no driver sets Firefox\'s number locale per page (its own is en-US)',
        touch: 'puppeteer\'s WebDriver BiDi has no touch screen emulation for Firefox',
    },
    webkit: {
        devtools: DEVTOOLS,
        locale: 'WebKitWebDriver sets no number locale (MiniBrowser\'s is en-US)',
        'start-locale': 'MiniBrowser takes no number locale at start (its own is en-US)',
        'start-settings': 'MiniBrowser cannot be started without WebAssembly',
        'minimum-font-size': 'MiniBrowser takes no minimum font size (its options leave out the numeric settings)',
        touch: 'WebKitWebDriver has no touch screen emulation',
        preload: 'WebKitWebDriver runs no script before the page\'s own',
        requests: 'WebKitWebDriver does not report the page\'s requests',
    },
};

class BrowserError extends Error {}

class Browser {
    constructor(engine) {
        this.engine = engine;
        this.locale = 'en-US';  // the language and number format it was started with
    }

    // Why this engine cannot be asked for a feature, or null when it can.
    cannot(feature) { return (LIMITS[this.engine] || {})[feature] || null; }

    // Waits until a script expression (or the promise it gives) is truthy and gives its value.
    async waitFor(expression, timeout = 30000) {
        const deadline = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(expression);
            if (value) return value;
            if (Date.now() > deadline) throw new BrowserError(`still false: ${expression}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }
}

// A Chromium profile of its own with these preferences, by their dotted names
// ({'webkit.webprefs.minimum_font_size': 20}).
function chromiumProfile(prefs) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-chromium-'));
    const preferences = {};
    for (const [name, value] of Object.entries(prefs)) {
        const keys = name.split('.');
        let at = preferences;
        for (const key of keys.slice(0, -1)) at = at[key] = at[key] || {};
        at[keys.at(-1)] = value;
    }
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
    return profile;
}

class PuppeteerBrowser extends Browser {
    static async open(engine, {width, height, settings}) {
        const puppeteer = require('puppeteer-core');
        const browser = new PuppeteerBrowser(engine);
        const executablePath = EXECUTABLES[engine];
        if (engine === 'firefox') {
            browser.browser = await puppeteer.launch({
                browser: 'firefox',
                executablePath,
                headless: true,
                // The page's window has the focus, as the one a person looks at: without it
                // headless Firefox sends the page no focus events.
                extraPrefsFirefox: {'focusmanager.testmode': true, ...settings.prefs},
            });
        } else {
            const args = [
                '--disable-gpu', '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-extensions', '--disable-dev-shm-usage',
                '--mute-audio', ...(settings.args || [])
            ];
            // Chromium's sandbox refuses to run as root.
            if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
            // Preferences (a reader's minimum font size) are read from the profile it starts with.
            if (settings.prefs) browser.profile = chromiumProfile(settings.prefs);
            browser.browser =
                await puppeteer.launch({executablePath, headless: true, args, userDataDir: browser.profile});
        }
        // A page of our own: Firefox's first tab never gets the window's focus, nor its focus events.
        browser.page = await browser.browser.newPage();
        await browser.page.setViewport({width, height});
        browser.page.on('request', (request) => browser.requests && browser.requests.push(request.url()));
        return browser;
    }

    async close() {
        await this.browser.close();
        if (this.profile) fs.rmSync(this.profile, {recursive: true, force: true});
    }

    async navigate(url) { await this.page.goto(url, {waitUntil: 'load'}); }

    evaluate(expression) { return this.page.evaluate(expression); }

    // A script of statements, run outside the page's Content-Security-Policy.
    async run(script) { await this.page.evaluate(script); }

    // A key, with modifiers held ('Alt', 'Control', 'Shift'); editing commands for a
    // key that a headless browser does not bind itself (copy, paste).
    async press(key, modifiers = [], commands = null) {
        const keyboard = this.page.keyboard;
        for (const modifier of modifiers) await keyboard.down(modifier);
        try {
            await keyboard.press(key === 'Space' ? ' ' : key, commands ? {commands} : {});
        } finally {
            for (const modifier of [...modifiers].reverse()) await keyboard.up(modifier);
        }
    }

    type(text) { return this.page.keyboard.type(text); }

    // Text as an on-screen keyboard commits it, without key events per character.
    async insertText(text) {
        // Firefox's WebDriver BiDi commits one character at a time.
        for (const character of this.engine === 'firefox' ? text : [text])
            await this.page.keyboard.sendCharacter(character);
    }

    click(x, y) { return this.page.mouse.click(x, y); }

    tap(x, y) { return this.page.touchscreen.tap(x, y); }

    setViewport(width, height, phone = false) {
        return this.page.setViewport(
            {width, height, ...(phone ? {deviceScaleFactor: 2, isMobile: true, hasTouch: true} : {})});
    }

    colorScheme(scheme) { return this.page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]); }

    javaScript(enabled) { return this.page.setJavaScriptEnabled(enabled); }

    // A script that runs in every document before the page's own.
    async preload(source) { await this.page.evaluateOnNewDocument(source); }

    recordRequests() { this.requests = []; }

    takeRequests() {
        const taken = this.requests || [];
        this.requests = null;
        return taken;
    }

    // Another tab in front, and this one back: the page loses the window's focus and gets it again.
    async openOtherTab() { this.other = await this.browser.newPage(); }

    async closeOtherTab() {
        await this.other.close();
        await this.page.bringToFront();
    }

    // A DevTools protocol command (Chromium only).
    async send(method, params = {}) {
        this.session = this.session || await this.page.createCDPSession();
        return this.session.send(method, params);
    }
}

// A program's process, ended and waited for.
async function stop(child) {
    if (!child || child.exitCode !== null || child.signalCode !== null) return;
    const ended = new Promise((resolve) => child.once('exit', resolve));
    child.kill('SIGTERM');
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    await ended;
    clearTimeout(timer);
}

// An X server on the first free display, for a browser without a headless mode.
async function startXvfb() {
    const xvfb = childProcess.spawn(
        'Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
        {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    const number = await new Promise((resolve) => {
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(text.trim());
        });
        xvfb.once('exit', () => resolve(''));
    });
    if (!number) throw new BrowserError('Xvfb found no free display');
    return {xvfb, display: `:${number}`};
}

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer().listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
        probe.on('error', reject);
    });
}

class WebKitBrowser extends Browser {
    static async open({width, height, timeout, args}) {
        const {WebDriver, Capabilities} = require('selenium-webdriver');
        const http = require('selenium-webdriver/http');
        const browser = new WebKitBrowser('webkit');
        browser.timeout = timeout;
        try {
            Object.assign(browser, await startXvfb());
            const env = {...process.env, DISPLAY: browser.display};
            const port = await freePort();
            browser.server = childProcess.spawn(WEBKIT_DRIVER, [`--port=${port}`], {env, stdio: 'ignore'});
            // Ended with this process however it ends, a test's time-out too (MiniBrowser ends with its driver).
            process.once(
                'exit',
                () => [browser.server, browser.xvfb].forEach((child) => child.exitCode === null && child.kill()));
            const url = `http://127.0.0.1:${port}`;
            await waitForServer(url, timeout);
            const capabilities = new Capabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': {binary: EXECUTABLES.webkit, args: ['--automation', ...args]},
            });
            browser.driver = await WebDriver.createSession(new http.Executor(new http.HttpClient(url)), capabilities);
            await browser.driver.manage().setTimeouts({script: timeout});
            await browser.setViewport(width, height);
            // No window manager gives the window the keyboard's focus, and without it WebKit
            // matches no :focus and sends no focus events to the page.
            childProcess.execFileSync(
                'xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync'],
                {env, timeout, stdio: 'ignore'});
        } catch (error) {
            await browser.close();
            throw error;
        }
        return browser;
    }

    async close() {
        if (this.driver) await this.driver.quit().catch(() => {});  // the browser may already be gone
        this.driver = null;
        await stop(this.server);
        await stop(this.xvfb);
        if (this.frameFile) fs.rmSync(this.frameFile, {force: true});
    }

    // In a viewport narrower than the window, the page goes in an <iframe> of
    // that size, and scripts and keys go to it.
    async navigate(url) {
        if (!this.frame) {
            await this.driver.switchTo().defaultContent();
            await this.driver.get(url);
            return;
        }
        this.frameFile =
            this.frameFile || path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kalvadur-frame-')), 'phone.html');
        fs.writeFileSync(this.frameFile, `<!DOCTYPE html><style>html, body { margin: 0; overflow: hidden; }
iframe { display: block; border: 0; }</style>
<iframe id="phone" src="${url}" width="${this.frame.width}" height="${this.frame.height}"></iframe>`);
        await this.driver.switchTo().defaultContent();
        await this.driver.get(`file://${this.frameFile}`);
        await this.driver.switchTo().frame(0);
        await this.waitFor('document.readyState === "complete"');
        // The keys go to the frame's document, as a tap into it gives it the focus.
        await this.driver.executeScript('window.focus()');
    }

    async evaluate(expression) {
        const answer = await this.driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${expression}))
                .then((value) => done({value}), (error) => done({error: String(error)}));`);
        if ('error' in answer) throw new BrowserError(`${expression}: ${answer.error}`);
        return answer.value === undefined ? null : answer.value;
    }

    // A script of statements, run outside the page's Content-Security-Policy.
    async run(script) { await this.driver.executeScript(script); }

    async press(key, modifiers = []) {
        const {Key} = require('selenium-webdriver');
        const keys = {
            Enter: Key.ENTER,
            Tab: Key.TAB,
            Escape: Key.ESCAPE,
            Space: ' ',
            Backspace: Key.BACK_SPACE,
            ArrowLeft: Key.ARROW_LEFT,
            ArrowRight: Key.ARROW_RIGHT,
            ArrowUp: Key.ARROW_UP,
            ArrowDown: Key.ARROW_DOWN,
            Alt: Key.ALT,
            Control: Key.CONTROL,
            Shift: Key.SHIFT,
        };
        let actions = this.driver.actions();
        for (const modifier of modifiers) actions = actions.keyDown(keys[modifier]);
        actions = actions.sendKeys(keys[key] || key);
        for (const modifier of [...modifiers].reverse()) actions = actions.keyUp(keys[modifier]);
        await actions.perform();
    }

    type(text) { return this.driver.actions().sendKeys(text).perform(); }

    insertText(text) { return this.type(text); }

    click(x, y) {
        const {Origin} = require('selenium-webdriver');
        return this.driver.actions()
            .move({x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT})
            .click()
            .perform();
    }

    // The window sized so that its viewport is width × height; narrower, a frame of that size.
    async setViewport(width, height) {
        this.frame = width < WEBKIT_NARROWEST ? {width, height} : null;
        const wanted = this.frame ? [WEBKIT_NARROWEST, height] : [width, height];
        const window = this.driver.manage().window();
        await this.driver.switchTo().defaultContent();
        // The window's own parts take room of their own; a resize may be seen a moment later.
        for (let attempt = 0; attempt < 20; ++attempt) {
            const inner = await this.evaluate('[innerWidth, innerHeight]');
            if (inner[0] === wanted[0] && inner[1] === wanted[1]) return;
            const outer = await window.getRect();
            if (attempt % 4 === 0)
                await window.setRect(
                    {width: outer.width + wanted[0] - inner[0], height: outer.height + wanted[1] - inner[1]});
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        throw new BrowserError(`MiniBrowser's viewport cannot be made ${wanted.join(' × ')}`);
    }
}

async function waitForServer(url, timeout) {
    const deadline = Date.now() + timeout;
    for (;;) {
        try {
            if ((await fetch(`${url}/status`)).ok) return;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline) throw new BrowserError(`${WEBKIT_DRIVER} did not answer at ${url}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

function executable(file) {
    try {
        fs.accessSync(file, fs.constants.X_OK);
        return true;
    } catch {
        return false;
    }
}

// What an engine lacks on this machine to run (a program or package), or null.
function missing(engine) {
    const onPath = (name) => (process.env.PATH || '').split(':').some((folder) => executable(path.join(folder, name)));
    const absent = [];
    const needed = engine === 'webkit' ? [EXECUTABLES.webkit, WEBKIT_DRIVER] : [EXECUTABLES[engine]];
    absent.push(...needed.filter((file) => !executable(file)));
    if (engine === 'webkit') {
        for (const program of ['Xvfb', 'xdotool'])
            if (!onPath(program)) absent.push(program);
    }
    const driver = engine === 'webkit' ? 'selenium-webdriver' : 'puppeteer-core';
    try {
        require.resolve(driver);
    } catch {
        absent.push(`web/tests/node_modules/${driver}`);
    }
    return absent.length ? absent.join(', ') : null;
}

// One browser of that engine with one page; close() ends it. Options: a
// viewport's width and height; settings, {args: [...]} more command-line
// arguments for chromium, {prefs: {...}} more preferences for firefox, or
// for chromium by their dotted names in its profile; a
// "dark" scheme starts it on a dark desktop (prefers-color-scheme: dark);
// javaScript: false, with the pages' scripts off; a locale, with that
// language and number format.
async function openBrowser(engine, options = {}) {
    const {
        width = 800,
        height = 600,
        timeout = 30000,
        settings = {},
        scheme = 'light',
        javaScript = true,
        locale = 'en-US'
    } = options;
    const dark = scheme === 'dark';
    let browser;
    if (engine === 'webkit') {
        if (Object.keys(settings).length) throw new BrowserError(LIMITS.webkit['start-settings']);
        if (locale !== 'en-US') throw new BrowserError(LIMITS.webkit['start-locale']);
        const args = [...(dark ? ['--dark-mode'] : []), ...(javaScript ? [] : ['--enable-javascript=false'])];
        browser = await WebKitBrowser.open({width, height, timeout, args});
    } else if (engine === 'firefox') {
        const prefs = {...settings.prefs};
        if (dark) prefs['layout.css.prefers-color-scheme.content-override'] = 0;  // dark, whatever the desktop
        if (!javaScript) prefs['javascript.enabled'] = false;
        if (locale !== 'en-US') {
            // Firefox's own language (its language pack, firefox-esr-l10n-*) sets its number format.
            Object.assign(prefs, {'intl.locale.requested': locale.split('-')[0], 'intl.accept_languages': locale});
        }
        browser = await PuppeteerBrowser.open(engine, {width, height, settings: {...settings, prefs}});
    } else if (engine === 'chromium') {
        browser = await PuppeteerBrowser.open(engine, {width, height, settings});
        // Chromium's are set for its page through the DevTools protocol.
        if (dark) await browser.colorScheme('dark');
        if (!javaScript) await browser.javaScript(false);
        await browser.send('Emulation.setLocaleOverride', {locale});
    } else {
        throw new BrowserError(`no engine ${engine}: one of ${ENGINES.join(', ')}`);
    }
    browser.locale = locale;
    return browser;
}

module.exports = {
    ENGINES,
    EXECUTABLES,
    LIMITS,
    BrowserError,
    missing,
    openBrowser
};

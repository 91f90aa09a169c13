// SPDX-License-Identifier: MIT
// Takes the README's pictures of the browser edition: the built page from a
// file:// URL in headless Chromium with Hungarian number settings, after
// Enter has computed the start-up entries; the window on a desktop, and with
// PHONE.png the whole page on a phone 360 pixels wide.
//
//   node web/tools/screenshot.js PAGE_DIR OUTPUT.png [PHONE.png]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {openBrowser} = require('../tests/support/browsers');

// The page computed once, in a Chromium with Hungarian numbers; gives the picture's PNG bytes.
async function photograph(pageUrl, viewport, clipOf) {
    const browser = await openBrowser('chromium', {locale: 'hu-HU', ...viewport});
    try {
        if (viewport.phone) await browser.setViewport(viewport.width, viewport.height, true);
        await browser.navigate(pageUrl);
        await browser.waitFor('document.documentElement.dataset.ready');
        await browser.press('Enter');
        await browser.waitFor('tav.value');
        const clip = clipOf ? await clipOf(browser) : undefined;
        const shot = await browser.send('Page.captureScreenshot', {format: 'png', ...(clip ? {clip} : {})});
        return Buffer.from(shot.data, 'base64');
    } finally {
        await browser.close();
    }
}

function write(output, bytes) {
    fs.mkdirSync(path.dirname(path.resolve(output)), {recursive: true});
    fs.writeFileSync(output, bytes);
    console.log(`wrote ${output}`);
}

async function main() {
    const [folder, output, phone] = process.argv.slice(2);
    if (!output) throw new Error('usage: node web/tools/screenshot.js PAGE_DIR OUTPUT.png [PHONE.png]');
    const pageUrl = pathToFileURL(path.join(path.resolve(folder), 'index.html')).href;
    if (phone) write(phone, await photograph(pageUrl, {width: 360, height: 640, phone: true}));
    // The window, with a margin for its shadow.
    write(output, await photograph(pageUrl, {width: 472, height: 486}, async (browser) => {
              const [x, y, width, height] =
                  await browser.evaluate('(r => [r.x, r.y, r.width, r.height])(Form1.getBoundingClientRect())');
              return {x: x - 8, y: y - 8, width: width + 16, height: height + 16, scale: 1};
          }));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

// SPDX-License-Identifier: MIT
// The desktop window's layout, read from its Qt Designer form: each
// control's class and properties (geometry, text, font, colour, accessible
// name) and the tab order, for the page to be held to.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const FORM = path.join(__dirname, '..', '..', '..', 'resources', 'form1.ui');

const unescape = (text) => text.replace(/&lt;/g, '<')
                               .replace(/&gt;/g, '>')
                               .replace(/&quot;/g, '"')
                               .replace(/&apos;/g, '\'')
                               .replace(/&amp;/g, '&');
const numbers = (xml, names) => names.map((name) => Number(new RegExp(`<${name}>([^<]*)</${name}>`).exec(xml)[1]));

// A property's value: a rectangle [x, y, width, height], a colour [r, g, b] (of a
// palette, the one text colour a control fixes; others follow the desktop), a
// font's {bold, fontPixels}, or a text.
function value(kind, xml) {
    if (kind === 'rect') return numbers(xml, ['x', 'y', 'width', 'height']);
    if (kind === 'color' || kind === 'palette') return numbers(xml, ['red', 'green', 'blue']);
    if (kind === 'font') {
        // Qt Designer keeps points; the layout is drawn at 96 pixels per inch.
        const [points] = numbers(xml, ['pointsize']);
        return {bold: /<bold>true<\/bold>/.test(xml), fontPixels: Math.round(points * 96 / 72)};
    }
    return unescape(xml.trim());
}

function desktopLayout() {
    const form = fs.readFileSync(FORM, 'utf8');
    const controls = {};
    // The widgets follow one another in the form; the window's scroll area and the
    // client area it scrolls only hold the controls at their places.
    const starts = [...form.matchAll(/<widget class="([^"]+)" name="([^"]+)">/g)];
    starts.forEach((start, i) => {
        const [, kind, name] = start;
        if (kind === 'QScrollArea' || name === 'clientArea') return;
        const own = form.slice(start.index, i + 1 < starts.length ? starts[i + 1].index : form.indexOf('<tabstops>'));
        const properties = {};
        const propertyPattern =
            /<property name="([^"]+)"[^>]*>\s*(?:<(\w+)[^>]*\/>|<(\w+)[^>]*>([\s\S]*?)<\/\3>)\s*<\/property>/g;
        for (const [, property, empty, tag = empty, xml = ''] of own.matchAll(propertyPattern)) {
            if (property in properties) continue;
            const read = value(tag, xml);
            if (tag === 'font')
                Object.assign(properties, read);
            else
                properties[property] = read;
        }
        controls[name] = {kind, properties};
    });
    const tabOrder = [...form.matchAll(/<tabstop>([^<]+)<\/tabstop>/g)].map((match) => match[1]);
    return {controls, tabOrder};
}

module.exports = {desktopLayout};

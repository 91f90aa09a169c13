// SPDX-License-Identifier: MIT
// The floor on this machine: a blank page as large as the page, ready at
// DOMContentLoaded with its field focused, timed the same way as the page.
'use strict';

const BLANK_PAGE = `<!DOCTYPE html><title>blank</title><input id="loket"><script>
addEventListener('DOMContentLoaded', () => { loket.focus(); window.kalvadurReadyAt = performance.now();
  document.documentElement.dataset.ready = 'true'; });</script><!--FILL-->`;

function blankPage(size) { return BLANK_PAGE.replace('FILL', 'x'.repeat(Math.max(0, size - BLANK_PAGE.length))); }

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

module.exports = {
    blankPage,
    median
};

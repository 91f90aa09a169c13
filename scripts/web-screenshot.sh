#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the browser edition, docs/web-screenshot.png
# and docs/web-phone-screenshot.png: builds the page (build-web/) and
# photographs it in headless Chromium with Hungarian number settings after
# Enter, on a desktop and on a phone. Run it again whenever the page changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
node web/tools/screenshot.js build-web docs/web-screenshot.png docs/web-phone-screenshot.png

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program for Windows under Windows' "High Contrast Black" colours, set
# as Control Panel keeps them (HKCU\Control Panel\Colors) under wine
# (wine_support.sh): every text of the window and of the failure box must
# still read at 4.5:1 against what it is drawn on (readable_texts.py), and
# the program still computes. The prefix's colours are put back afterwards.
#
#   wine_high_contrast.sh WINDOWS-BUILD-DIR WINE-DIR SCREENSHOT-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
shots=$3
fixture_packages
mkdir -p "$shots"

wine reg export 'HKCU\Control Panel\Colors' "$scratch/colors.reg" /y >/dev/null 2>&1 ||
  fail "the prefix's colours could not be saved"
restore_colours() {
  wine reg delete 'HKCU\Control Panel\Colors' /f >/dev/null 2>&1 || true
  wine reg import "$scratch/colors.reg" >/dev/null 2>&1 || true
  cleanup
}
trap restore_colours EXIT
# Windows' "High Contrast Black": white text on black, cyan selection.
for colour in 'Background 0 0 0' 'Window 0 0 0' 'WindowText 255 255 255' 'WindowFrame 255 255 255' \
  'ButtonFace 0 0 0' 'ButtonText 255 255 255' 'ButtonHilight 255 255 255' 'ButtonLight 255 255 255' \
  'ButtonShadow 255 255 255' 'ButtonDkShadow 255 255 255' 'GrayText 63 242 0' 'Highlight 26 235 255' \
  'HighlightText 0 0 0' 'HotTrackingColor 255 255 0' 'Menu 0 0 0' 'MenuText 255 255 255' \
  'InfoWindow 0 0 0' 'InfoText 255 255 255' 'ActiveBorder 255 255 255' 'InactiveBorder 255 255 255'; do
  wine reg add 'HKCU\Control Panel\Colors' /v "${colour%% *}" /t REG_SZ /d "${colour#* }" /f >/dev/null 2>&1 ||
    fail "could not set the colour $colour"
done

echo "High Contrast Black"
number_settings , ' '
start_program "$folder/Kalvadur.exe"
computes 343,47
import -window "$window" "$shots/high-contrast-window.png"
xdotool key shift+Tab shift+Tab shift+Tab   # back to the bore field
xdotool key ctrl+a
xdotool type --delay 20 abc
xdotool key Return
wait_until "the failure box shows" eval '[ "$(visible_count Kalvadur)" = 2 ]'
box=$(xdotool search --onlyvisible --name '^Kalvadur$' | grep -vx "$window" | head -1)
wait_until "the failure box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
import -window "$box" "$shots/high-contrast-box.png"
xdotool key Return
wait_until "the failure box has gone" eval '[ "$(visible_count Kalvadur)" = 1 ]'
python3 "$here/readable_texts.py" "$here/../../resources/form1.ui" "$shots/high-contrast-window.png" \
  "$shots/high-contrast-box.png" || fail "a text cannot be read under High Contrast Black"
close_program
pass "343,47, and every text of the window and the box reads at 4.5:1 (screenshots in $shots)"

echo "$passed passed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program for Windows from the ZIP's folder under wine (wine_support.sh):
# what the folder holds, the window's title, icon and size beside the Linux
# window's, a computation with Hungarian and with English number settings in
# the prefix's registry, a bad entry and its box, closing, and the end of a
# session.
#
#   wine_window.sh WINDOWS-BUILD-DIR WINE-DIR LINUX-PROGRAM SCREENSHOT-DIR
# The screenshots of both windows are left in SCREENSHOT-DIR to look at.
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
linux_program=$3
shots=$4
fixture_packages
mkdir -p "$shots"

echo "The ZIP's folder"
for file in Kalvadur.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll libstdc++-6.dll \
            libgcc_s_seh-1.dll libwinpthread-1.dll qt.conf translations/qtbase_hu.qm \
            fonts/DejaVuSansCondensed.ttf fonts/DejaVuSansCondensed-Bold.ttf; do
  [ -f "$folder/$file" ] || fail "the ZIP's folder lacks $file"
done
python3 "$here/resources.py" "$folder/Kalvadur.exe" || fail "Kalvadur.exe lacks its icon or version resources"
pass "the folder holds the program, Qt, its plugin, the run-time, the translation and the fonts"

echo "The window beside the Linux window, Hungarian number settings"
linux_window "$linux_program" "$shots/linux-window.png"
number_settings , ' '
start_program "$folder/Kalvadur.exe"
window_names_are "$window" Kalvadur || fail "the window's names are not exactly Kalvadur"
python3 "$here/window_icon.py" "$window" "$here/../../resources/icons" || fail "the window does not show the program's icon"
size=$(client_size "$window")
import -window "$window" "$shots/wine-window.png"
import -window root "$shots/wine-screen.png"
near_linux_size "$size" || fail "the window is $size, the Linux window $linux_size"
pass "titled Kalvadur with its icon, $size beside Linux's $linux_size (screenshots in $shots)"

xdotool type --delay 20 abc              # replaces the selected 58
xdotool key Return
wait_until "the failure box shows" eval '[ "$(visible_count Kalvadur)" = 2 ]'
box=$(xdotool search --onlyvisible --name '^Kalvadur$' | grep -vx "$window" | head -1)
wait_until "the failure box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
window_names_are "$box" Kalvadur || fail "the failure box's caption is not Kalvadur"
message=$(copied_text)
[ "$message" = "'abc' is not a valid floating point value." ] || fail "the failure box says '$message'"
import -window "$box" "$shots/wine-failure-box.png"
# The stop icon: a red disc, the one red thing in the box.
red=$(convert "$shots/wine-failure-box.png" -fx 'r > 0.6 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
[ "$red" -gt 100 ] || fail "the failure box shows no stop icon ($red red pixels)"
xdotool key Return                       # its OK
wait_until "the failure box has gone" eval '[ "$(visible_count Kalvadur)" = 1 ]'
wait_until "the window has the focus again" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
pass "'abc': the box says \"$message\" with the stop icon ($red red pixels); OK gives the focus back"
xdotool type --delay 20 58               # the bore field has the focus, its text selected
computes 343,47
pass "58 Tab 65 Tab 2 Enter: 343,47"
close_program
pass "closed with Alt+F4, exit code 0"

echo "English number settings"
number_settings . ,
start_program "$folder/Kalvadur.exe"
computes 343.47
pass "343.47"

echo "The end of a session"
# Wine asks every window whether the session may end, and gives up if one
# says no or does not answer; then it ends each process, as Windows does.
# So the program either ends its loop first (0) or is ended by wine (137).
wine wineboot --end-session >/dev/null 2>&1 || fail "the program did not agree to the session's end"
wine_ends "$pid" "the session's end"
[ "$code" = 0 ] || [ "$code" = 137 ] || fail "the session's end ended the program with exit code $code"
pass "the program agreed to the session's end and ended (exit code $code)"

echo "$passed passed"

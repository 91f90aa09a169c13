#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program for Windows from the ZIP's folder under wine (wine_support.sh):
# what the folder holds (one program file that needs only Windows' own DLLs,
# and the licences), the window's title, icon and size beside the Linux
# window's, its face, a computation with Hungarian and with English number
# settings in the prefix's registry, a bad entry and its box, which Ctrl+C
# copies framed as Windows' boxes are, every text readable, closing, and the
# end of a session.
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
held=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$held" = "Kalvadur.exe licenses/DejaVu.txt licenses/Kalvadur.txt licenses/MinGW-w64.txt licenses/Qt.txt " ] ||
  fail "the ZIP's folder holds $held"
python3 "$here/resources.py" "$folder/Kalvadur.exe" "$here/../../LICENSE" ||
  fail "Kalvadur.exe lacks its icon, version information or manifest"
# Each DLL it imports is one of Windows' own: in the prefix's system folder,
# or an API set (api-ms-win-*), which Windows' loader maps to one of them.
for dll in $(x86_64-w64-mingw32-objdump -p "$folder/Kalvadur.exe" | sed -n 's/^\s*DLL Name: //p'); do
  case ${dll,,} in api-ms-win-*) continue ;; esac
  [ -n "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$dll" | head -1)" ] ||
    fail "Kalvadur.exe needs $dll, which Windows does not have"
done
pass "Kalvadur.exe, which needs only Windows' own DLLs, and the licences"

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

# The prefix has no face but the program's own with the radioactive sign
# (U+2622), which DejaVu Sans Condensed has and neither wine's faces nor
# Tahoma have. In that face the field shows it apart from a character that
# no face has (U+E000, drawn as a face's empty box); in any other both are
# the same empty boxes.
paste_into_field() { printf '%s' "$1" | xclip -selection clipboard && xdotool key ctrl+a ctrl+v && sleep 0.5; }
paste_into_field $'\u2622\u2622\u2622'
import -window "$window" "$shots/wine-sign.png"
paste_into_field $'\ue000\ue000\ue000'
import -window "$window" "$shots/wine-no-face.png"
differ=$(compare -metric AE "$shots/wine-sign.png" "$shots/wine-no-face.png" null: 2>&1 || true)
[ "${differ%% *}" -gt 20 ] 2>/dev/null ||
  fail "the window is not drawn in the program's own DejaVu Sans Condensed ($differ pixels tell the sign from no face)"
paste_into_field 58
xdotool key ctrl+a
pass "drawn in the program's own face: the radioactive sign differs from a missing character in $differ pixels"

xdotool type --delay 20 abc              # replaces the selected 58
xdotool key Return
wait_until "the failure box shows" eval '[ "$(visible_count Kalvadur)" = 2 ]'
box=$(xdotool search --onlyvisible --name '^Kalvadur$' | grep -vx "$window" | head -1)
wait_until "the failure box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
window_names_are "$box" Kalvadur || fail "the failure box's caption is not Kalvadur"
message=$(copied_text)
rule=---------------------------
framed=$(printf '%s\n' $rule Kalvadur $rule "'abc' is not a valid floating point value." $rule OK $rule)
[ "$message" = "$framed" ] || fail "Ctrl+C in the failure box copied '$message'"
import -window "$box" "$shots/wine-failure-box.png"
# The stop icon: a red disc, the one red thing in the box.
red=$(convert "$shots/wine-failure-box.png" -fx 'r > 0.6 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
[ "$red" -gt 100 ] || fail "the failure box shows no stop icon ($red red pixels)"
xdotool key Return                       # its OK
wait_until "the failure box has gone" eval '[ "$(visible_count Kalvadur)" = 1 ]'
wait_until "the window has the focus again" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
pass "'abc': the box shows the stop icon ($red red pixels), Ctrl+C copies it framed; OK gives the focus back"
xdotool type --delay 20 58               # the bore field has the focus, its text selected
computes 343,47
pass "58 Tab 65 Tab 2 Enter: 343,47"
import -window "$window" "$shots/wine-computed.png"
python3 "$here/readable_texts.py" "$here/../../resources/form1.ui" "$shots/wine-computed.png" \
  "$shots/wine-failure-box.png" || fail "a text of the window or the box cannot be read"
pass "every text of the window and the box reads at 4.5:1"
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

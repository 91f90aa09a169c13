#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program for Windows as a Windows user gets it, under Debian's wine on a
# real X server (Xvfb) with a window manager (openbox), in a wine prefix of
# the test's own: the ZIP's folder and the installer that CPack makes from
# the Windows build, the window's title, icon and size beside the Linux
# window's, a computation with Hungarian and with English number settings
# in the prefix's registry, a bad entry and its box, the end of a session,
# the show requests of start /max and start /min, a start-up that fails,
# closing, and the installer with its uninstaller, each run silently (/S).
#
#   wine_program.sh WINDOWS-BUILD-DIR FAILING-START-EXE LINUX-PROGRAM SCREENSHOT-DIR
# The screenshots of both windows are left in SCREENSHOT-DIR to look at.
# Exit code 77 (skipped) when wine, Xvfb, openbox, xdotool, xclip, the X
# utilities, ImageMagick or CPack's tools are missing.
set -euo pipefail

build=$1
failing_start=$2
linux_program=$3
shots=$4

here=$(dirname "$0")
source "$here/../support/desktop.sh"
require_tools wine wineserver makensis cmake x86_64-w64-mingw32-objdump xvfb-run openbox xdotool xclip xprop xwininfo \
  import convert python3
run_under_xvfb "$0" "$@"

unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR
scratch=$(mktemp -d)
mkdir -p "$shots"
# A prefix of the test's own: no Mono or Gecko installers, no debug chatter.
export WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  stop_openbox
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
start_openbox

echo "The packages"
cpack=${KALVADUR_CPACK:-cpack}
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
zip=$(ls "$scratch"/packages/Kalvadur-*-windows-x86_64.zip)
installer=$(ls "$scratch"/packages/Kalvadur-*-windows-x86_64.exe)
pass "$(basename "$zip") $(du -h "$zip" | cut -f1), $(basename "$installer") $(du -h "$installer" | cut -f1)"
(cd "$scratch" && cmake -E tar xf "$zip")
folder=$(ls -d "$scratch"/Kalvadur-*-windows-x86_64)
for file in Kalvadur.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll libstdc++-6.dll \
            libgcc_s_seh-1.dll libwinpthread-1.dll qt.conf translations/qtbase_hu.qm \
            fonts/DejaVuSansCondensed.ttf fonts/DejaVuSansCondensed-Bold.ttf; do
  [ -f "$folder/$file" ] || fail "the ZIP's folder lacks $file"
done
python3 "$here/resources.py" "$folder/Kalvadur.exe" || fail "Kalvadur.exe lacks its icon or version resources"
pass "the folder holds the program, Qt, its plugin, the run-time, the translation and the fonts"

echo "A wine prefix of its own"
wine wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the prefix"
wineserver -w
# Tahoma, the face of Windows' dialogs and so of the failure box, where
# Windows keeps it: Debian's wine does not load its own copy (fonts-wine),
# and Qt would fall back to a serif face.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/" ||
  fail "fonts-wine's Tahoma is missing"
# The user's number settings, as Control Panel keeps them.
number_settings() {
  wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\International' /v sThousand /t REG_SZ /d "$2" /f >/dev/null 2>&1
}

# The newest visible window named exactly $1, waited for up to 60 s (wine
# starts slowly); its process is wine's, whose id the window does not carry.
wait_for_window() {
  local found
  for _ in $(seq 1200); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.05
  done
  fail "no window named '$1' within 60 s"
}
visible_count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
client_size() { xwininfo -id "$1" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h }'; }
# Whether a window's inside, $1 (WxH), is the Linux window's: the layout's
# outer size less the frame as each system sees it. Wine's Windows frame
# metrics and openbox's frame differ by a few pixels; the density rule,
# had it scaled, would change it by a thirteenth or more.
near_linux_size() {
  local w h lw lh
  IFS=x read -r w h <<<"$1"
  IFS=x read -r lw lh <<<"$linux_size"
  [ $((w - lw)) -ge -4 ] && [ $((w - lw)) -le 4 ] && [ $((h - lh)) -ge -4 ] && [ $((h - lh)) -le 4 ]
}
# Waits for the wine process $1 to end within 30 s; sets $code.
wine_ends() {
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$1" 2>/dev/null && fail "the program did not end within 30 s of $2"
  wait_for_exit "$1"
}
# Starts the wine command "$@" and waits until its window Kalvadur shows and
# has the focus; sets $pid and $window.
start_program() {
  wine "$@" &
  pid=$!
  window=$(wait_for_window Kalvadur)
  wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
}
# Closes the focused window with Alt+F4 and expects exit code 0.
close_program() {
  xdotool key alt+F4
  wine_ends "$pid" "Alt+F4"
  [ "$code" = 0 ] || fail "closing the window ended the program with exit code $code"
}
# Enter in the bore field, then the result field's text through the
# clipboard (Ctrl+C), as a user copies it; fails unless it is $1.
computes() {
  local result
  xdotool key Return
  xdotool key Tab Tab Tab
  result=$(copied_text)
  [ "$result" = "$1" ] || fail "58 65 2 gave '$result', not $1"
}

echo "The window beside the Linux window, Hungarian number settings"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$linux_program" &
linux_pid=$!
linux_window=$(wait_for_windows "$linux_pid" '^Kalvadur$' 1)
linux_size=$(client_size "$linux_window")
import -window "$linux_window" "$shots/linux-window.png"
xdotool key alt+F4
wait_for_exit "$linux_pid"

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

# The states that openbox gives a window.
net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null || true; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }
maximized() { net_state "$1" | grep -q _NET_WM_STATE_MAXIMIZED_VERT && net_state "$1" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

echo "Show requests"
start_program start /max /wait /unix "$folder/Kalvadur.exe"
wait_until "the window is maximised" maximized "$window"
pass "start /max: maximised"
close_program

# As a shortcut set to run minimised starts it (show value 7).
wine "$build/start_with_show.exe" 7 "$(winepath -w "$folder/Kalvadur.exe")" &
pid=$!
# Minimised: its window exists, but only as an icon, not on the screen.
iconic_window() {
  local each
  for each in $(xdotool search --name '^Kalvadur$' 2>/dev/null); do
    [ "$(wm_state "$each")" = Iconic ] && { echo "$each"; return 0; }
  done
  return 1
}
wait_until "the window is minimised" iconic_window
window=$(iconic_window)
sleep 1
[ "$(visible_count Kalvadur)" = 0 ] || fail "started minimised, a window shows"
pass "started minimised (show value 7): minimised, nothing on the screen"
xdotool windowactivate "$window" 2>/dev/null || true
wait_until "the restored window shows" eval '[ "$(wm_state "$window")" = Normal ]'
wait_until "the window has the focus" eval '[ "$(xdotool getwindowfocus)" = "$window" ]'
maximized "$window" && fail "the restored window is maximised"
near_linux_size "$(client_size "$window")" || fail "the restored window is $(client_size "$window"), not near $linux_size"
pass "restored: normal, $linux_size"
close_program

echo "A start-up that fails"
# The program's folder with a program whose main window cannot be built in
# place of Kalvadur.exe: the box names the module by that file's name.
broken=$scratch/broken
cp -r "$folder" "$broken"
cp "$failing_start" "$broken/Kalvadur.exe"
wine "$broken/Kalvadur.exe" &
pid=$!
box=$(wait_for_window 'Application Error')
wait_until "the box has the focus" eval '[ "$(xdotool getwindowfocus)" = "$box" ]'
message=$(copied_text)
offset=$(sed -n 's/^Exception EResNotFound in module Kalvadur\.exe at \([0-9A-F]\{8\}\)\.$/\1/p' <<<"$message" | head -1)
[ -n "$offset" ] && [ "$(sed -n 2p <<<"$message")" = "Resource TBrokenForm not found." ] ||
  fail "the Application Error box says '$message'"
image_size=$(x86_64-w64-mingw32-objdump -p "$failing_start" | awk '/^SizeOfImage/ { print $2 }')
[ $((16#$offset)) -gt 0 ] && [ $((16#$offset)) -lt $((16#$image_size)) ] ||
  fail "the offset $offset is not inside Kalvadur.exe (its image is $image_size bytes, hexadecimal)"
xdotool key Return
wine_ends "$pid" "OK on the Application Error box"
[ "$code" = 1 ] || fail "a failed start-up ended with exit code $code, not 1"
pass "\"$(head -1 <<<"$message")\", inside the image of $((16#$image_size)) bytes; exit code 1"

echo "The installer and the uninstaller"
wine "$installer" /S || fail "the installer failed"
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Kalvadur"
[ -f "$installed/Kalvadur.exe" ] || fail "the installer put no Kalvadur.exe into C:\\Program Files\\Kalvadur"
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalvadur/Kalvadur.lnk' | head -1)
[ -n "$menu" ] || fail "no Start-menu entry Kalvadur"
pass "installed into C:\\Program Files\\Kalvadur, Start menu: ${menu#"$WINEPREFIX/drive_c/"}"
start_program "$installed/Kalvadur.exe"
computes 343.47
close_program
pass "the installed program computes 343.47"
wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
# It runs on from a copy of itself in the temporary folder.
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . -mindepth 1 | head -5 | tr '\n' ' ')"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalvadur*' | head -1)" ] ||
  fail "the uninstaller left the Start-menu entry"
for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvadur' 'HKLM\Software\A Kalvadur fejlesztői'; do
  ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the registry key $key"
done
pass "uninstalled: no folder, no Start-menu entry, no registry keys left"

echo "$passed passed"

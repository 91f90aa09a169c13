#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and its uninstaller under wine (wine_support.sh) while the
# installed Kalvadur runs. Run silently (/S), each fails and changes
# nothing. Run as a person runs them, each asks, in the system's language
# (English; Hungarian under a Hungarian locale), to close Kalvadur, with
# Retry and Cancel: Cancel changes nothing; with Kalvadur closed, Retry goes
# on, and the update (after the question about the installed version) and
# the removal complete, driven from the keyboard. Without a Kalvadur
# running, no such question comes. The windows' texts are read with
# programs/dialog_text.cpp.
#
#   wine_running.sh WINDOWS-BUILD-DIR WINE-DIR
set -euo pipefail
source "$(dirname "$0")/wine_support.sh"
installer_fixture

# wine takes the system's language from the locale, which must exist: made
# here from Debian's locale sources where the system lacks it.
hungarian=(LC_ALL=hu_HU.UTF-8)
if ! locale -a 2>/dev/null | grep -qix 'hu_HU.utf-\?8'; then
  mkdir "$scratch/locale"
  localedef -i hu_HU -f UTF-8 "$scratch/locale/hu_HU.UTF-8" >/dev/null 2>&1 || {
    echo "SKIPPED: no Hungarian locale, and localedef cannot make one (scripts/install-deps.sh windows installs locales)"
    exit 77
  }
  hungarian+=(LOCPATH="$scratch/locale")
fi

# The buttons of a message box by their ids.
retry_cancel="4 2"
yes_no="6 7"
running_install="Kalvadur is running. Close every Kalvadur window, then try again to install it."
running_remove="Kalvadur is running. Close every Kalvadur window, then try again to remove it."
earlier="Kalvadur is already installed. Remove the installed version and install this one?"

# Waits for the message box captioned $1 and fails unless it has the buttons
# $2 and says $3.
expect_box() {
  wait_for_message_box "$1"
  [ "$box" = "$2"$'\t'"$3" ] || fail "the box '$1' has the buttons and text '$box', not '$2' and '$3'"
}
# The uninstaller's pages, Enter on each, and its end.
through_uninstall_pages() {
  wait_for_page "Kalvadur Uninstall" "&Uninstall"
  press_in "Kalvadur Uninstall" Return
  wait_for_page "Kalvadur Uninstall" "&Finish"
  press_in "Kalvadur Uninstall" Return
  wineserver -w
}

echo "Run silently while Kalvadur runs"
install_silently
one_start_menu_entry
fresh=$(install_state)
start_program "$installed/Kalvadur.exe"
uninstall_in_place
[ "$code" != 0 ] || fail "the silent uninstall succeeded while Kalvadur ran"
install_is "$fresh" "the silent uninstall"
pass "the uninstall fails (exit code $code) and changes nothing"
run_unattended "$installer" /S
[ "$code" != 0 ] || fail "the silent install succeeded while Kalvadur ran"
install_is "$fresh" "the silent install"
pass "the install fails (exit code $code) and changes nothing"

echo "Run in Hungarian while Kalvadur runs, and cancelled"
# Runs "$3"... under the Hungarian locale, expects the box captioned $1 to
# say $2 with Retry and Cancel, and cancels it; sets $code to the exit code
# of the program started.
cancel_hungarian_box() {
  local caption=$1 text=$2 started
  shift 2
  env "${hungarian[@]}" wine "$@" &
  started=$!
  expect_box "$caption" "$retry_cancel" "$text"
  press_in "$caption" Escape
  wait_for_exit "$started"
}
cancel_hungarian_box "Kalvadur Telepítő" \
  "A Kalvadur fut. Zárja be a Kalvadur minden ablakát, majd próbálja újra a telepítést." "$installer"
[ "$code" != 0 ] || fail "the installer ended with exit code 0 on Cancel"
install_is "$fresh" "Cancel in the installer's box"
pass "the installer: 'Kalvadur Telepítő', Retry and Cancel, '${box#*$'\t'}'; Cancel changes nothing"
cancel_hungarian_box "Kalvadur Eltávolító" \
  "A Kalvadur fut. Zárja be a Kalvadur minden ablakát, majd próbálja újra az eltávolítást." "$installed/Uninstall.exe"
# The uninstaller runs on as its copy after the one started has ended.
wait_until "the uninstaller's box is gone" eval '[ -z "$(message_box "Kalvadur Eltávolító")" ]'
install_is "$fresh" "Cancel in the uninstaller's box"
pass "the uninstaller: 'Kalvadur Eltávolító', Retry and Cancel, '${box#*$'\t'}'; Cancel changes nothing"

echo "Updated while Kalvadur runs"
# A damaged file, which only a new install brings back.
echo damaged >"$installed/licenses/Kalvadur.txt"
damaged=$(install_state)
wine "$installer" &
installer_pid=$!
expect_box "Kalvadur Setup" "$retry_cancel" "$running_install"
install_is "$damaged" "the installer's box"
pass "the installer asks: '$running_install', Retry and Cancel"
xdotool windowactivate --sync "$window"
close_program
press_in "Kalvadur Setup" Return
expect_box "Kalvadur Setup" "$yes_no" "$earlier"
press_in "Kalvadur Setup" Return
for next in "&Next >" "I &Agree" "&Install"; do
  wait_for_page "Kalvadur Setup" "$next"
  press_in "Kalvadur Setup" Return
done
wait_for_page "Kalvadur Setup" "&Finish"
dialogs_show $'1203\tButton\t&Run Kalvadur\tchecked' || fail "the finish page offers no checked 'Run Kalvadur'"
press_in "Kalvadur Setup" Return
wine_ends "$installer_pid" "Finish"
[ "$code" = 0 ] || fail "the installer ended with exit code $code"
pass "Kalvadur closed, Retry, '$earlier' Yes, the pages, Finish with 'Run Kalvadur'"
window=$(wait_for_window Kalvadur)
xdotool windowactivate --sync "$window"
xdotool key alt+F4
wait_until "the Kalvadur that Finish started is closed" eval '[ "$(visible_count Kalvadur)" = 0 ]'
install_is "$fresh" "the update"
pass "updated as a fresh install: the same files, Start-menu entry and registry keys; Kalvadur started"

echo "Removed while Kalvadur runs"
start_program "$installed/Kalvadur.exe"
wine "$installed/Uninstall.exe"
expect_box "Kalvadur Uninstall" "$retry_cancel" "$running_remove"
install_is "$fresh" "the uninstaller's box"
pass "the uninstaller asks: '$running_remove', Retry and Cancel"
xdotool windowactivate --sync "$window"
close_program
press_in "Kalvadur Uninstall" Return
through_uninstall_pages
nothing_left "the uninstall after Retry"
pass "Kalvadur closed, Retry, Uninstall and Finish: no folder, Start-menu entry or registry key left"

echo "Started while the installer's pages show"
install_silently
# Before the program starts, the first thing the installer shows is its
# question about the installed version.
wine "$installer" &
installer_pid=$!
expect_box "Kalvadur Setup" "$yes_no" "$earlier"
press_in "Kalvadur Setup" Return
wait_for_page "Kalvadur Setup" "&Next >"
start_program "$installed/Kalvadur.exe"
for next in "&Next >" "I &Agree" "&Install"; do
  wait_for_page "Kalvadur Setup" "$next"
  press_in "Kalvadur Setup" Return
done
expect_box "Kalvadur Setup" "$retry_cancel" "$running_install"
press_in "Kalvadur Setup" Escape
wait_until "the installer says it was aborted" dialogs_show $'1037\tStatic\tInstallation Aborted'
press_in "Kalvadur Setup" Return
wine_ends "$installer_pid" "Close"
[ "$code" != 0 ] || fail "the installer ended with exit code 0 after Cancel"
install_is "$fresh" "Cancel when installing"
pass "asked once more when it is to install, Cancel ends it (exit code $code) having changed nothing"
xdotool windowactivate --sync "$window"
close_program

echo "Run while no Kalvadur runs"
wine "$installer" &
installer_pid=$!
expect_box "Kalvadur Setup" "$yes_no" "$earlier"
press_in "Kalvadur Setup" n
wine_ends "$installer_pid" "No"
install_is "$fresh" "No to '$earlier'"
pass "the installer asks only '$earlier'; No changes nothing"
wine "$installed/Uninstall.exe"
# The first thing it shows is its first page.
through_uninstall_pages
nothing_left "the uninstall"
pass "the uninstaller shows its pages without asking to close Kalvadur, and removes everything"

echo "$passed passed"

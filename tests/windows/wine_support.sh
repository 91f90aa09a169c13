# SPDX-License-Identifier: MIT
# What the tests of the program for Windows under wine share: sourced by each
# at its start, with its arguments
#
#   wine_<test>.sh WINDOWS-BUILD-DIR WINE-DIR [...]
#
# WINDOWS-BUILD-DIR is the Windows edition's build (CPack's configuration,
# the test programs, registry-key.txt), WINE-DIR the folder that the fixture
# (wine_packages.sh) fills and the others use: packages/, the ZIP's folder
# unpacked, and prefix/, a wine prefix of the tests' own. Each runs on its
# own X server (Xvfb) with a window manager (openbox). Exit code 77 (skipped)
# when wine, Xvfb, openbox, xdotool, xclip, the X utilities, ImageMagick or
# CPack's tools are missing.

here=$(dirname "$0")
source "$here/../support/desktop.sh"
require_tools wine wineserver makensis cmake x86_64-w64-mingw32-objdump xvfb-run openbox xdotool xclip xprop xwininfo \
  import convert python3
run_under_xvfb "$0" "$@"

build=$1
wine_dir=$2
unset KALVADUR_UNATTENDED KALVADUR_SHOW QT_SCALE_FACTOR
scratch=$(mktemp -d)
# No Mono or Gecko installers, no debug chatter.
export WINEPREFIX=$wine_dir/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine offers its programs the host's fonts through fontconfig; a person's
# Windows has none of them. With a configuration that names no font folder,
# the prefix has only wine's own faces and those in its Fonts folder, so the
# program's window is drawn in the faces it carries, or shows that it lacks
# them. The Linux program, on the same X server, keeps the host's.
export FONTCONFIG_FILE=$wine_dir/no-host-fonts.conf
cleanup() {
  stop_openbox
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
start_openbox

# What the fixture made: sets $zip, $installer and $folder, the ZIP unpacked.
fixture_packages() {
  zip=$(ls "$wine_dir"/packages/Kalvadur-*-windows-x86_64.zip 2>/dev/null) &&
    installer=$(ls "$wine_dir"/packages/Kalvadur-*-windows-x86_64.exe 2>/dev/null) &&
    folder=$(ls -d "$wine_dir"/Kalvadur-*-windows-x86_64 2>/dev/null) &&
    [ -f "$WINEPREFIX/system.reg" ] ||
    fail "no packages or wine prefix in $wine_dir: the test windows_packages makes them"
}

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

# The Linux program LINUX-PROGRAM's window on this X server: sets $linux_size
# to its inside; with SCREENSHOT, a picture of it there.
linux_window() {
  local linux_pid linux_window
  env -u FONTCONFIG_FILE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$1" &
  linux_pid=$!
  linux_window=$(wait_for_windows "$linux_pid" '^Kalvadur$' 1)
  linux_size=$(client_size "$linux_window")
  [ -z "${2:-}" ] || import -window "$linux_window" "$2"
  xdotool key alt+F4
  wait_for_exit "$linux_pid"
}
# Whether a window's inside, $1 (WxH), is the Linux window's: the layout's
# outer size less the frame as each system sees it. Wine's Windows frame
# metrics and openbox's frame differ by a few pixels across, and by up to a
# dozen down, since wine's caption follows the face it has for captions; the
# density rule, had it scaled, would change either by a thirteenth (28
# pixels) or more.
near_linux_size() {
  local w h lw lh
  IFS=x read -r w h <<<"$1"
  IFS=x read -r lw lh <<<"$linux_size"
  [ $((w - lw)) -ge -4 ] && [ $((w - lw)) -le 4 ] && [ $((h - lh)) -ge -12 ] && [ $((h - lh)) -le 12 ]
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

# --- The installer's tests (wine_installer.sh, wine_running.sh) -------------

# Where the installer puts Kalvadur: the folder, as wine's Unix path and as
# Windows names it, and (after installer_fixture) its registry keys: the one
# that keeps the folder, which the Windows build names in registry-key.txt,
# the vendor's above it, and the Apps entry.
installed="$WINEPREFIX/drive_c/Program Files/Kalvadur"
installed_windows='C:\Program Files\Kalvadur'
installer_fixture() {
  fixture_packages
  program_key="HKLM\\$(cat "$build/packaging/registry-key.txt")" || fail "the Windows build names no registry key"
  vendor_key=${program_key%\\*}
  entry_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${program_key##*\\}"
}

# wine reads a command's arguments in the locale's character set; the
# vendor's name is not ASCII.
registry_has() { LC_ALL=C.UTF-8 wine reg query "$1" >/dev/null 2>&1; }
# Key $1 and the keys below it as reg export writes them, a value a line
# ("Name"="text" for REG_SZ, "Name"=dword:0000abcd for REG_DWORD), in UTF-8;
# nothing when there is no such key.
registry_export() {
  rm -f "$scratch/export.reg"
  LC_ALL=C.UTF-8 wine reg export "$1" "$(winepath -w "$scratch/export.reg")" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r'
}

# Kalvadur's entries and any uninstaller's in the Start menus, all users'
# and the user's, files and folders, relative to C:.
start_menu_entries() {
  find "$WINEPREFIX/drive_c" -path '*/Start Menu/*' \( -iname '*kalvadur*' -o -iname '*uninstall*' \) -printf '%P\n' |
    sort
}
# Fails unless the Start menu has exactly the one entry Kalvadur, directly
# in all users' Programs.
one_start_menu_entry() {
  local entries
  entries=$(start_menu_entries)
  [ "$entries" = "ProgramData/Microsoft/Windows/Start Menu/Programs/Kalvadur.lnk" ] ||
    fail "the Start menu has ${entries:-nothing} instead of the one entry Programs\\Kalvadur.lnk"
}
# Fails unless no folder, Start-menu entry or registry key of Kalvadur's is
# left; $1 says after what.
nothing_left() {
  [ ! -e "$installed" ] || fail "$1 left $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
  [ -z "$(start_menu_entries)" ] || fail "$1 left the Start-menu entries $(start_menu_entries | tr '\n' ' ')"
  for key in "$entry_key" "$program_key" "$vendor_key"; do
    ! registry_has "$key" || fail "$1 left the registry key $key"
  done
}

# What makes up an install, to compare before and after: the folder's files
# with their checksums, the Start-menu entries and the registry keys.
install_state() {
  [ ! -d "$installed" ] || (cd "$installed" && find . -type f -print0 | sort -z | xargs -0 md5sum)
  start_menu_entries
  registry_export "$vendor_key"
  registry_export "$entry_key"
}
# Fails unless the install is as install_state found it in $1; $2 says after
# what.
install_is() {
  [ "$(install_state)" = "$1" ] ||
    fail "after $2 the install is not as it was: $(diff <(echo "$1") <(install_state) | head -5 | tr '\n' ' ')"
}

# Runs the wine command "$@", an installer or uninstaller run silently,
# which asks nothing and so must end by itself: fails, saying what the
# dialogs on the screen wait for, unless it does within 120 s. Sets $code to
# its exit code.
run_unattended() {
  wine "$@" &
  local started=$!
  for _ in $(seq 1200); do
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$started" 2>/dev/null || fail "$* did not end within 120 s, its dialogs: $(dialogs | tr '\n' ' ')"
  wait_for_exit "$started"
}
# Installs silently; fails unless the installer succeeds.
install_silently() {
  run_unattended "$installer" /S
  [ "$code" = 0 ] || fail "the silent install failed with exit code $code"
}
# Runs the installed uninstaller silently in its folder (_?=), as the
# installer runs an earlier one, and sets $code to its exit code. Started as
# Apps starts it, it would copy itself into the temporary folder, start the
# copy and end at once with 0. _?= takes the rest of the command line as it
# is, unquoted, which wine's quoting of arguments with blanks would spoil:
# cmd runs it from a batch file.
uninstall_in_place() {
  printf '@"%s\\Uninstall.exe" /S _?=%s\r\n' "$installed_windows" "$installed_windows" >"$scratch/uninstall.bat"
  run_unattended cmd /c "$(winepath -w "$scratch/uninstall.bat")"
}

# The dialogs on the screen as programs/dialog_text.cpp reads them.
dialogs() { wine "$build/dialog_text.exe" 2>/dev/null | tr -d '\r'; }
# Whether a dialog on the screen has the line $1 as dialogs gives it.
dialogs_show() { dialogs | grep -qxF "$1"; }
# The message box captioned $1 on the screen as "BUTTONS<TAB>TEXT", its
# buttons' ids in their order ("4 2": Retry and Cancel; "6 7": Yes and No);
# nothing when there is none.
message_box() {
  dialogs | awk -F'\t' -v caption="$1" '
    $1 == "window" { if (text != "") exit; mine = $2 == caption; buttons = ""; next }
    mine && $2 == "Button" { buttons = buttons (buttons == "" ? "" : " ") $1 }
    mine && $1 == 65535 && $2 == "Static" { text = $3 }
    END { if (text != "") print buttons "\t" text }'
}
# Waits up to 60 s for the message box captioned $1; sets $box as
# message_box gives it.
wait_for_message_box() {
  for _ in $(seq 120); do
    box=$(message_box "$1")
    [ -z "$box" ] || return 0
    sleep 0.5
  done
  fail "no message box '$1' within 60 s"
}
# Waits up to 60 s until the wizard captioned $1 (its page's subcaption, if
# any, after it) shows the page whose Next button reads $2, with no message
# box over it; fails when a message box shows instead.
wait_for_page() {
  local found
  for _ in $(seq 120); do
    found=$(dialogs | awk -F'\t' -v caption="$1" -v next_text="$2" '
      $1 == "window" { mine = index($2, caption) == 1; next }
      mine && $1 == 65535 && $2 == "Static" { print "box\t" $3; exit }
      mine && $1 == 1 && $2 == "Button" && $3 == next_text { print "page" }')
    case $found in
      page) return 0 ;;
      box*) fail "a message box showed instead of the page with '$2': ${found#box?}" ;;
    esac
    sleep 0.5
  done
  fail "the page with '$2' did not show within 60 s"
}
# Presses the keys "$2"... in the newest visible window whose name begins
# with $1, as a person would after bringing it to the front.
press_in() {
  local window
  window=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | tail -1)
  [ -n "$window" ] || fail "no window '$1' to press ${*:2} in"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  shift
  xdotool key "$@"
}

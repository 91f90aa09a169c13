#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page as a blind user hears it in Firefox: Firefox ESR, with a profile
# of the test's own, shows the page under Xvfb and openbox, driven with the
# keyboard through xdotool, and Debian's screen reader Orca reads it; its
# speech is written into a file (tests/support/orca.sh). Each field is heard
# with its caption, its unit and its whole value; the result after Enter
# through the live region; a failure box with its caption and its message,
# each once, then its OK; Enter on OK brings the focus back to the field,
# Orca in focus mode again.
#
#   orca_page.sh PAGE-FOLDER
# Exit code 77 (skipped) when Xvfb, openbox, xdotool, D-Bus, Firefox ESR,
# Orca or speech-dispatcher is missing.
set -euo pipefail

page=$1/index.html
support=$(dirname "$0")/../../tests/support
source "$support/desktop.sh"
source "$support/orca.sh"
require_tools xvfb-run openbox xdotool xprop firefox-esr
require_orca

run_on_own_session "$0" "$@"
run_under_xvfb "$0" "$@"

# Firefox makes its accessibility tree for a screen reader when asked so.
export LC_ALL=C.UTF-8 GNOME_ACCESSIBILITY=1
firefox_pid=
trap '[ -z "$firefox_pid" ] || kill "$firefox_pid" 2>/dev/null || true; stop_orca; stop_openbox' EXIT
start_openbox
start_orca

# A profile that opens the page alone: no first-run pages, no questions.
profile=$orca_folder/firefox
mkdir -p "$profile"
cat >"$profile/user.js" <<'END'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.tabs.warnOnClose", false);
END

MESSAGE="'abc' is not a valid floating point value."

# The focus order from the bore field, each field as Orca says it.
FOCUS_ORDER=(
  "Lökethossz, mm entry 65 selected."
  "Hengerszám, db entry 2 selected."
  "Hengertérfogat, cm3 entry."
)

echo "The page opens with the focus in the bore field"
listen
firefox-esr --no-remote --profile "$profile" "file://$(realpath "$page")" >"$orca_folder/firefox.log" 2>&1 &
firefox_pid=$!
hear_seconds=60 hear "Furatátmérő, mm entry 58 selected."
pass "at the start: the bore field, its unit and 58"

echo "Tab through the fields"
for field in "${FOCUS_ORDER[@]}"; do
  keys_then_hear Tab "$field"
  pass "Tab: $field"
done

echo "Enter computes; the live region says the result"
keys_then_hear "shift+Tab shift+Tab shift+Tab" "Furatátmérő, mm entry 58 selected."
keys_then_hear Return "Hengertérfogat: 343.47 köbcentiméter"
pass "the result: 343.47 whole, with its caption and unit"

echo "A failure box: its caption and its message once, then OK"
listen
xdotool type --delay 80 abc
# Enter a moment after the typing, as a person presses it: Firefox can
# report the last letter's caret move after the box has taken the focus,
# and Orca then silently takes its place back to the field, so that the
# field is no news when OK gives the focus back to it.
sleep 1
xdotool key Return
hear "OK push button."
# All that was said from the typing to OK, as one text: Orca may say the
# caption and the message in one utterance, with the box's role between.
said=$(heard | sed '/^OK push button\.$/q' | tr '\n' ' ')
for part in "Kalvadur" "$MESSAGE"; do
  count=$( (grep -oF -- "$part" <<<"$said" || true) | wc -l)
  [ "$count" = 1 ] || fail "\"$part\" was heard $count times before OK: $said"
done
[[ $said == *Kalvadur*"$MESSAGE"* ]] || fail "the caption was not heard before the message: $said"
pass "the box: its caption, then its message, each once, then OK"
echo "Enter on OK brings the focus back to the field"
keys_then_hear Return "Furatátmérő, mm entry abc selected." "Focus mode"
pass "Enter on OK: back in the bore field, in focus mode"
echo "$passed passed"

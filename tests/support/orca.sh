# SPDX-License-Identifier: MIT
# Listening to Debian's screen reader, Orca, as a blind user hears it: sourced
# by a script that already runs on its own X server and D-Bus session (and
# has sourced desktop.sh). speech-dispatcher's generic module writes each
# string Orca speaks as a line of $spoken instead of playing it, so no sound
# card is needed. Everything lives in a folder of the test's own (HOME, the
# XDG folders, speech-dispatcher's socket, Orca's settings): neither meets a
# person's speech-dispatcher or Orca, nor another test's.
#
#   run_on_own_session "$0" "$@"   runs the script again on a D-Bus session of its own
#   start_orca            starts speech-dispatcher and Orca, waits for Orca's greeting
#   listen                what is heard from now on is what hear and heard see
#   hear LINE...          waits until the lines are heard, in this order, for
#                         $hear_seconds at the most
#   keys_then_hear KEYS LINE...  presses the keys (xdotool's names), then hear
#   heard                 the lines heard since listen
#   stop_orca             ends both and removes the folder (call it on exit)

# Exits with 77 (skipped) without Orca, speech-dispatcher or its generic module.
require_orca() {
  require_tools dbus-run-session speech-dispatcher
  python=/usr/bin/python3
  if ! [ -x "$python" ] || ! "$python" -c 'import orca.orca_platform, pyatspi' 2>/dev/null ||
    ! [ -x /usr/lib/speech-dispatcher-modules/sd_generic ]; then
    echo "SKIPPED: orca or speech-dispatcher not installed (scripts/install-deps.sh test installs them)"
    exit 77
  fi
}

orca_folder=$(mktemp -d)
spoken=$orca_folder/spoken
orca_pid=
speech_pid=
heard_from=0
hear_seconds=15   # how long hear waits

stop_orca() {
  # Orca ends on SIGTERM as at the end of a session; speech-dispatcher after it.
  local pid
  for pid in $orca_pid $speech_pid; do
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  orca_pid= speech_pid=
  rm -rf "$orca_folder"
}

# Orca, the programs it reads and the accessibility bus share one D-Bus session.
run_on_own_session() {
  if [ -z "${KALVADUR_OWN_SESSION:-}" ]; then
    export KALVADUR_OWN_SESSION=1
    exec dbus-run-session -- "$@"
  fi
}

start_orca() {
  local home=$orca_folder/home
  mkdir -p "$home" "$orca_folder/runtime" "$orca_folder/speech/modules" "$orca_folder/settings"
  chmod 700 "$orca_folder/runtime"
  export HOME=$home XDG_RUNTIME_DIR=$orca_folder/runtime XDG_CONFIG_HOME=$home/.config
  export XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
  export SPEECHD_ADDRESS=unix_socket:$orca_folder/speech.sock
  # The module still opens an audio output, which ALSA's null device gives
  # on a machine without a sound card.
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/.asoundrc"
  cat >"$orca_folder/speech/speechd.conf" <<END
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "alsa"
END
  # The module puts each text between single quotes, its own quotes escaped.
  cat >"$orca_folder/speech/modules/generic.conf" <<END
GenericExecuteSynth "echo '\$DATA' >> $spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "listener"
END
  : >"$spoken"
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$orca_folder/speech.sock" --config-dir "$orca_folder/speech" \
    --pid-file "$orca_folder/speech.pid" --log-dir "$orca_folder" >/dev/null 2>&1 &
  speech_pid=$!
  wait_until "speech-dispatcher listens" test -S "$orca_folder/speech.sock"
  "$python" "$(dirname "${BASH_SOURCE[0]}")/orca_launch.py" "$orca_folder/settings" "$orca_folder/orca-debug.txt" \
    >"$orca_folder/orca.out" 2>&1 &
  orca_pid=$!
  listen
  hear "Screen reader on."
}

listen() { heard_from=$(wc -l <"$spoken"); }

heard() { tail -n +"$((heard_from + 1))" "$spoken"; }

# Whether the lines "$@" are among those heard since listen, in this order.
heard_in_order() {
  local wanted=("$@") index=0 line
  while IFS= read -r line && [ "$index" -lt "${#wanted[@]}" ]; do
    [ "$line" = "${wanted[$index]}" ] && index=$((index + 1))
  done < <(heard)
  [ "$index" = "${#wanted[@]}" ]
}

hear() {
  for _ in $(seq $((hear_seconds * 20))); do
    heard_in_order "$@" && return 0
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended; its output: $(tail -5 "$orca_folder/orca.out")"
    sleep 0.05
  done
  fail "Orca did not say $(printf '"%s" ' "$@")but: $(heard | tr '\n' '|')"
}

# How many of the lines heard since listen are exactly $1.
times_heard() { heard | grep -cxF -- "$1" || true; }

keys_then_hear() {
  local keys=$1
  shift
  listen
  # shellcheck disable=SC2086  # the keys are separate words
  xdotool key --delay 150 $keys
  hear "$@"
}

#!/usr/bin/env bash
# How soon the game ends on SIGTERM with a coached Jacks or Better table open, as a whole
# process: while the coach's strategy card is still generated (the signal DELAY seconds
# after the table opened) and once it is made (idle), the best and the median of several
# runs, in milliseconds from the signal to the end of the process.
#   tools/bench/time_exit.sh [PROGRAM [PREVIOUS_PROGRAM]]
# PROGRAM defaults to build/game/vandpoker; with PREVIOUS_PROGRAM (an older build) each
# figure is shown beside the older one's, the two run by turns. The table is opened by the
# tests' player plugin (build/tests/app/probeplugins, VP_COACH_PROBE=table). VP_RUNS
# (default 7) runs of each; VP_DELAYS (default "0.3 1.0 1.8") the delays.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
new="$(realpath "${1:-$root/build/game/vandpoker}")"
old="${2:+$(realpath "$2")}"
runs="${VP_RUNS:-7}"
delays="${VP_DELAYS:-0.3 1.0 1.8}"
plugins="${VP_PROBE_PLUGINS:-$root/build/tests/app/probeplugins}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of program $1: the signal $2 seconds after the table opened ("idle": once the
# card is made, and half a second more). Prints the milliseconds to the end, or "-" when
# the card was ready before a delayed signal (no generation to cut short).
one_run() {
    local program="$1" delay="$2"
    local folder="$work/run"
    rm -rf "$folder"
    mkdir -p -m 0700 "$folder/config/VandPoker"
    printf '[Settings]\nCoach=true\nCoachMode=advice\n' >"$folder/config/VandPoker/VandPoker.conf"
    local out="$folder/out"
    (cd "$folder" && exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$folder/config" \
        XDG_RUNTIME_DIR="$folder/config" QT_PLUGIN_PATH="$plugins" \
        QT_QPA_GENERIC_PLUGINS=coachprobe VP_COACH_PROBE=table "$program" >"$out" 2>/dev/null) &
    local pid=$!
    local wanted="table open"
    [ "$delay" = idle ] && wanted="card ready"
    until grep -q "$wanted" "$out" 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended before: $wanted" >&2; exit 1; }
        sleep 0.01
    done
    if [ "$delay" = idle ]; then sleep 0.5; else sleep "$delay"; fi
    local ready=no
    grep -q "card ready" "$out" && ready=yes
    local start=$EPOCHREALTIME
    kill -TERM "$pid"
    wait "$pid" || true
    local end=$EPOCHREALTIME
    if [ "$delay" != idle ] && [ "$ready" = yes ]; then
        echo -
    else
        awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f\n", (e - s) * 1000 }'
    fi
}

# The best and the median of a list of times, "-" left out.
summary() {
    grep -v -- - | sort -n | awk '{ t[NR] = $1 } END {
        if (NR == 0) { printf "%14s", "-"; exit }
        printf "%6d %7d", t[1], t[int((NR + 1) / 2)] }'
}

printf '%-18s %14s' "signal" "best / median"
[ -n "$old" ] && printf '   %14s' "previous build"
printf '\n'
for delay in $delays idle; do
    : >"$work/new.times"
    : >"$work/old.times"
    for ((run = 0; run < runs; ++run)); do
        one_run "$new" "$delay" >>"$work/new.times"
        [ -n "$old" ] && one_run "$old" "$delay" >>"$work/old.times"
    done
    label="after ${delay} s"
    [ "$delay" = idle ] && label="idle"
    printf '%-18s %14s' "$label" "$(summary <"$work/new.times")"
    [ -n "$old" ] && printf '   %14s' "$(summary <"$work/old.times")"
    printf '\n'
done

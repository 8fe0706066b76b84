#!/usr/bin/env bash
# Whole-process timings of vpcalc, the way a player runs it: the best of several runs and
# their median, in milliseconds.
#   tools/bench/time_vpcalc.sh [VPCALC [PREVIOUS_VPCALC]]
# VPCALC defaults to build/tools/vpcalc/vpcalc. With PREVIOUS_VPCALC (an older build) each
# figure is shown beside the older one's ("-" where it lacks the command). VP_CORE (default
# 1) is the core for the one-core runs (taskset: vpcalc then works on one thread), VP_RUNS
# (default 7) the number of runs of each.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
new="${1:-$root/build/tools/vpcalc/vpcalc}"
old="${2:-}"
core="${VP_CORE:-1}"
runs="${VP_RUNS:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The best and the median of $runs runs of "$@" with stdin from $input, in ms.
measure() {
    local input="$1"
    shift
    local times=()
    for ((run = 0; run < runs; ++run)); do
        local start=$EPOCHREALTIME
        if ! "$@" <"$input" >/dev/null 2>&1; then
            printf '%8s %8s' - - # this build lacks the command
            return
        fi
        local end=$EPOCHREALTIME
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%8.1f %8.1f", t[1], t[int((NR + 1) / 2)] }'
}

# A million random hands of 52 cards, one per line, the same on every run.
awk 'BEGIN {
    srand(20261218)
    for (line = 0; line < 1000000; ++line) {
        delete taken
        text = ""
        for (count = 0; count < 5;) {
            card = int(rand() * 52)
            if (card in taken) continue
            taken[card] = 1
            text = text (count ? " " : "") card
            ++count
        }
        print text
    }
}' >"$work/hands"
head -1 "$work/hands" >"$work/hand"
: >"$work/empty"

row() {
    local name="$1" input="$2"
    shift 2
    local figures
    figures="$(measure "$input" "$@")"
    if [ -n "$old" ]; then
        local args=("$@")
        for i in "${!args[@]}"; do [ "${args[$i]}" = "$new" ] && args[$i]="$old"; done
        figures="$figures   $(measure "$input" "${args[@]}")"
    fi
    printf '%-44s %s\n' "$name" "$figures"
}

echo "vpcalc: $new${old:+ (beside $old)}; $runs runs each; best and median in ms"
one=(taskset -c "$core")
for game in deuces jacks joker treasure; do
    row "rtp $game, one core" "$work/empty" "${one[@]}" "$new" rtp "$game"
done
for game in deuces jacks joker treasure; do
    row "rtp $game, every core" "$work/empty" "$new" rtp "$game"
done
row "hold jacks, one hand, one core" "$work/empty" "${one[@]}" "$new" hold jacks 0 12 11 10 21
row "hold jacks -, one hand, one core" "$work/hand" "${one[@]}" "$new" hold jacks -
row "hold jacks -, a million hands, one core" "$work/hands" "${one[@]}" "$new" hold jacks -
for game in jacks treasure; do
    row "risk $game 10000 bets 10000 hands, one core" "$work/empty" "${one[@]}" "$new" risk "$game" \
        --bankroll 10000 --hands 10000
done
row "paytables, the whole library, one core" "$work/empty" "${one[@]}" "$new" paytables
row "paytables, the whole library, every core" "$work/empty" "$new" paytables
# Ten hands a round: the round's figures, and 1000 rounds from 1000 bets.
for game in jacks treasure; do
    row "rtp $game --play 10, every core" "$work/empty" "$new" rtp "$game" --play 10
    row "risk $game 1000 bets 1000 rounds of 10, every core" "$work/empty" "$new" risk "$game" \
        --bankroll 1000 --hands 1000 --play 10
done
echo "(hands a second after the tables: 1e6 / (the million - the one hand) * 1000)"

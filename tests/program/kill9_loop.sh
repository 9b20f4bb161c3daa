#!/usr/bin/env bash
# Kills the real headless program with SIGKILL at random moments, again and again, on one data
# folder, and checks after every kill that nothing that was saved is lost and nothing is paid twice:
#   - the record file reads and its checksum matches;
#   - the next start logs no damage, no recovery from a backup and no reset;
#   - progress never goes back: the stored totalPlayTime and totalGoldEarned never decrease from
#     one kill to the next;
#   - offline income: each start offers at most once, no time away is offered twice (the span an
#     offer pays for never overlaps an earlier offer's), and no offer is more than one capped time
#     away pays (the game logs both); gold earned never goes back (above).
# Every run has a pinned clock (--utc-start): a start comes 120 s after the previous one (too
# short for offline income), every tenth one 4 hours after (a real absence, paid once).
# The bot plays (--autoplay) with a large frame time, so the keeper enters his base and the game
# saves many times a second; kills land before, during and after saves. A run that is not killed
# ends by itself after 1000 frames (100 game seconds) as a player's quit does.
#
# Usage: tests/program/kill9_loop.sh BINARY [iterations (300)] [data folder (a new temporary one)]
#                                    [longest wait before the kill, in seconds (1)] [shortest (0.02)]
# A short window (0.1 to 0.45) puts most kills into the start: the read, the start-up save and the
# roll of the backups. Exit status 0 when every check held.
set -u
binary="$1"
iterations="${2:-300}"
folder="${3:-$(mktemp -d /tmp/mh-kill9.XXXXXX)}"
longest_ms=$(awk -v s="${4:-1}" 'BEGIN { printf "%d", s * 1000 }')
shortest_ms=$(awk -v s="${5:-0.02}" 'BEGIN { printf "%d", s * 1000 }')
here="$(cd "$(dirname "$0")" && pwd)"
record="$folder/data/pl_data_DataManagement.PlayerDataManager.gd"
mkdir -p "$folder/data" "$folder/logs"

failures=0
previous='{"totalPlayTime": 0, "totalGoldEarned": 0}'
changed=0
inside=0
clock=1800000000
gap=0
offers=0
paid_until=0
: > "$folder/runs.txt"  # per run: gap, seconds offered (-1: none), gold offered, gold earned before, after
for i in $(seq 1 "$iterations"); do
    log="$folder/logs/run$i.log"
    if [ $((i % 10)) -eq 0 ]; then gap=14400; else gap=120; fi
    clock=$((clock + gap))
    "$binary" --headless --autoplay --frames 1000 --dt 0.1 --seed "$i" --utc-start "$clock" \
        --data-dir "$folder/data" > "$log" 2>&1 &
    pid=$!
    sleep "$(awk -v r="$RANDOM" -v s="$shortest_ms" -v l="$longest_ms" \
        'BEGIN { printf "%.3f", (s + r % (l - s)) / 1000 }')"
    kill -9 "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    # A temporary file left behind: the kill came between writing the new record and renaming it
    # into place (or inside the roll of the backups).
    if compgen -G "$record.tmp*" > /dev/null || compgen -G "$record.bak.tmp*" > /dev/null; then
        inside=$((inside + 1))
    fi

    if grep -E "is damaged|Recovered|Something goes wrong|cannot be used|in use by another" "$log" > /dev/null; then
        echo "run $i: the start found a damaged record:"
        grep -E "is damaged|Recovered|Something goes wrong|cannot be used|in use by another" "$log" | head -3
        failures=$((failures + 1))
    fi
    offered=$(grep -c '^offline income: ' "$log")
    if [ "$offered" -gt 1 ]; then
        echo "run $i: $offered offline income offers in one start"
        failures=$((failures + 1))
    fi
    [ "$offered" -gt 0 ] && offers=$((offers + 1))
    line=$(grep -m1 '^offline income: ' "$log")
    seconds=$(echo "$line" | sed -n 's/^offline income: \([0-9]*\) s away, .*/\1/p')
    gold=$(echo "$line" | sed -n 's/.* s away, \([0-9.e+]*\) gold offered of at most .*/\1/p')
    most=$(echo "$line" | sed -n 's/.* gold offered of at most \([0-9.e+]*\)$/\1/p')
    if [ -n "$line" ] && ! awk -v g="$gold" -v m="$most" 'BEGIN { exit !(g <= m) }'; then
        echo "run $i: offered $gold gold, more than the $most one time away pays"
        failures=$((failures + 1))
    fi
    # The time each offer pays for, [clock - seconds, clock], never overlaps an earlier offer's
    # that reached the device (an offer killed before its save pays nothing: neither its stamp
    # nor the gold was stored, so the next start offers that time again, once).
    if [ -n "$seconds" ] && [ $((clock - seconds)) -lt "$paid_until" ]; then
        echo "run $i: offered $seconds s away, but $((paid_until - clock + seconds)) s of it were offered before"
        failures=$((failures + 1))
    fi
    [ -f "$record" ] || continue  # killed before the first save of a new folder
    if ! now="$(python3 "$here/read_record.py" "$record")"; then
        echo "run $i: the record file does not read"
        failures=$((failures + 1))
        continue
    fi
    if ! python3 - "$previous" "$now" << 'EOF2'; then
import json, sys
before, after = json.loads(sys.argv[1]), json.loads(sys.argv[2])
for key in ("totalPlayTime", "totalGoldEarned"):
    if after[key] < before[key]:
        print("%s went back from %s to %s" % (key, before[key], after[key]))
        sys.exit(1)
if after.get("$checksum") != "matches":
    print("the record has no checksum")
    sys.exit(1)
EOF2
        echo "run $i: progress was lost"
        failures=$((failures + 1))
    fi
    python3 -c 'import json,sys; b,a=json.loads(sys.argv[1]),json.loads(sys.argv[2]); print(sys.argv[3], sys.argv[4] or -1, sys.argv[5] or 0, b["totalGoldEarned"], a["totalGoldEarned"])' \
        "$previous" "$now" "$gap" "$seconds" "$gold" >> "$folder/runs.txt"
    if [ -n "$seconds" ] && python3 -c 'import json,sys; sys.exit(json.loads(sys.argv[1])["lastExitTime"] < (621355968000000000 + int(sys.argv[2]) * 10**7))' "$now" "$clock"; then
        paid_until=$clock  # the offer's stamp is stored: that time away is spent
    fi
    [ "$now" != "$previous" ] && changed=$((changed + 1))
    previous="$now"
done

# The gold earned over the loop, and how much of it offline income can have been (each offer taken
# twice, as the bot does with the advertisement).
python3 - "$folder/runs.txt" << 'EOF2'
import sys
rows = [l.split() for l in open(sys.argv[1]) if l.strip()]
print("gold earned over the loop: %.4g; offline income offered: %.4g gold in %d offers (at most %.4g taken)"
      % (float(rows[-1][4]) if rows else 0, sum(float(r[2]) for r in rows), sum(1 for r in rows if r[1] != "-1"),
         2 * sum(float(r[2]) for r in rows)))
EOF2

# "saved" is logged at each base visit; every start also saves once.
visits=$(cat "$folder"/logs/*.log | grep -c '^saved$')
echo "$iterations kills on $folder: $failures failed checks; $visits base-visit saves before the kills;" \
    "the stored progress moved on after $changed of the kills; $inside kills came inside a save;" \
    "$offers starts offered offline income (a long absence came $((iterations / 10)) times)"
[ -f "$record" ] && python3 -c 'import json,sys; r=json.loads(sys.argv[1]); print("last stored record: island %d, gold %.2f, play time %.1f s, gold earned %.2f" % (r["levelNumber"], r["gold"], r["totalPlayTime"], r["totalGoldEarned"]))' "$previous"
ls "$folder/data"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Kills the real headless program with SIGKILL at random moments, again and again, on one data
# folder, and checks after every kill that nothing that was saved is lost:
#   - the record file reads and its checksum matches;
#   - the next start logs no damage, no recovery from a backup and no reset;
#   - progress never goes back: the stored totalPlayTime and totalGoldEarned never decrease from
#     one kill to the next.
# The bot plays (--autoplay) with a large frame time, so the keeper enters his base and the game
# saves many times a second; kills land before, during and after saves.
#
# Usage: tests/data/kill9_loop.sh BINARY [iterations (300)] [data folder (a new temporary one)]
#                                 [longest wait before the kill, in seconds (4)] [shortest (0.02)]
# A short window (0.1 to 0.45) puts most kills into the start: the read, the start-up save and the
# roll of the backups.
# Not part of the test suite: it runs for several minutes. Exit status 0 when every check held.
set -u
binary="$1"
iterations="${2:-300}"
folder="${3:-$(mktemp -d /tmp/mh-kill9.XXXXXX)}"
longest_ms=$(awk -v s="${4:-4}" 'BEGIN { printf "%d", s * 1000 }')
shortest_ms=$(awk -v s="${5:-0.02}" 'BEGIN { printf "%d", s * 1000 }')
here="$(cd "$(dirname "$0")" && pwd)"
record="$folder/data/pl_data_DataManagement.PlayerDataManager.gd"
mkdir -p "$folder/data" "$folder/logs"

failures=0
previous='{"totalPlayTime": 0, "totalGoldEarned": 0}'
changed=0
inside=0
for i in $(seq 1 "$iterations"); do
    log="$folder/logs/run$i.log"
    "$binary" --headless --autoplay --frames 100000000 --dt 0.1 --seed "$i" --data-dir "$folder/data" \
        > "$log" 2>&1 &
    pid=$!
    # From the shortest wait (20 ms: before the start-up save) to the longest (a few base visits
    # at 4 s: the bot plays about 50 game seconds a second).
    sleep "$(awk -v r="$RANDOM" -v s="$shortest_ms" -v l="$longest_ms" \
        'BEGIN { printf "%.3f", (s + r % (l - s)) / 1000 }')"
    kill -9 "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    # A temporary file left behind: the kill came between writing the new record and renaming it
    # into place (or inside the roll of the backups).
    if [ -e "$record.tmp" ] || [ -e "$record.bak.tmp" ]; then inside=$((inside + 1)); fi

    if grep -E "is damaged|Recovered|Something goes wrong|cannot be used" "$log" > /dev/null; then
        echo "run $i: the start found a damaged record:"
        grep -E "is damaged|Recovered|Something goes wrong|cannot be used" "$log" | head -3
        failures=$((failures + 1))
    fi
    [ -f "$record" ] || continue  # killed before the first save of a new folder
    if ! now="$(python3 "$here/read_record.py" "$record")"; then
        echo "run $i: the record file does not read"
        failures=$((failures + 1))
        continue
    fi
    if ! python3 - "$previous" "$now" << 'EOF'; then
import json, sys
before, after = json.loads(sys.argv[1]), json.loads(sys.argv[2])
for key in ("totalPlayTime", "totalGoldEarned"):
    if after[key] < before[key]:
        print("%s went back from %s to %s" % (key, before[key], after[key]))
        sys.exit(1)
if after.get("$checksum") != "matches":
    print("the record has no checksum")
    sys.exit(1)
EOF
        echo "run $i: progress was lost"
        failures=$((failures + 1))
    fi
    [ "$now" != "$previous" ] && changed=$((changed + 1))
    previous="$now"
done

# "saved" is logged at each base visit; every start also saves once.
visits=$(cat "$folder"/logs/*.log | grep -c '^saved$')
echo "$iterations kills on $folder: $failures failed checks; $visits base-visit saves before the kills;" \
    "the stored progress moved on after $changed of the kills; $inside kills came inside a save"
[ -f "$record" ] && python3 -c 'import json,sys; r=json.loads(sys.argv[1]); print("last stored record: island %d, gold %.2f, play time %.1f s, gold earned %.2f" % (r["levelNumber"], r["gold"], r["totalPlayTime"], r["totalGoldEarned"]))' "$previous"
ls "$folder/data"
[ "$failures" -eq 0 ]

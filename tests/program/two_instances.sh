#!/usr/bin/env bash
# Two players start the real program on one data folder, again and again, for a while: each of two
# launchers starts a game, lets it play up to 3 s and ends it (SIGTERM, or SIGKILL one time in
# three), then starts the next. Only one game may hold the folder; the other must say so and exit
# 1. Afterwards every record file and backup reads with a matching checksum and the preferences
# are JSON.
# Usage: tests/program/two_instances.sh BINARY [seconds (60)] [data folder (a new temporary one)]
set -u
binary="$1"
seconds="${2:-60}"
folder="${3:-$(mktemp -d /tmp/mh-two.XXXXXX)}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$folder/data" "$folder/logs"
launcher() {
    local who="$1" n=0 end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        n=$((n + 1))
        "$binary" --headless --autoplay --frames 100000000 --dt 0.1 --seed "$n" --data-dir "$folder/data" \
            > "$folder/logs/$who-$n.log" 2>&1 &
        local pid=$!
        sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", (r % 300) / 100 }')"
        if [ $((RANDOM % 3)) -eq 0 ]; then kill -9 "$pid" 2> /dev/null; else kill "$pid" 2> /dev/null; fi
        wait "$pid" 2> /dev/null
        echo "$?" > "$folder/logs/$who-$n.status"
    done
}
launcher a & a=$!
launcher b & b=$!
wait "$a" "$b"
failures=0
for f in "$folder"/data/pl_data_*; do
    if ! python3 "$here/read_record.py" "$f" > /dev/null; then
        echo "$f does not read"
        failures=$((failures + 1))
    fi
done
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$folder/data/prefs.json" || failures=$((failures + 1))
starts=$(ls "$folder"/logs/*.log | wc -l)
refused=$(grep -l "is in use by another running game" "$folder"/logs/*.log | wc -l)
played=$(grep -l "^saved$\|headless run ended" "$folder"/logs/*.log | wc -l)
damaged=$(grep -l "is damaged\|Recovered\|Something goes wrong" "$folder"/logs/*.log | wc -l)
[ "$damaged" -gt 0 ] && failures=$((failures + damaged))
echo "$starts starts in $seconds s: $refused refused (folder in use), $played played and saved; $damaged found a damaged record;" \
    "files: $(ls "$folder/data" | tr '\n' ' ')"
[ "$failures" -eq 0 ]

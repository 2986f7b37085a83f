#!/usr/bin/env bash
# The game is killed at random moments while it saves over and over: whatever is left on disk always loads.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"
RANDOM=$$

for round in 1 2 3 4 5 6 7 8; do
    "$orveil" --headless --data-dir "$dir" --settings "$dir/offline.json" --save-every 0.02 --run-for 3600 \
        --log "$dir/saving.log" > /dev/null 2>&1 &
    pid=$!
    sleep "$(( RANDOM % 2 + 1 )).$(( RANDOM % 10 ))"
    kill -9 "$pid" 2>/dev/null || { echo "round $round: the game ended by itself"; cat "$dir/saving.log"; exit 1; }
    wait "$pid" 2>/dev/null || true
    pid=""
    [ -f "$dir/database.json" ] || { echo "round $round: no save was written before the kill"; exit 1; }
    # A backup means the file was replaced at least once: the kill came during a run of saves.
    [ -f "$dir/database.json.bak" ] || { echo "round $round: the game did not save repeatedly"; exit 1; }
    python3 - "$dir" <<'PY' || { echo "round $round: a save file is not whole"; exit 1; }
import json, sys
d = sys.argv[1]
for name in ("database.json", "inventory.json"):
    json.load(open(f"{d}/{name}"))
PY
    # The next start reads it without falling back, then quits.
    "$orveil" --headless --data-dir "$dir" --settings "$dir/offline.json" --run-for 0.5 --log "$dir/check.log" \
        > /dev/null 2>&1 || { echo "round $round: the check run failed"; cat "$dir/check.log"; exit 1; }
    if grep -q "Quintab File Read Error\|could not be read" "$dir/check.log" || [ -e "$dir/database.json.bad" ]; then
        echo "round $round: the save left by the kill did not load"; cat "$dir/check.log"; exit 1
    fi
done
echo "save kill ok"

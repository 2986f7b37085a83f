#!/usr/bin/env bash
# A new player with no weapon starts two waves; both are lost, and the save keeps the new player's battle state.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

cat > "$dir/run.txt" <<SCRIPT
wait 1
click AttackButton
wait 99
click AttackButton
wait 90
quit
SCRIPT
"$orveil" --headless --scene MainScene --seed 3 --data-dir "$dir/data" --settings "$dir/offline.json" \
    --script "$dir/run.txt" --run-for 400 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
log="$dir/data/orveil.log"

losses=$(grep -c "Wave lost at stage 1$" "$log" || true)
[ "$losses" -eq 2 ] || { echo "expected two lost waves at stage 1, saw $losses"; grep "Wave" "$log"; exit 1; }
if grep -q "Wave won" "$log"; then echo "an undefended wave was won"; grep "Wave" "$log"; exit 1; fi
for bad in "Fault in" "Quintab Error" "Pool grew"; do
    if grep -q "$bad" "$log"; then echo "the log holds '$bad'"; grep "$bad" "$log" | head; exit 1; fi
done

python3 - "$dir/data/database.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
want = {"gold": 50000, "stageIndex": 1, "indexEnemy": 5}
for key, value in want.items():
    if save[key] != value:
        sys.exit(f"saved {key} is {save[key]}, not {value}")
if abs(save["starHP"] - 100.0) > 1e-4:
    sys.exit(f"saved starHP is {save['starHP']}, not 100")
PY
echo "defence lose ok"

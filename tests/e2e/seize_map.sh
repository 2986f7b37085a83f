#!/usr/bin/env bash
# The star map: the warp gate opens it with the camera on the map's start, a held drag moves the camera, the home
# button brings it back; after a restart with a conquered star in the save, a tap on that star moves nothing while
# a tap on another star flies the camera there.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() { # script file, log name
    "$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --script "$1" \
        --run-for 60 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
    cp "$dir/orveil.log" "$dir/$2"
}
positions() { # log name: every logged camera position, one "x y z" a line
    grep -o "Script position Main Camera: .*" "$dir/$1" | sed "s/Script position Main Camera: //"
}

cat > "$dir/first.txt" <<SCRIPT
wait 1.5
scene Seize
waitfor WarpGate 10
wait 1.5
tapobject WarpGate
waitfor MapHomeButton 5
wait 2
logpos Main Camera
drag 640 360 400 360 1
logpos Main Camera
click MapHomeButton
wait 1
logpos Main Camera
quit
SCRIPT
run "$dir/first.txt" first.log
mapfile -t first < <(positions first.log)
[ "${#first[@]}" -eq 3 ] || { echo "expected three camera positions: ${first[*]}"; cat "$dir/first.log"; exit 1; }
[ "${first[0]}" = "100.000 5.000 -10.000" ] || { echo "the gate should open the map at 100 5 -10: ${first[0]}"; exit 1; }
read -r x y z <<< "${first[1]}"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x >= 101 && y == 5) }' || {
    echo "a drag to the left should move the camera right: ${first[1]}"; exit 1; }
[ "${first[2]}" = "100.000 5.000 -10.000" ] || { echo "the home button should bring it back: ${first[2]}"; exit 1; }
[ -s "$dir/database.json" ] || { echo "the quit saved no database.json"; exit 1; }

# A save that lists the weakest star as conquered.
printf '{\n    "seizeJsonData": [\n        "Nareth"\n    ]\n}\n' > "$dir/seize.json"
cat > "$dir/second.txt" <<SCRIPT
wait 1.5
scene Seize
waitfor WarpGate 10
wait 1.5
tapobject WarpGate
waitfor MapHomeButton 5
wait 2
tapobject Star Nareth
wait 1.5
logpos Main Camera
tapobject Star Kovia
wait 1.5
logpos Main Camera
quit
SCRIPT
run "$dir/second.txt" second.log
mapfile -t second < <(positions second.log)
[ "${#second[@]}" -eq 2 ] || { echo "expected two camera positions: ${second[*]}"; cat "$dir/second.log"; exit 1; }
[ "${second[0]}" = "100.000 5.000 -10.000" ] || { echo "a conquered star should not move the camera: ${second[0]}"; exit 1; }
[ "${second[1]}" = "104.500 7.000 -10.000" ] || { echo "a tap on another star should fly there: ${second[1]}"; exit 1; }
grep -q '"Nareth"' "$dir/seize.json" || { echo "the conquered star left the save"; exit 1; }

for log in first.log second.log; do
    if grep -E "Fault|\[error\]|\[critical\]" "$dir/$log"; then
        echo "$log: the run logged a fault or an error"; exit 1
    fi
done
echo "seize map ok"

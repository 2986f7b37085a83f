#!/usr/bin/env bash
# A scripted headless tour: a tap on empty space shows the tap marker, then a `scene` step moves through every game
# scene and back to the main scene, and the log holds no fault and no error line.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/tour.txt" <<SCRIPT
# the hub searches the camera a second after the scene starts
wait 1.5
screenshot $dir/before.png
tapworld 14 1.5
wait 0.1
screenshot $dir/tap.png
log tapped empty space
scene IntroScene
wait 1
scene MainScene
wait 1
scene StarBase
wait 1
scene MineralSpace
wait 1
scene StarLab
wait 1
scene Seize
wait 1
scene BattlePlay
wait 1
scene MainScene
wait 1
log back home
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --script "$dir/tour.txt" \
    --run-for 60 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }

log="$dir/orveil.log"
grep -q "script: back home" "$log" || { echo "the tour did not reach its end"; cat "$log"; exit 1; }
for scene in IntroScene StarBase MineralSpace StarLab Seize BattlePlay MainScene; do
    grep -q "Scene '$scene' loaded" "$log" || { echo "no load of $scene"; grep "Scene '" "$log"; exit 1; }
done
if grep -E "Fault|\[error\]|\[critical\]" "$log"; then
    echo "the tour logged a fault or an error"; exit 1
fi

# The marker at world (14, 1.5) is at screen (917, 554) of the 1280x720 shot: its cyan ring and sparks appear there.
python3 - "$dir/before.png" "$dir/tap.png" <<'PY'
import struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, "8-bit shots expected"
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        prev = line
    return rows, channels

def cyan(path):
    rows, channels = pixels(path)
    count = 0
    for y in range(514, 594):
        for x in range(877, 957):
            r, g, b = rows[y][x * channels:x * channels + 3]
            count += 1 if b > 190 and g > 170 and r < g else 0
    return count

before, after = cyan(sys.argv[1]), cyan(sys.argv[2])
if after < before + 60:
    sys.exit(f"no tap marker at the tapped point: {before} cyan pixels before, {after} after")
PY
echo "scene tour ok"

#!/usr/bin/env bash
# A new player's first two starts, by taps alone: the boot logo and its status line lead to the title by
# themselves; the settings opened from the title keep the volumes and the language; Play shows the story once with
# the HUD hidden, then the HUD and the camera bar; the next start goes from Play to the HUD at once, and the exit button saves and ends
# the run. Every wait is on game time, so a busy machine gives the same result.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

cat > "$dir/first.txt" <<SCRIPT
wait 0.7
screenshot $dir/boot_logo.png
wait 0.5
screenshot $dir/boot_status.png
waitfor StartPlayButton 30
# the title's own sequence: the gate pops up, the robot flies out and lands
wait 3
screenshot $dir/title.png
click StartSettingButton
wait 1
slide FxSoundSlider 0.25
slide BgSoundSlider 0.6
click KoreanToggle
click SettingCloseButton
wait 1.5
click StartPlayButton
wait 3
screenshot $dir/story.png
wait 35
waitfor CameraButton1 1
screenshot $dir/after_story.png
log first start done
quit
SCRIPT

"$orveil" --headless --data-dir "$dir/data" --settings "$dir/offline.json" --script "$dir/first.txt" \
    --run-for 120 > "$dir/out1.txt" 2>&1 || { echo "first start: orveil exited with $?"; cat "$dir/out1.txt"; exit 1; }
log="$dir/data/orveil.log"
grep -q "script: first start done" "$log" || { echo "the first start did not reach its end"; cat "$log"; exit 1; }
grep -q "Scene 'IntroScene' loaded" "$log" || { echo "the title never loaded"; cat "$log"; exit 1; }

python3 - "$source_dir/tests/e2e" "$dir" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels, count
d = sys.argv[2]

def colours(shot):
    rows, channels = shot
    seen = {}
    for row in rows:
        for x in range(0, len(row), channels):
            key = bytes(row[x:x + 3])
            seen[key] = seen.get(key, 0) + 1
    total = sum(seen.values())
    return len(seen), 1.0 - max(seen.values()) / total

logo, status = pixels(f"{d}/boot_logo.png"), pixels(f"{d}/boot_status.png")
warm = lambda r, g, b: r > 200 and 120 < g < 230 and b < 120
pale_blue = lambda r, g, b: b > 200 and g > 150 and r < 200
# The logo (an orange star in a ring) stands at the centre from 0.5 s on.
if count(logo, 540, 200, 740, 400, warm) < 400:
    sys.exit("no boot logo at 0.7 s")
# The status line "Check For Updates" appears under it at 1 s.
before = count(logo, 440, 570, 840, 610, pale_blue)
after = count(status, 440, 570, 840, 610, pale_blue)
if after < before + 150:
    sys.exit(f"no status line at 1.2 s: {before} pale blue pixels before, {after} after")

n, unlike = colours(pixels(f"{d}/title.png"))
if n < 50 or unlike < 0.05:
    sys.exit(f"the title looks empty: {n} colours, {unlike:.1%} of pixels unlike the commonest")

gold = lambda r, g, b: r > 220 and 140 < g < 200 and b < 60
# The HUD's gold label (top left) is hidden during the story and drawn after it.
story, after_story = pixels(f"{d}/story.png"), pixels(f"{d}/after_story.png")
n, unlike = colours(story)
if n < 50 or unlike < 0.05:
    sys.exit(f"no story drawn 3 s after Play: {n} colours, {unlike:.1%} unlike the commonest")
if count(story, 20, 20, 320, 90, gold) > 0:
    sys.exit("the gold label is drawn during the story")
if count(after_story, 20, 20, 320, 90, gold) < 80:
    sys.exit("no gold label after the story")
# The camera bar (bottom left) opens after the story: its first button is an orange sun.
sun = lambda r, g, b: r > 220 and 110 < g < 200 and b < 90
bar_during, bar_after = count(story, 40, 600, 115, 680, sun), count(after_story, 40, 600, 115, 680, sun)
if bar_after < bar_during + 500:
    sys.exit(f"no camera bar after the story: {bar_during} orange pixels during it, {bar_after} after")

prefs = json.load(open(f"{d}/data/prefs.json"))
if prefs.get("startMovieValue") != "off":
    sys.exit(f"prefs.json after the story: {prefs}")
db = json.load(open(f"{d}/data/database.json"))
if (db["fxSound"], db["bgSound"], db["userLanguage"]) != (0.25, 0.6, "Korean (ko)"):
    sys.exit(f"the settings were not saved: {db['fxSound']}, {db['bgSound']}, {db['userLanguage']}")
PY

# The next start: Play leads to the HUD at once; the HUD's settings button opens the same window, whose exit button
# saves and ends the run (the script's last line is never reached).
cat > "$dir/second.txt" <<SCRIPT
waitfor StartPlayButton 30
wait 1
click StartPlayButton
waitfor CameraButton1 6
wait 1.5
screenshot $dir/hud.png
click SettingsButton
wait 1
click GameExitButton
wait 10
log the exit did not end the run
SCRIPT
rm "$dir/data/orveil.log"
"$orveil" --headless --data-dir "$dir/data" --settings "$dir/offline.json" --script "$dir/second.txt" \
    --run-for 120 > "$dir/out2.txt" 2>&1 || { echo "second start: orveil exited with $?"; cat "$dir/out2.txt"; exit 1; }
if grep -q "the exit did not end the run" "$log"; then
    echo "GameExitButton did not end the run"; cat "$log"; exit 1
fi
grep -q "Scene 'MainScene' loaded" "$log" || { echo "Play did not lead to the main scene"; cat "$log"; exit 1; }
python3 - "$source_dir/tests/e2e" "$dir" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels, count
d = sys.argv[2]
gold = lambda r, g, b: r > 220 and 140 < g < 200 and b < 60
if count(pixels(f"{d}/hud.png"), 20, 20, 320, 90, gold) < 80:
    sys.exit("the second start did not lead from Play to the HUD at once")
db = json.load(open(f"{d}/data/database.json"))
if (db["fxSound"], db["bgSound"], db["userLanguage"]) != (0.25, 0.6, "Korean (ko)"):
    sys.exit(f"the settings were not kept by the next start: {db['fxSound']}, {db['bgSound']}, {db['userLanguage']}")
PY

for out in "$dir/out1.txt" "$dir/out2.txt"; do
    if grep -E "Fault in|\[error\]|\[critical\]" "$out"; then
        echo "a run logged a fault or an error"; exit 1
    fi
done
echo "first launch ok"

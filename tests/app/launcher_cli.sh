#!/usr/bin/env bash
# The launcher from outside: what a refused option, a missing content folder, --list, --help and a
# headless computer-against-computer battle print, and their exit codes.
# Usage: launcher_cli.sh <inkstorm executable>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# run <name> <args...>: runs the game, keeping stdout, stderr and the exit code.
run() {
  local name="$1"; shift
  "$@" > "$scratch/$name.out" 2> "$scratch/$name.err"
  echo $? > "$scratch/$name.rc"
}

# refused <name> <code> <text> <args...>: exactly one line on stderr, holding <text>.
refused() {
  local name="$1" code="$2" text="$3"; shift 3
  run "$name" "$@"
  local rc lines
  rc="$(cat "$scratch/$name.rc")"
  lines="$(wc -l < "$scratch/$name.err")"
  [ "$rc" = "$code" ] || fail "$name: exit code $rc, not $code"
  [ "$lines" = 1 ] || fail "$name: $lines lines on stderr, not 1: $(cat "$scratch/$name.err")"
  grep -qF -- "$text" "$scratch/$name.err" || fail "$name: stderr lacks '$text': $(cat "$scratch/$name.err")"
}

refused bad-own 2 "--own: no fighter 'Nobody'" "$exe" --headless --own Nobody
refused huge-hp-mult 2 "--hp-mult" "$exe" --headless --hp-mult 1e30
refused tiny-hp-mult 2 "--hp-mult" "$exe" --headless --hp-mult 1e-30
refused infinite-hp-mult 2 "--hp-mult" "$exe" --headless --hp-mult inf
refused unknown-option 2 "unknown option '--nope'" "$exe" --nope
# A whole number out of its range names the range.
refused bet-side-range 2 "--bet-side needs a whole number from 0 to 1" "$exe" --headless --mode 忍术擂台 --bet-side 2
refused boss-index-range 2 "--boss-index needs a whole number from 0 to 1000" "$exe" --headless --boss-index x
# --seed takes every value of the range it names, the 20-digit ones up to its top included.
refused seed-past-top 2 "--seed needs a whole number from 0 to 18446744073709551615" \
  "$exe" --headless --seed 18446744073709551616
for pair in 18446744073709551615=18446744073709551615 10000000000000000000=10000000000000000000 \
            00000000000000000000042=42; do
  seed="${pair%=*}"
  run "seed-$seed" "$exe" --scene smoke --headless --frames 1 --seed "$seed"
  [ "$(cat "$scratch/seed-$seed.rc")" = 0 ] || fail "--seed $seed refused: $(cat "$scratch/seed-$seed.err")"
  grep -qF "scene smoke, seed ${pair#*=}" "$scratch/seed-$seed.err" ||
    fail "--seed $seed is not seed ${pair#*=}: $(cat "$scratch/seed-$seed.err")"
done
# A stake above the stored coins (a new data folder holds none) is refused before anything starts.
refused stake-above-coins 2 "--stake: 1000000 coins staked, but only 0 stored" \
  env INKSTORM_DATA_DIR="$scratch/new-player" "$exe" --headless --mode 忍术擂台 --stake 1000000
# So is a gauntlet target past the best scores a new data folder stores (42 of them).
refused boss-index-past-scores 2 "--boss-index: target 1000, but only 42 best scores stored (0 to 41)" \
  env INKSTORM_DATA_DIR="$scratch/new-player" "$exe" --headless --mode 强者挑战 --own Ulrevin --enemy Navrick \
  --boss-index 1000 --seed 1
mkdir -p "$scratch/empty-content"
refused missing-content 1 "content folder $scratch/nowhere is missing" \
  env INKSTORM_CONTENT_DIR="$scratch/nowhere" "$exe" --headless --own Nobody
refused empty-content 1 "content folder $scratch/empty-content is empty" \
  env INKSTORM_CONTENT_DIR="$scratch/empty-content" "$exe" --headless --own Nobody

run list "$exe" --list
# A row the table still binds to the placeholder fighter (the first one, while any is left).
placeholder_row=$(grep -m1 '"图标绑定对象": "占位角色"' "$(dirname "$0")/../../content/tables/忍者池.json" |
  sed -E 's/.*"序号": ([0-9]+), "图标名称": "([^"]+)".*/\1 \2/')
if [ -n "$placeholder_row" ]; then
  grep -qE "^ +$placeholder_row \(占位\)$" "$scratch/list.out" || fail "list: row $placeholder_row is not marked (占位)"
fi
grep -qE '^  0 Ulrevin$' "$scratch/list.out" || fail "list: row 0 Ulrevin is marked or missing"

run help "$exe" --help
for part in "--computer-own" "normal attack J" "substitution Space" "normal attack Keypad 1" "A left" "pause:" \
            "mouse:" "touch:" "V: switches between the phone layout"; do
  grep -qF -- "$part" "$scratch/help.out" || fail "help lacks '$part'"
done
# --help names the scenes the README names for --scene.
readme_scenes=$(sed -n '/^--scene NAME/,/^--help/p' "$(dirname "$0")/../../README.md" | tr -d '\n' |
  sed -E 's/.*also ([^)]*)\).*/\1/' | tr -d ' ' | tr ',' ' ')
[ -n "$readme_scenes" ] || fail "README: no --scene list"
help_scenes=$(sed -n '/--scene NAME/,/--help/p' "$scratch/help.out" | tr -d '\n ')
for scene in $readme_scenes; do
  case "$help_scenes" in *"$scene"*) ;; *) fail "help's --scene lacks $scene (README names it)" ;; esac
done

# --help and --list only look at the data folder: whatever its saves hold, they move, copy and
# write nothing there, nor make a folder that is missing; --help shows the key layout in force, the
# defaults where the saved one is damaged, and says so under the controls.
keys='[122,117,105,111,107,108,55,56,32,257,260,261,262,258,259,263,264,256]'
prepare_damaged_layout() { printf 'garbage' > "$1/game_SaveData/game_Key130.txt"; }
prepare_damaged_position() {
  section "$1/game_SaveData/game_Key130.txt" \
    "{\"电脑按键\":$keys,\"手机键位\":[{\"x\":-7.5,\"y\":1},{\"Q\":13.5,\"y\":-2.25}],\"手机按键缩放\":[1,1]}"
}
prepare_saved_layout() {
  section "$1/game_SaveData/game_Key130.txt" \
    "{\"电脑按键\":$keys,\"手机键位\":[{\"x\":-7.5,\"y\":1},{\"x\":13.5,\"y\":-2.25}],\"手机按键缩放\":[1,1]}"
}
prepare_no_folder() { rm -rf "$1"; }
# What a folder holds: every entry with its kind and mode, every file's hash.
folder_state() {
  [ -e "$1" ] || { echo "no folder"; return; }
  (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
# <case> <what --help shows, "-" for each space> <what its note says, or - for no note>
while read -r name shown note; do
  shown="${shown//-/ }"
  folder="$scratch/look-$name"
  mkdir -p "$folder/game_SaveData"
  "prepare_$name" "$folder"
  before="$(folder_state "$folder")"
  run "look-$name-help" env INKSTORM_DATA_DIR="$folder" "$exe" --help
  run "look-$name-list" env INKSTORM_DATA_DIR="$folder" "$exe" --list
  [ "$(folder_state "$folder")" = "$before" ] ||
    fail "look-$name: --help or --list changed the data folder: $(diff <(echo "$before") <(folder_state "$folder"))"
  for what in help list; do
    [ "$(cat "$scratch/look-$name-$what.rc")" = 0 ] || fail "look-$name: --$what exit code $(cat "$scratch/look-$name-$what.rc")"
  done
  grep -qF -- "$shown" "$scratch/look-$name-help.out" || fail "look-$name: --help does not show '$shown'"
  if [ "$note" = - ]; then
    grep -qF "note:" "$scratch/look-$name-help.out" && fail "look-$name: --help notes a fault: $(grep -F note: "$scratch/look-$name-help.out")"
  else
    grep -qF -- "note: the saved key layout game_Key130.txt: $note" "$scratch/look-$name-help.out" ||
      fail "look-$name: --help does not say the layout is damaged ('$note'): $(grep -F note: "$scratch/look-$name-help.out")"
  fi
done <<'CASES'
damaged_layout normal-attack-J 已损坏
damaged_position normal-attack-Z "手机键位"[1]有未知字段"Q"，缺少字段"x"
saved_layout normal-attack-Z -
no_folder normal-attack-J -
CASES

run battle "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 1
[ "$(cat "$scratch/battle.rc")" = 0 ] || fail "battle: exit code $(cat "$scratch/battle.rc")"
[ "$(wc -l < "$scratch/battle.out")" = 1 ] || fail "battle: stdout is not one line: $(cat "$scratch/battle.out")"
grep -qE '^result: (胜利|失败|平局) frame=[0-9]+ \| Ulrevin hp=-?[0-9]+ normal=[0-9]+ skill=[0-9]+ ultimate=[0-9]+ scroll=[0-9]+ summon=[0-9]+ substitution=[0-9]+ \| Olvren hp=' \
  "$scratch/battle.out" || fail "battle: no result line: $(cat "$scratch/battle.out")"
cat "$scratch/battle.out"

# --replays plays the battle again through the result panel's 再战 and the menu after it: the first
# battle is the one a plain run plays, each result line is followed by its memory line, and the run
# ends after the last.
run replays "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 1 --replays 2
[ "$(cat "$scratch/replays.rc")" = 0 ] || fail "replays: exit code $(cat "$scratch/replays.rc")"
[ "$(head -n 1 "$scratch/replays.out")" = "$(cat "$scratch/battle.out")" ] ||
  fail "replays: the first battle is not the plain run's: $(head -n 1 "$scratch/replays.out")"
[ "$(grep -c '^result: ' "$scratch/replays.out")" = 3 ] || fail "replays: not 3 results: $(cat "$scratch/replays.out")"
for k in 1 2 3; do
  sed -n "$((2 * k))p" "$scratch/replays.out" | grep -qE "^memory: battle=$k resident=[1-9][0-9]* heap=[0-9]+$" ||
    fail "replays: line $((2 * k)) is not battle $k's memory: $(cat "$scratch/replays.out")"
done
[ "$(wc -l < "$scratch/replays.out")" = 6 ] || fail "replays: stdout is not 6 lines: $(cat "$scratch/replays.out")"
refused replays-range 2 "--replays needs a whole number from 0 to 100000" "$exe" --headless --replays -1

[ "$failures" = 0 ] && echo "launcher_cli: all passed"
exit "$failures"

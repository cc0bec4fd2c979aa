#!/usr/bin/env bash
# Seeded headless computer-against-computer battles replay the same: each battle's stdout (its
# result line) and every file it saved (a hash per file, in a data folder of its own) match the
# fixture recorded from an earlier build. Every built fighter of --list plays in at least one
# battle, plus a team battle and a war. The battles name their fighters, scrolls and summons by
# name, so a fighter added to the roster (or a row moved) changes no recorded battle.
# Each battle also writes its hit trace (INKSTORM_HIT_TRACE: one line per landed hit, with the
# attacker, its clip and the box label); the traces are kept beside the fixture and read only when a
# battle's lines differ, to name the first hit that changed.
# Usage: seeded_replay.sh <inkstorm executable> [--record] [--fixture FILE] [--hits FILE] [--jobs N]
#   --record   fight the battles and write the fixture and the traces instead of comparing: the
#              fixture's battles stay, a built fighter that plays in none of them gets a battle of
#              its own at the end, and a battle naming a fighter the build no longer has is dropped
#   --fixture  the fixture file (default: seeded_results.txt beside this script)
#   --hits     the traces (default: seeded_hits.txt beside the fixture)
#   --record-hits  compare as usual and, when every battle replays as recorded, write the traces
#                  (the fixture itself stays as it is)
# The check fails while a built fighter plays in no battle of the fixture (record its battle with
# --record) or a battle names a fighter the build does not have.
set -u
exe=""
record=0
record_hits=0
fixture="$(cd "$(dirname "$0")" && pwd)/seeded_results.txt"
hits=""
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --record) record=1; shift ;;
    --record-hits) record_hits=1; shift ;;
    --fixture) fixture="$2"; shift 2 ;;
    --hits) hits="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -*) echo "seeded_replay: unknown option $1 (see the head of this script)" >&2; exit 2 ;;
    *) exe="$1"; shift ;;
  esac
done
if [ -z "$exe" ] || [ ! -x "$exe" ]; then
  echo "seeded_replay: no game executable given (usage: seeded_replay.sh <inkstorm> [--record])" >&2
  exit 2
fi
if ! [[ "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -eq 0 ]; then
  echo "seeded_replay: --jobs needs a whole number of 1 or more" >&2
  exit 2
fi
[ -z "$hits" ] && hits="$(dirname "$fixture")/seeded_hits.txt"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The built fighters (the rows of --list that do not still play the placeholder), the scrolls and
# the summons, by name.
"$exe" --list 2> /dev/null > "$work/list"
awk '/^fighters:/{on=1; next} /^[^ ]/{on=0} on && !/\(占位\)/ {print $2}' "$work/list" > "$work/fighters"
awk '/^scrolls:/{on=1; next} /^[^ ]/{on=0} on && $2 != "禁用" {print $2}' "$work/list" > "$work/scrolls"
awk '/^summons:/{on=1; next} /^[^ ]/{on=0} on && $2 != "禁用" {print $2}' "$work/list" > "$work/summons"
mapfile -t fighters < "$work/fighters"
mapfile -t scrolls < "$work/scrolls"
mapfile -t summons < "$work/summons"
n=${#fighters[@]}
if [ "$n" -lt 6 ] || [ "${#scrolls[@]}" = 0 ] || [ "${#summons[@]}" = 0 ]; then
  echo "seeded_replay: --list gave fewer than six built fighters, or no scroll or summon" >&2
  exit 1
fi
# A side of a battle: the fighter, the scroll and the summon k places into the catalogues.
side() {
  echo "$1:${scrolls[$(($2 % ${#scrolls[@]}))]}:${summons[$(($2 % ${#summons[@]}))]}"
}
# The fighters a battle's line names (its --own and --enemy lineups), one a line.
named() {
  awk '{for (i = 1; i < NF; i++) if ($i == "--own" || $i == "--enemy") {
          k = split($(i + 1), lineup, ","); for (j = 1; j <= k; j++) {split(lineup[j], f, ":"); print f[1]}}}'
}

# The battle list: one line of launcher arguments per battle.
: > "$work/battles"
if [ -f "$fixture" ]; then
  sed -n 's/^battle [0-9]*: //p' "$fixture" > "$work/recorded"
elif [ "$record" = 1 ]; then
  : > "$work/recorded"
else
  echo "seeded_replay: no fixture $fixture (record one with --record)" >&2
  exit 2
fi
missing=0
while IFS= read -r line; do
  gone="$(echo "$line" | named | grep -vxF -f "$work/fighters" | head -n 1)"
  if [ -n "$gone" ] && [ "$record" = 1 ]; then
    echo "seeded_replay: dropping the battle '$line': this build has no fighter $gone"
    continue
  elif [ -n "$gone" ]; then
    echo "FAIL: the battle '$line' names $gone, a fighter this build does not have (a removed or renamed" \
      "fighter's battles are dropped or renamed in the fixture: docs/FIGHTERS.md)"
    missing=1
  fi
  echo "$line" >> "$work/battles"
done < "$work/recorded"
if [ ! -s "$work/battles" ]; then
  # A first recording: fighter i against fighter i + n/2 (rounded up), so every fighter plays once
  # and an odd one out plays twice; each side takes the next scroll and summon of the catalogues.
  # Then a team battle of three against three, and a war (to the own fighter's fall).
  half=$(((n + 1) / 2))
  for ((i = 0; i < half; i++)); do
    echo "--own $(side "${fighters[$i]}" $((2 * i))) --enemy $(side "${fighters[$(((i + half) % n))]}" $((2 * i + 1)))" \
      "--seed $((i + 1)) --difficulty 困难" >> "$work/battles"
  done
  echo "--sub 人机小队 --own ${fighters[0]},${fighters[1]},${fighters[2]}" \
    "--enemy ${fighters[n - 1]},${fighters[n - 2]},${fighters[n - 3]} --seed 101 --difficulty 困难" >> "$work/battles"
  echo "--mode 群雄大战 --own ${fighters[3]} --seed 102" >> "$work/battles"
fi
# A built fighter that plays in no battle: recording gives it one of its own (against the first
# fighter of the list that is not itself, seeded by its place in the list); a check fails.
named < "$work/battles" | sort -u > "$work/playing"
for fighter in "${fighters[@]}"; do
  grep -qxF "$fighter" "$work/playing" && continue
  if [ "$record" = 1 ]; then
    number=$(($(wc -l < "$work/battles") + 1))
    foe="${fighters[0]}"
    [ "$foe" = "$fighter" ] && foe="${fighters[1]}"
    echo "--own $(side "$fighter" $((2 * number))) --enemy $(side "$foe" $((2 * number + 1)))" \
      "--seed $((200 + number)) --difficulty 困难" >> "$work/battles"
    echo "seeded_replay: $fighter plays in no recorded battle; battle $number is its own"
  else
    echo "FAIL: $fighter is built but plays in no battle of $fixture (give it its battle with --record:" \
      "docs/FIGHTERS.md)"
    missing=1
  fi
done
[ "$missing" = 0 ] || exit 1

# One battle (number, arguments): stdout, exit code and the saved files' hashes in out/<number>.
# The data folder's own path (which the log names) is hashed as "DATA".
battle() {
  local number="$1"; shift
  local out="$work/out/$number"
  mkdir -p "$out/data"
  local rc=0
  # shellcheck disable=SC2086
  INKSTORM_DATA_DIR="$out/data" INKSTORM_HIT_TRACE="$out/hits" timeout 600 "$exe" --headless --computer-own $* \
    > "$out/stdout" 2> "$out/log" || rc=$?
  touch "$out/hits"
  {
    echo "battle $number: $*"
    echo "  exit $rc"
    sed 's/^/  /' "$out/stdout"
    (cd "$out/data" && find . -type f | LC_ALL=C sort | while read -r f; do
      echo "  saved ${f#./} $(sed "s|$out/data|DATA|g" "$f" | sha256sum | cut -d' ' -f1)"
    done)
  } > "$out/summary"
}
export -f battle
export work exe
mkdir -p "$work/out"
awk '{ printf "%02d %s\n", NR, $0 }' "$work/battles" |
  xargs -P "$jobs" -L 1 bash -c 'battle "$@"' _
: > "$work/results"
: > "$work/hits"
for number in $(ls "$work/out" | LC_ALL=C sort); do
  cat "$work/out/$number/summary" >> "$work/results"
  sed "s/^/$number /" "$work/out/$number/hits" >> "$work/hits"
done

if [ "$record" = 1 ]; then
  cp "$work/results" "$fixture"
  cp "$work/hits" "$hits"
  echo "seeded_replay: recorded $(wc -l < "$work/battles") battles into $fixture and their hits into $hits"
  exit 0
fi
if ! diff -u "$fixture" "$work/results" > "$work/diff"; then
  echo "FAIL: the seeded battles no longer replay as recorded (- fixture, + this build):"
  cat "$work/diff"
  # For each battle whose lines differ, the first hit of its trace that differs from the recorded
  # one: the fighter, its clip and the box row whose hit changed.
  if [ -f "$hits" ]; then
    for number in $(ls "$work/out" | LC_ALL=C sort); do
      awk -v n="$number" '$1 == "battle" {on = ($2 == n ":")} on' "$fixture" > "$work/recorded-summary"
      cmp -s "$work/recorded-summary" "$work/out/$number/summary" && continue
      awk -v n="$number" '$1 == n {sub(/^[^ ]+ /, ""); print}' "$hits" > "$work/recorded-hits"
      awk 'NR == FNR {a[FNR] = $0; n = FNR; next}
           {m = FNR; if (!(FNR in a) || a[FNR] != $0) {print FNR; exit}}
           END {if (m < n) print m + 1}' "$work/recorded-hits" "$work/out/$number/hits" > "$work/first"
      line="$(head -n 1 "$work/first")"
      if [ -z "$line" ]; then
        echo "battle $number: every hit as recorded; what differs comes after them"
      else
        echo "battle $number: the first hit that differs is hit $line of its trace:"
        echo "  recorded:   $(sed -n "${line}p" "$work/recorded-hits")"
        echo "  this build: $(sed -n "${line}p" "$work/out/$number/hits")"
      fi
    done
  fi
  exit 1
fi
echo "seeded_replay: $(wc -l < "$work/battles") battles replayed as recorded"
if [ "$record_hits" = 1 ]; then
  cp "$work/hits" "$hits"
  echo "seeded_replay: recorded their hits into $hits"
fi

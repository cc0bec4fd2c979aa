#!/usr/bin/env bash
# Seeded headless computer-against-computer battles replay the same: each battle's stdout (its
# result line) and every file it saved (a hash per file, in a data folder of its own) match the
# fixture recorded from an earlier build. The battles pair up every built fighter of --list at
# least once, plus a team battle and a war.
# Usage: seeded_replay.sh <inkstorm executable> [--record] [--fixture FILE] [--jobs N]
#   --record   fight the battles and write the fixture instead of comparing with it
#   --fixture  the fixture file (default: seeded_results.txt beside this script)
# The battles of a check are the ones listed in the fixture, so the check does not depend on the
# roster of the build; --record builds the list from --list again.
set -u
exe=""
record=0
fixture="$(cd "$(dirname "$0")" && pwd)/seeded_results.txt"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --record) record=1; shift ;;
    --fixture) fixture="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) exe="$1"; shift ;;
  esac
done
if [ -z "$exe" ] || [ ! -x "$exe" ]; then
  echo "seeded_replay: no game executable given (usage: seeded_replay.sh <inkstorm> [--record])" >&2
  exit 2
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The battle list: one line of launcher arguments per battle.
if [ "$record" = 1 ]; then
  "$exe" --list 2> /dev/null > "$work/list"
  awk '/^fighters:/{on=1; next} /^[^ ]/{on=0} on && !/\(占位\)/ {print $1}' "$work/list" > "$work/fighters"
  awk '/^scrolls:/{on=1; next} /^[^ ]/{on=0} on && $2 != "禁用" {print $1}' "$work/list" > "$work/scrolls"
  awk '/^summons:/{on=1; next} /^[^ ]/{on=0} on && $2 != "禁用" {print $1}' "$work/list" > "$work/summons"
  mapfile -t fighters < "$work/fighters"
  mapfile -t scrolls < "$work/scrolls"
  mapfile -t summons < "$work/summons"
  n=${#fighters[@]}
  if [ "$n" -lt 6 ] || [ "${#scrolls[@]}" = 0 ] || [ "${#summons[@]}" = 0 ]; then
    echo "seeded_replay: --list gave fewer than six built fighters, or no scroll or summon" >&2
    exit 1
  fi
  : > "$work/battles"
  # Fighter i against fighter i + n/2 (rounded up), so every fighter plays once and an odd one
  # out plays twice; each side takes the next scroll and summon of the catalogues.
  half=$(((n + 1) / 2))
  for ((i = 0; i < half; i++)); do
    j=$(((i + half) % n))
    k=$((2 * i))
    echo "--own ${fighters[$i]}:${scrolls[$((k % ${#scrolls[@]}))]}:${summons[$((k % ${#summons[@]}))]}" \
      "--enemy ${fighters[$j]}:${scrolls[$(((k + 1) % ${#scrolls[@]}))]}:${summons[$(((k + 1) % ${#summons[@]}))]}" \
      "--seed $((i + 1)) --difficulty 困难" >> "$work/battles"
  done
  # A team battle of three against three, and a war (to the own fighter's fall).
  echo "--sub 人机小队 --own ${fighters[0]},${fighters[1]},${fighters[2]}" \
    "--enemy ${fighters[n - 1]},${fighters[n - 2]},${fighters[n - 3]} --seed 101 --difficulty 困难" >> "$work/battles"
  echo "--mode 群雄大战 --own ${fighters[3]} --seed 102" >> "$work/battles"
else
  if [ ! -f "$fixture" ]; then
    echo "seeded_replay: no fixture $fixture (record one with --record)" >&2
    exit 2
  fi
  sed -n 's/^battle [0-9]*: //p' "$fixture" > "$work/battles"
fi

# One battle (number, arguments): stdout, exit code and the saved files' hashes in out/<number>.
# The data folder's own path (which the log names) is hashed as "DATA".
battle() {
  local number="$1"; shift
  local out="$work/out/$number"
  mkdir -p "$out/data"
  local rc=0
  # shellcheck disable=SC2086
  INKSTORM_DATA_DIR="$out/data" timeout 600 "$exe" --headless --computer-own $* > "$out/stdout" 2> "$out/log" || rc=$?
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
for summary in $(ls "$work/out" | LC_ALL=C sort); do cat "$work/out/$summary/summary" >> "$work/results"; done

if [ "$record" = 1 ]; then
  cp "$work/results" "$fixture"
  echo "seeded_replay: recorded $(wc -l < "$work/battles") battles into $fixture"
  exit 0
fi
if ! diff -u "$fixture" "$work/results" > "$work/diff"; then
  echo "FAIL: the seeded battles no longer replay as recorded (- fixture, + this build):"
  cat "$work/diff"
  exit 1
fi
echo "seeded_replay: $(wc -l < "$work/battles") battles replayed as recorded"

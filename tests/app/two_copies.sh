#!/usr/bin/env bash
# Two copies of the game on one data folder: while one plays, a second refuses to start with one
# line on stderr and exit code 2, writing nothing there; once the first is killed with kill -9 (no
# chance to clean up), the next start plays as usual. A copy on another folder is not held up.
# Usage: two_copies.sh <inkstorm executable>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$scratch/data"
mkdir -p "$data"

# The first copy plays a headless battle far longer than this test lasts.
INKSTORM_DATA_DIR="$data" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 1 \
  --frames 1000000000 > "$scratch/first.out" 2> "$scratch/first.err" &
first=$!
# It holds the folder from before its log opens; its scene line says it plays.
for _ in $(seq 1 600); do
  grep -qF "inkstorm: scene" "$data/inkstorm.log" 2> /dev/null && break
  kill -0 "$first" 2> /dev/null || break
  sleep 0.1
done
grep -qF "inkstorm: scene" "$data/inkstorm.log" 2> /dev/null || fail "the first copy did not start: $(tail -3 "$scratch/first.err")"

before="$(cd "$data" && find . -type f -exec sha256sum {} + | grep -v '\./inkstorm.log$' | LC_ALL=C sort)"
INKSTORM_DATA_DIR="$data" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 2 \
  > "$scratch/second.out" 2> "$scratch/second.err"
rc=$?
[ "$rc" = 2 ] || fail "second copy: exit code $rc, not 2"
[ "$(wc -l < "$scratch/second.err")" = 1 ] ||
  fail "second copy: not one line on stderr: $(cat "$scratch/second.err")"
grep -qF "inkstorm: the data folder $data is in use by another copy of the game" "$scratch/second.err" ||
  fail "second copy: stderr does not say the folder is in use: $(cat "$scratch/second.err")"
[ -s "$scratch/second.out" ] && fail "second copy: wrote to stdout: $(cat "$scratch/second.out")"
grep -qF "seed 2" "$data/inkstorm.log" && fail "second copy: wrote into the first copy's log"
after="$(cd "$data" && find . -type f -exec sha256sum {} + | grep -v '\./inkstorm.log$' | LC_ALL=C sort)"
[ "$before" = "$after" ] || fail "second copy: changed the saves of the first"

# Another folder is another player's: not held up.
INKSTORM_DATA_DIR="$scratch/other" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 3 \
  > "$scratch/other.out" 2> "$scratch/other.err" || fail "a copy on another folder: exit code $?"
grep -qE '^result: ' "$scratch/other.out" || fail "a copy on another folder: no result line"

# Killed with no chance to clean up, the first copy leaves nothing that blocks the next start.
kill -9 "$first"
wait "$first" 2> /dev/null
INKSTORM_DATA_DIR="$data" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 4 \
  > "$scratch/next.out" 2> "$scratch/next.err"
rc=$?
[ "$rc" = 0 ] || fail "after kill -9: exit code $rc: $(tail -3 "$scratch/next.err")"
grep -qE '^result: ' "$scratch/next.out" || fail "after kill -9: no result line: $(cat "$scratch/next.out")"
# The lock adds no file to the folder: a fresh start saves what it always saved.
find "$data" -name '*lock*' | grep -q . && fail "a lock file was left in the data folder: $(find "$data" -name '*lock*')"

[ "$failures" = 0 ] || exit 1
echo "two_copies: the second copy refused, and a start after kill -9 played"

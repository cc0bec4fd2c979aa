#!/usr/bin/env bash
# Two copies of the game on one data folder: while one plays, a second refuses to start with one
# line on stderr and exit code 2, writing nothing there; once the first is killed with kill -9 (no
# chance to clean up), the next start plays as usual. A copy on another folder is not held up. A
# folder the game may write but not list (mode 0300) is held the same way, through a lock file,
# whether the copy that holds it can list the folder or not; two copies started together, of one
# user or two, listing or not, end with exactly one playing, round after round.
# Usage: two_copies.sh <inkstorm executable>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$scratch/data"
mkdir -p "$data"

# play <name> <data folder> [command prefix...]: starts a copy that plays a headless battle far
# longer than this test lasts, and waits until its scene line in the folder's log says it plays
# (it holds the folder from before its log opens). Its process id is left in $playing.
play() {
  local name="$1" folder="$2"; shift 2
  INKSTORM_DATA_DIR="$folder" "$@" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 1 \
    --frames 1000000000 > "$scratch/$name.out" 2> "$scratch/$name.err" &
  playing=$!
  until grep -qF "inkstorm: scene" "$folder/inkstorm.log" 2> /dev/null; do
    kill -0 "$playing" 2> /dev/null || break
    sleep 0.1
  done
  grep -qF "inkstorm: scene" "$folder/inkstorm.log" 2> /dev/null ||
    fail "$name: the copy did not start: $(tail -3 "$scratch/$name.err")"
}

# freeze <pid>: stops the process and waits until each of its threads has stopped, so nothing it
# writes (its start's saves, a battle's end) lands while the folder is compared.
freeze() {
  kill -STOP "$1"
  while kill -0 "$1" 2> /dev/null; do
    local running=0 task
    for task in /proc/"$1"/task/*/stat; do
      case "$(sed 's/.*) //' "$task" 2> /dev/null | cut -d' ' -f1)" in T|t|'') ;; *) running=1 ;; esac
    done
    [ "$running" = 0 ] && return
    sleep 0.05
  done
  fail "the copy $1 ended instead of stopping"
}

# The files of a folder and their hashes, the log aside.
snapshot() { (cd "$1" && find . -type f -exec sha256sum {} + | grep -v '\./inkstorm.log$' | LC_ALL=C sort); }

# refused <name> <data folder> <line> [command prefix...]: a copy started there refuses with
# exactly that line (after "inkstorm: ") and exit code 2, and changes nothing in the folder. The
# copy holding the folder is frozen meanwhile, so the folder changes only if the refused one
# writes.
refused() {
  local name="$1" folder="$2" line="$3"; shift 3
  local before after rc
  before="$(snapshot "$folder")"
  INKSTORM_DATA_DIR="$folder" "$@" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren --seed 2 \
    > "$scratch/$name.out" 2> "$scratch/$name.err"
  rc=$?
  [ "$rc" = 2 ] || fail "$name: exit code $rc, not 2"
  [ "$(wc -l < "$scratch/$name.err")" = 1 ] || fail "$name: not one line on stderr: $(cat "$scratch/$name.err")"
  grep -qxF "inkstorm: $line" "$scratch/$name.err" ||
    fail "$name: stderr is not 'inkstorm: $line': $(cat "$scratch/$name.err")"
  [ -s "$scratch/$name.out" ] && fail "$name: wrote to stdout: $(cat "$scratch/$name.out")"
  grep -qF "seed 2" "$folder/inkstorm.log" 2> /dev/null && fail "$name: wrote into the log of the copy that plays"
  after="$(snapshot "$folder")"
  [ "$before" = "$after" ] || fail "$name: changed the saves of the copy that plays: $(diff <(echo "$before") <(echo "$after"))"
}

play first "$data"
first=$playing
freeze "$first"
refused second "$data" "the data folder $data is in use by another copy of the game"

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
# The lock adds no file to a folder the game can list: a fresh start saves what it always saved.
find "$data" -name '*lock*' | grep -q . && fail "a lock file was left in the data folder: $(find "$data" -name '*lock*')"

# A folder the game may write but not list (mode 0300) cannot be opened to be locked: a lock file
# the game makes there holds it instead. Mode bits do not bind root, so as root these copies run
# as nobody, in folders nobody owns.
player=() owner=()
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv > /dev/null && id nobody > /dev/null 2>&1; then
    player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    owner=(chown -R "$(id -u nobody)")
  else
    player=(none)
  fi
fi
# unlisted <name>: a data folder of that name, mode 0300, owned by the player.
unlisted() {
  folder="$scratch/$1"
  mkdir -p "$folder"
  [ "${#owner[@]}" = 0 ] || "${owner[@]}" "$folder"
  chmod 0300 "$folder"
}
unlisted_cases() {
  local name holder first
  # unlisted: a second copy started while the first plays refuses. listed-again: the player lets
  # the folder be listed while the first copy plays; a copy that locks the folder itself still
  # finds the first one's lock file held. lister-first: the first copy can list the folder (as
  # root, another user), so it locks the folder itself, and holds the lock file too: the player's
  # copy that can only take the file finds it held.
  for name in unlisted listed-again lister-first; do
    unlisted "$name"
    first=("${player[@]}")
    [ "$name" = lister-first ] && first=()
    play "$name-first" "$folder" "${first[@]}"
    holder=$playing
    grep -qF "Cannot lock" "$scratch/$name-first.err" &&
      fail "$name: the first copy plays without the lock: $(grep -m1 -F "Cannot lock" "$scratch/$name-first.err")"
    [ "$name" = listed-again ] && chmod 0700 "$folder"
    freeze "$holder"
    refused "$name-second" "$folder" "the data folder $folder is in use by another copy of the game" "${player[@]}"
    kill -9 "$holder"
    wait "$holder" 2> /dev/null
  done
  # The copy that took the lock file let it go when it was killed: the next start plays.
  INKSTORM_DATA_DIR="$scratch/unlisted" "${player[@]}" "$exe" --headless --computer-own --own Ulrevin \
    --enemy Olvren --seed 5 > "$scratch/unlisted-next.out" 2> "$scratch/unlisted-next.err" ||
    fail "unlisted, after kill -9: exit code $?: $(tail -3 "$scratch/unlisted-next.err")"
  grep -qE '^result: ' "$scratch/unlisted-next.out" || fail "unlisted, after kill -9: no result line"
  # Something else in the lock file's place (a folder here) is never replaced: with nothing to
  # lock, a folder that can be written is refused rather than played on unprotected.
  unlisted lock-taken
  chmod 0700 "$folder" && mkdir "$folder/inkstorm.lock" && chmod 0300 "$folder"
  [ "${#owner[@]}" = 0 ] || "${owner[@]}" "$folder"
  refused lock-taken "$folder" \
    "the data folder $folder cannot be locked (the folder: Permission denied; inkstorm.lock: Is a directory), so another copy of the game could write over its saves" \
    "${player[@]}"
  races
}

# ended <pid>: the process is gone or a zombie (a child not waited for yet).
ended() {
  local state
  state="$(sed 's/.*) //' /proc/"$1"/stat 2> /dev/null | cut -d' ' -f1)"
  [ -z "$state" ] || [ "$state" = Z ]
}

# start_copy <who> <name> <folder>: a copy of `self` (this user) or of `player` started in the
# background on the folder, playing far longer than the test lasts; its id is left in $started.
start_copy() {
  local who="$1" name="$2" folder="$3" prefix=()
  [ "$who" = player ] && prefix=("${player[@]}")
  INKSTORM_DATA_DIR="$folder" "${prefix[@]}" "$exe" --headless --computer-own --own Ulrevin --enemy Olvren \
    --seed 6 --frames 1000000000 > "$scratch/$name.out" 2> "$scratch/$name.err" &
  started=$!
}

# one_plays <name> <folder> <who> <who>: two copies started together on the folder (<who> as
# start_copy takes it); waits until each has either begun its battle (its scene line) or ended,
# and then exactly one plays and the other was refused as the folder is in use. Nothing here
# waits on the clock: a loaded machine only makes it slower.
one_plays() {
  local name="$1" folder="$2" a b plays_a plays_b rc polls=0
  local label="$name (mode $(stat -c %a "$folder"), $3 and $4)"
  start_copy "$3" "$name-a" "$folder"; a=$started
  start_copy "$4" "$name-b" "$folder"; b=$started
  while :; do
    plays_a=0 plays_b=0
    grep -qF "inkstorm: scene" "$scratch/$name-a.err" 2> /dev/null && plays_a=1
    grep -qF "inkstorm: scene" "$scratch/$name-b.err" 2> /dev/null && plays_b=1
    if [ "$plays_a$plays_b" = 11 ]; then
      fail "$label: both copies play on the folder"
      break
    fi
    if { [ "$plays_a" = 1 ] && ended "$b"; } || { [ "$plays_b" = 1 ] && ended "$a"; }; then
      local loser=b other=$b
      [ "$plays_b" = 1 ] && loser=a other=$a
      wait "$other"
      rc=$?
      [ "$rc" = 2 ] || fail "$label: the refused copy's exit code is $rc, not 2: $(tail -3 "$scratch/$name-$loser.err")"
      [ "$(cat "$scratch/$name-$loser.err")" = "inkstorm: the data folder $folder is in use by another copy of the game" ] ||
        fail "$label: the refused copy did not say the folder is in use: $(cat "$scratch/$name-$loser.err")"
      break
    fi
    if ended "$a" && ended "$b"; then
      fail "$label: neither copy plays: $(tail -2 "$scratch/$name-a.err"); $(tail -2 "$scratch/$name-b.err")"
      break
    fi
    polls=$((polls + 1))
    if [ "$polls" -ge 6000 ]; then
      fail "$label: after 6000 looks a tenth of a second apart, the copies have neither begun nor ended"
      break
    fi
    sleep 0.1
  done
  kill -9 "$a" "$b" 2> /dev/null
  wait "$a" "$b" 2> /dev/null
}

# The race, many times over, each round on a fresh folder (no lock file yet): the folder's mode,
# who starts the first copy, who the second (as root, `self` lists every folder, the player only
# its 0700 one; run as another user, both are that user).
races() {
  local round c mode one other i=0
  local -a cases=(
    "0300 self player"
    "0300 player self"
    "0300 player player"
    "0300 self self"
    "0700 self player"
  )
  for round in 1 2 3 4 5 6; do
    for c in "${cases[@]}"; do
      read -r mode one other <<< "$c"
      i=$((i + 1))
      folder="$scratch/race-$i"
      mkdir -p "$folder"
      [ "${#owner[@]}" = 0 ] || "${owner[@]}" "$folder"
      chmod "$mode" "$folder"
      one_plays "race-$i" "$folder" "$one" "$other"
    done
  done
}
if [ "${player[*]}" = none ]; then
  echo "two_copies: SKIPPED the folder that cannot be listed: running as root without setpriv or a user nobody"
else
  chmod 0711 "$scratch"  # the player enters the scratch folder to reach its data folders
  unlisted_cases
fi

[ "$failures" = 0 ] || exit 1
echo "two_copies: the second copy refused, and a start after kill -9 played"

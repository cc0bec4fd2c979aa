#!/usr/bin/env bash
# Whole starts on a save folder the player (or a fault) left odd: stored values far past what the
# game produces, a section file too large to read, a named pipe in a file's place. Each start must
# reach its battle's result panel, exit 0 and log no sanitizer report; a file it cannot use is
# moved aside and logged.
# Usage: hostile_saves.sh <inkstorm executable>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# section <file> <json>: writes a section file the way the game does (one string record).
section() {
  local path="$1" text="$2" n
  n=$(printf %s "$text" | wc -c)
  {
    printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00'
    while [ "$n" -ge 128 ]; do
      printf "\\x$(printf %02x $(( (n & 127) | 128 )))"
      n=$((n >> 7))
    done
    printf "\\x$(printf %02x "$n")"
    printf %s "$text"
    printf '\x0b'
  } > "$path"
}

# battle <name> <mode> <prepare command...>: a fresh data folder prepared by the command, then a
# headless computer-against-computer battle in that mode.
battle() {
  local name="$1" mode="$2"; shift 2
  local data="$scratch/$name"
  mkdir -p "$data/game_SaveData"
  "$@" "$data/game_SaveData"
  INKSTORM_DATA_DIR="$data" timeout 120 "$exe" --headless --computer-own --mode "$mode" --own Ulrevin \
    --enemy Olvren --seed 1 > "$scratch/$name.out" 2> "$scratch/$name.err"
  local rc=$?
  [ "$rc" = 0 ] || fail "$name: exit code $rc: $(tail -3 "$scratch/$name.err")"
  grep -qE '^result: ' "$scratch/$name.out" || fail "$name: no result line"
  if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$scratch/$name.err"; then
    fail "$name: sanitizer report: $(grep -m1 -E 'runtime error|Sanitizer' "$scratch/$name.err")"
  fi
}

# The stored coins at the limit, and an endless win pays on top of them.
rich() { section "$1/game_Base101.txt" '{"版本号":1.01,"金币数量":2147483647,"纹印数量":0,"存档验证":""}'; }
battle coins 无尽试炼 rich
grep -q '"金币数量":2147483647' "$scratch/coins/game_SaveData/game_Base101.txt" ||
  fail "coins: the stored coins are not held at 2147483647"

play() {
  section "$1/game_Play130.txt" "{\"无尽当前奥义点\":2,\"无尽试炼当前层\":$2,\"无尽当前血量比例\":1,\"无尽试炼小祝福\":$3,\"无尽试炼中祝福\":$3,\"无尽试炼大祝福\":$3}"
}
zeros='[0,0,0,0,0,0,0,0,0,0,0,0]'
high_floor() { play "$1" 2147483647 "$zeros"; }
battle floor 无尽试炼 high_floor
m='1000000'
levels="[$m,$m,$m,$m,$m,$m,$m,$m,$m,$m,$m,$m]"
blessed() { play "$1" 1 "$levels"; }
battle blessings 无尽试炼 blessed

# A section file far larger than memory (sparse, so it costs no disk) and a named pipe in a section
# file's place: both are moved aside as damaged.
huge() { truncate -s 100G "$1/game_Base101.txt"; }
pipe() { mkfifo "$1/game_Play130.txt"; }
battle huge 忍术对战 huge
battle pipe 忍术对战 pipe
for case in "huge game_Base101.txt" "pipe game_Play130.txt"; do
  set -- $case
  [ -e "$scratch/$1/game_SaveData/$2.bad" ] || fail "$1: $2 was not moved aside"
  grep -qF "$2 已损坏" "$scratch/$1/inkstorm.log" || fail "$1: the log does not say $2 is damaged"
done
[ -p "$scratch/pipe/game_SaveData/game_Play130.txt.bad" ] || fail "pipe: what was moved aside is not the pipe"

# A damaged key name (纹印数量 with one byte flipped): the stored 7 is not read, so the file as it
# was is kept aside before the battle's save, and the log names the field. A log file that is a
# link to another file: that file is never written, the link is moved aside.
damaged_key() { section "$1/game_Base101.txt" '{"版本号":1.01,"金币数量":5,"纹卯数量":7,"存档验证":""}'; }
battle damaged-key 无尽试炼 damaged_key
grep -qF '纹卯数量' "$scratch/damaged-key/game_SaveData/game_Base101.txt.bad" ||
  fail "damaged-key: the file as it was is not kept aside"
grep -qF '有未知字段"纹卯数量"，缺少字段"纹印数量"' "$scratch/damaged-key/inkstorm.log" ||
  fail "damaged-key: the log does not name the fields"
printf 'not the game'"'"'s\n' > "$scratch/elsewhere"
log_link() { ln -s "$scratch/elsewhere" "$1/../inkstorm.log"; }
battle log-link 忍术对战 log_link
[ "$(cat "$scratch/elsewhere")" = "not the game's" ] || fail "log-link: the log was written through the link"
[ -L "$scratch/log-link/inkstorm.log.bad" ] || fail "log-link: the link was not moved aside"
grep -qF 'was a symbolic link' "$scratch/log-link/inkstorm.log" || fail "log-link: the fresh log does not say so"

[ "$failures" = 0 ] && echo "hostile_saves: all passed"
exit "$failures"

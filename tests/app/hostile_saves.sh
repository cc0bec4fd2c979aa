#!/usr/bin/env bash
# Whole starts on a save folder the player (or a fault) left odd: stored values far past what the
# game produces, a section file too large to read, a named pipe in a file's place, damaged key
# names, links in the log's place, a damaged ranked record beside an older kept copy. Each start
# must reach its battle's result panel, exit 0 and log no sanitizer report; a file it cannot use is
# moved aside and logged, a copy kept aside is the file as it was, byte for byte, and no older copy
# is replaced.
# Usage: hostile_saves.sh <inkstorm executable>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# written <case> <file>: remembers the section file as the case wrote it; kept <case> <file>: it was
# kept aside as <file>.bad byte for byte.
written() { cp "$scratch/$1/game_SaveData/$2" "$scratch/$1.$2"; }
kept() {
  cmp -s "$scratch/$1.$2" "$scratch/$1/game_SaveData/$2.bad" || fail "$1: $2.bad is not the file as it was"
}

# Each case: prepare_<name> <data folder> makes the folder before a headless battle in the case's
# mode, check_<name> <data folder> looks at it after.

# The stored coins at the limit, and an endless win pays on top of them.
prepare_coins() { section "$1/game_SaveData/game_Base101.txt" '{"版本号":1.01,"金币数量":2147483647,"纹印数量":0,"存档验证":""}'; }
check_coins() {
  grep -q '"金币数量":2147483647' "$1/game_SaveData/game_Base101.txt" || fail "coins: the stored coins are not held at 2147483647"
}

play_section() {
  section "$1/game_SaveData/game_Play130.txt" "{\"无尽当前奥义点\":2,\"无尽试炼当前层\":$2,\"无尽当前血量比例\":1,\"无尽试炼小祝福\":$3,\"无尽试炼中祝福\":$3,\"无尽试炼大祝福\":$3}"
}
prepare_floor() { play_section "$1" 2147483647 '[0,0,0,0,0,0,0,0,0,0,0,0]'; }
check_floor() { :; }
prepare_blessings() { local m=1000000; play_section "$1" 1 "[$m,$m,$m,$m,$m,$m,$m,$m,$m,$m,$m,$m]"; }
check_blessings() { :; }

# A section file far larger than memory (sparse, so it costs no disk) and a named pipe in a section
# file's place: both are moved aside as damaged.
moved_aside() {
  [ -e "$1/game_SaveData/$2.bad" ] || fail "$3: $2 was not moved aside"
  grep -qF "$2 已损坏" "$1/inkstorm.log" || fail "$3: the log does not say $2 is damaged"
}
prepare_huge() { truncate -s 100G "$1/game_SaveData/game_Base101.txt"; }
check_huge() { moved_aside "$1" game_Base101.txt huge; }
prepare_pipe() { mkfifo "$1/game_SaveData/game_Play130.txt"; }
check_pipe() {
  moved_aside "$1" game_Play130.txt pipe
  [ -p "$1/game_SaveData/game_Play130.txt.bad" ] || fail "pipe: what was moved aside is not the pipe"
}

# A damaged key name (纹印数量 with one byte flipped): the stored 7 is not read, so the file as it
# was is kept aside before the battle's save, and the log names the field.
prepare_damaged_key() {
  section "$1/game_SaveData/game_Base101.txt" '{"版本号":1.01,"金币数量":5,"纹卯数量":7,"存档验证":""}'
  written damaged_key game_Base101.txt
}
check_damaged_key() {
  kept damaged_key game_Base101.txt
  grep -qF 'game_Base101.txt 有未知字段"纹卯数量"，缺少字段"纹印数量"' "$1/inkstorm.log" ||
    fail "damaged_key: the log does not name the fields"
}
# The same inside a button position of the phone layout: a damaged "x" is named and kept.
prepare_layout_key() {
  section "$1/game_SaveData/game_Key130.txt" \
    '{"电脑按键":[106,117,105,111,107,108,55,56,32,257,260,261,262,258,259,263,264,256],"手机键位":[{"x":-7.5,"y":1},{"Q":13.5,"y":-2.25}],"手机按键缩放":[1,1]}'
  written layout_key game_Key130.txt
}
check_layout_key() {
  kept layout_key game_Key130.txt
  grep -qF 'game_Key130.txt "手机键位"[1]有未知字段"Q"，缺少字段"x"' "$1/inkstorm.log" ||
    fail "layout_key: the log does not name the position's fields"
}

# A log file that is a link to another file, symbolic or hard: that file is never written, the
# link is moved aside and the fresh log says so.
printf 'not the game'"'"'s\n' > "$scratch/elsewhere"
printf 'not the game'"'"'s either\n' > "$scratch/elsewhere-hard"
prepare_log_link() { ln -s "$scratch/elsewhere" "$1/inkstorm.log"; }
check_log_link() {
  [ "$(cat "$scratch/elsewhere")" = "not the game's" ] || fail "log_link: the log was written through the link"
  [ -L "$1/inkstorm.log.bad" ] || fail "log_link: the link was not moved aside"
  grep -qF 'was a symbolic link' "$1/inkstorm.log" || fail "log_link: the fresh log does not say so"
}
prepare_log_hard_link() { ln "$scratch/elsewhere-hard" "$1/inkstorm.log"; }
check_log_hard_link() {
  [ "$(cat "$scratch/elsewhere-hard")" = "not the game's either" ] ||
    fail "log_hard_link: the log was appended through the hard link: $(tail -2 "$scratch/elsewhere-hard")"
  [ "$1/inkstorm.log.bad" -ef "$scratch/elsewhere-hard" ] || fail "log_hard_link: the link was not moved aside"
  grep -qF 'was a hard link' "$1/inkstorm.log" || fail "log_hard_link: the fresh log does not say so"
}

# A damaged ranked record beside the copy an earlier one left: the older copy stays, the new one
# takes the next free key.
prepare_ranked_twice() {
  printf '%s' '{"GameMainSaveData":"not json","GameMainSaveData.bad":"an older copy"}' > "$1/prefs.json"
}
check_ranked_twice() {
  grep -qF '"GameMainSaveData.bad":"an older copy"' "$1/prefs.json" || fail "ranked_twice: the older copy was replaced"
  grep -qF '"GameMainSaveData.bad1":"not json"' "$1/prefs.json" || fail "ranked_twice: the damaged record was not kept"
  grep -qF '排位存档已损坏，原内容已保存到GameMainSaveData.bad1' "$1/inkstorm.log" ||
    fail "ranked_twice: the log does not name the key"
}

# <case> <mode>
while read -r name mode; do
  data="$scratch/$name"
  mkdir -p "$data/game_SaveData"
  "prepare_$name" "$data"
  started=$SECONDS
  INKSTORM_DATA_DIR="$data" timeout "$battle_limit" "$exe" --headless --computer-own --mode "$mode" --own Ulrevin \
    --enemy Olvren --seed 1 < /dev/null > "$scratch/$name.out" 2> "$scratch/$name.err"
  rc=$?
  echo "hostile_saves: $name took $((SECONDS - started)) s"
  [ "$rc" = 0 ] || fail "$name: exit code $rc: $(tail -3 "$scratch/$name.err")"
  grep -qE '^result: ' "$scratch/$name.out" || fail "$name: no result line"
  if grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$scratch/$name.err"; then
    fail "$name: sanitizer report: $(grep -m1 -E 'runtime error|Sanitizer' "$scratch/$name.err")"
  fi
  "check_$name" "$data"
done <<'CASES'
coins 无尽试炼
floor 无尽试炼
blessings 无尽试炼
huge 忍术对战
pipe 忍术对战
damaged_key 无尽试炼
layout_key 忍术对战
log_link 忍术对战
log_hard_link 忍术对战
ranked_twice 忍术对战
CASES

[ "$failures" = 0 ] && echo "hostile_saves: all passed"
exit "$failures"

# Shared by the shell tests of the game from outside (sourced): the executable from the first
# argument, a scratch folder removed at exit, fail, which counts a failure and says why, and
# section, which writes a save section file.
set -u
exe="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
# What a whole headless battle may take before it counts as hung. A limit, not a goal: on the
# sanitizer build a battle of these scripts took 3 to 15 s with the machine's load near 70, and a
# machine short of memory as well has stretched one past 120 s, so the limit is far past both.
battle_limit=1800

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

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

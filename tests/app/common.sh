# Shared by the shell tests of the game from outside (sourced): the executable from the first
# argument, a scratch folder removed at exit, and fail, which counts a failure and says why.
set -u
exe="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

#!/usr/bin/env bash
# Shared set-up for ./play and ./test: installs the Debian packages that are missing,
# then configures a build folder. Sourced, not run.
INKSTORM_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libyaml-cpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-wqy-microhei python3-fonttools brotli
)

inkstorm_install_missing() {
  local missing=()
  local p
  for p in "${INKSTORM_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# inkstorm_check_room <gigabytes> <what>
# Says before a long run starts that the disk under the project has less room than the run needs
# (the compiler's "No space left on device" comes much later and far from its cause); the run
# goes on, since the figure is an estimate.
inkstorm_check_room() {
  local need_gb="$1" what="$2"
  local free_kb
  free_kb="$(df -Pk "$INKSTORM_ROOT" 2>/dev/null | awk 'NR == 2 { print $4 }')"
  [ -n "$free_kb" ] || return 0
  if [ "$free_kb" -lt $((need_gb * 1024 * 1024)) ]; then
    echo "warning: $((free_kb / 1024 / 1024)) GB free under $INKSTORM_ROOT; $what needs about $need_gb GB" >&2
  fi
}

# inkstorm_configure <build-dir> <cmake args...>
inkstorm_configure() {
  local dir="$1"; shift
  cmake -S "$INKSTORM_ROOT" -B "$dir" -G Ninja "$@"
}

# inkstorm_build_quietly <build-dir> <cmake --build args...>
# Builds showing only the build's progress (one line that updates in place when stderr is a
# terminal); the compiler's own lines go to <build-dir>/build.log and are shown only when the
# build fails.
inkstorm_build_quietly() {
  local dir="$1"; shift
  local log="$dir/build.log"
  local shown=0
  [ -t 2 ] && shown=1
  if NINJA_STATUS="[%f/%t] " cmake --build "$dir" "$@" 2>&1 | tee "$log" |
      awk -v shown="$shown" '
        /^\[[0-9]+\/[0-9]+\] / { if (shown) { printf "\rbuilding %s", $1 > "/dev/stderr"; fflush("/dev/stderr") } n = $1 }
        END { if (shown && n != "") printf "\n" > "/dev/stderr" }'; then
    return 0
  fi
  echo "The build failed ($log):" >&2
  grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2
  return 1
}

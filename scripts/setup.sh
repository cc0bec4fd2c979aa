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

# inkstorm_configure <build-dir> <cmake args...>
inkstorm_configure() {
  local dir="$1"; shift
  cmake -S "$INKSTORM_ROOT" -B "$dir" -G Ninja "$@"
}

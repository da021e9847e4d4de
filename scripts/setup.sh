# Shared set-up of scripts/run, scripts/test and scripts/bench: installs the Debian packages
# the build needs when any is missing, then configures and builds into build/.
# TQ_BUILD_TARGETS names the targets to build (scripts/run: the program and the files beside
# it); unset, everything is built (the tests and benchmarks too). TQ_EXTRA_PACKAGES names
# Debian packages a caller needs beyond these (.ci/run: clang).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TQ_BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-serialport-dev libgtest-dev
          fonts-dejavu-core fonts-wqy-microhei poppler-utils fp-utils libchm-dev
          qt6-translations-l10n locales)
PACKAGES+=(xvfb openbox libxcb-xtest0-dev pkgconf)  # the window-system tests' own display
PACKAGES+=(${TQ_EXTRA_PACKAGES:-})

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run parts of the program under a Chinese system locale as well.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  echo "Generating the zh_CN.UTF-8 locale"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TQ_CMAKE_OPTIONS:-}
fi
targets=()
for t in ${TQ_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}"

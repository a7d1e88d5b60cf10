#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Wu-Pe and builds it.
#   tools/setup.sh run    install what is missing, build, start the game
#   tools/setup.sh test   install what is missing, build, run every test
#   tools/setup.sh build  install what is missing and build only
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-build}

pakete=(g++ cmake ninja-build pkg-config qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
        googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
        xvfb xauth xdotool imagemagick x11-utils clang-format python3
        desktop-file-utils appstream)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if ((${#fehlend[@]})); then
  echo "Installing: ${fehlend[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

case "$ziel" in
  run)
    cd build/run
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1024x768x24" ../app/wupe
    fi
    exec ../app/wupe
    ;;
  test)
    echo "== formatting"
    tools/check-format.sh
    echo "== tests"
    ctest --test-dir build --output-on-failure -j "$jobs"
    echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWUPE_SANITIZE=ON -DWUPE_BENCH=OFF >/dev/null
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e
    ;;
esac

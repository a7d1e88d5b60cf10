#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine for Wu-Pe and builds it.
#   tools/setup.sh run    install what the game needs, build the game, start it
#   tools/setup.sh test   install everything, build everything, run every test
#   tools/setup.sh build  install everything and build everything
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-build}
case "$ziel" in run | test | build) ;; *)
  echo "usage: tools/setup.sh run|test|build" >&2
  exit 2
  ;;
esac

# What the game needs to build and run.
spiel=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-wayland libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
       fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
# What the tests, benchmarks and tools need besides.
entwicklung=(googletest libgtest-dev libgmock-dev libbenchmark-dev
             xvfb xauth xdotool imagemagick x11-utils clang-format python3 weston
             desktop-file-utils appstream
             xdg-utils libglib2.0-bin shared-mime-info dbus-daemon python3-pyatspi at-spi2-core)
pakete=("${spiel[@]}")
[ "$ziel" = run ] || pakete+=("${entwicklung[@]}")

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if ((${#fehlend[@]})); then
  echo "Installing: ${fehlend[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${fehlend[@]}"
fi

jobs=$(nproc)
if [ "$ziel" = run ]; then
  # Only the program and its data files. A build folder that the test command
  # configured keeps its options; a new one leaves tests and benchmarks out.
  optionen=()
  [ -f build/CMakeCache.txt ] || optionen=(-DWUPE_TESTS=OFF -DWUPE_BENCH=OFF -DWUPE_TOOLS=OFF)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${optionen[@]}" >/dev/null
  cmake --build build -j "$jobs" --target wupe wupe_daten
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWUPE_TESTS=ON -DWUPE_BENCH=ON -DWUPE_TOOLS=ON >/dev/null
  cmake --build build -j "$jobs"
fi

case "$ziel" in
  run)
    # The game reads its language file, sounds and help from its working
    # folder; build/run holds them.
    cd build/run
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Wu-Pe needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); to try it headless: xvfb-run -a sh -c 'cd build/run && { ../src/app/wupe & sleep 3; import -window root /tmp/wupe.png; kill \$!; }'" >&2
      exit 1
    fi
    exec ../src/app/wupe
    ;;
  test)
    echo "== formatting"
    tools/check-format.sh
    echo "== tests"
    ctest --test-dir build --output-on-failure -j "$jobs"
    echo "== the run command"
    python3 tests/start/startbefehl_test.py
    echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWUPE_SANITIZE=ON -DWUPE_BENCH=OFF >/dev/null
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e
    ;;
esac

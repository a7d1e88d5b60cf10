#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses and, with "run", fuzzes one of them on a
# copy of its seed corpus.
#
#   tools/fuzz/build.sh                        build all into build-fuzz/
#   tools/fuzz/build.sh run [NAME] [SECONDS]   build, then fuzz NAME (default
#                                              turnier) for SECONDS (600)
#
# NAME is turnier (tournament-file check), midi (music check, every accepted
# file played through SDL2_mixer and FluidSynth), sprache (language-file
# reader and writer) or codepage (Windows-1252 conversion).
# Needs clang++ with libFuzzer (Debian 12: clang-14 and libclang-rt-14-dev).
# The seeds live in the test folders (see korpus below); the tests run every
# seed through the same harness. What the fuzzer adds goes to
# build-fuzz/korpus-NAME, findings to build-fuzz/funde-NAME, the log to
# build-fuzz/fuzz-0.log. A finding worth keeping is copied into the seed
# folder, so that the tests run it every time.
set -euo pipefail
cd "$(dirname "$0")/../.."
aus=build-fuzz
mkdir -p "$aus"
cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -Wall -Wextra -Isrc)
game=(src/game/Zugregeln.cpp src/game/Spielende.cpp src/game/Codepage.cpp src/game/Turnier.cpp)

declare -A korpus=(
  [turnier]=tests/unit/files/korpus
  [midi]=tests/unit/sound/korpus
  [sprache]=tests/unit/lang/korpus
  [codepage]=tests/unit/game/korpus
)
declare -A laenge=([turnier]=400 [midi]=600 [sprache]=2000 [codepage]=200)

"$cxx" "${flags[@]}" tools/fuzz/fuzz_turnier.cpp src/files/Turnierpruefung.cpp "${game[@]}" \
  -o "$aus/fuzz_turnier"
"$cxx" "${flags[@]}" tools/fuzz/fuzz_codepage.cpp src/game/Codepage.cpp -o "$aus/fuzz_codepage"
"$cxx" "${flags[@]}" tools/fuzz/fuzz_sprache.cpp src/lang/IniDatei.cpp src/lang/Sprachen.cpp \
  src/files/AtomarSchreiben.cpp src/game/Codepage.cpp -o "$aus/fuzz_sprache"
# shellcheck disable=SC2046
"$cxx" "${flags[@]}" tools/fuzz/fuzz_midi.cpp src/sound/MidiPruefung.cpp \
  $(pkg-config --cflags --libs SDL2_mixer fluidsynth) -o "$aus/fuzz_midi"
echo "built $aus/fuzz_turnier fuzz_codepage fuzz_sprache fuzz_midi"

if [ "${1:-}" = run ]; then
  name=${2:-turnier}
  sekunden=${3:-600}
  if [[ $name =~ ^[0-9]+$ ]]; then sekunden=$name; name=turnier; fi
  mkdir -p "$aus/korpus-$name" "$aus/funde-$name"
  # SDL renders as fast as it can into nothing; the synthesiser's own
  # leaks are not ours to find.
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0
  extra=()
  # A busy machine can stall one input for many seconds; a real hang lasts
  # forever, so a long limit still finds it.
  [ "$name" = midi ] && extra=(-detect_leaks=0 -timeout=120)
  # One job in a child process; its log goes to build-fuzz/fuzz-0.log.
  cd "$aus"
  exec "./fuzz_$name" -jobs=1 -workers=1 -max_total_time="$sekunden" \
    -max_len="${laenge[$name]}" -artifact_prefix="funde-$name/" -print_final_stats=1 \
    "${extra[@]}" "korpus-$name" "../${korpus[$name]}"
fi

#!/usr/bin/env bash
# Builds the libFuzzer harness of the tournament-file check and, with "run",
# starts it on a copy of the seed corpus.
#
#   tools/fuzz/build.sh                 build build-fuzz/fuzz_turnier
#   tools/fuzz/build.sh run [SECONDS]   build, then fuzz (default 600 s)
#
# Needs clang++ with libFuzzer (Debian 12: clang-14 and libclang-rt-14-dev).
# The seeds live in tests/unit/files/korpus (written by korpus.py); what the
# fuzzer adds goes to build-fuzz/korpus, findings to build-fuzz/funde, the
# log to build-fuzz/fuzz-0.log. A finding worth keeping is copied into the
# seed folder under a name that says what reading it must give (ok-, kurz-,
# falsch-); the test PruefeTurnierDaten.Korpus then runs it every time.
set -euo pipefail
cd "$(dirname "$0")/../.."
aus=build-fuzz
mkdir -p "$aus/korpus" "$aus/funde"
cxx=${CXX_FUZZ:-clang++}

"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -Isrc \
  tools/fuzz/fuzz_turnier.cpp src/files/Turnierpruefung.cpp \
  src/game/Zugregeln.cpp src/game/Spielende.cpp src/game/Codepage.cpp src/game/Turnier.cpp \
  -o "$aus/fuzz_turnier"
echo "built $aus/fuzz_turnier"

if [ "${1:-}" = run ]; then
  sekunden=${2:-600}
  # One job in a child process; its log goes to build-fuzz/fuzz-0.log.
  cd "$aus"
  exec ./fuzz_turnier -jobs=1 -workers=1 -max_total_time="$sekunden" -max_len=400 \
    -artifact_prefix=funde/ -print_final_stats=1 korpus ../tests/unit/files/korpus
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of ours is not formatted as .clang-format says, or when
# a source file does not name its licence near its top.
set -euo pipefail
cd "$(dirname "$0")/.."
dateien=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench tools -name '*.cpp' -o -name '*.h')
[ -n "$dateien" ] || exit 0
clang-format --dry-run --Werror $dateien

ohne=""
for d in $dateien $(git ls-files '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' packaging/wupe.in 2>/dev/null); do
    head -n 3 "$d" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || ohne="$ohne $d"
done
if [ -n "$ohne" ]; then
    echo "missing the line 'SPDX-License-Identifier: GPL-3.0-or-later' near the top:$ohne" >&2
    exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file (C++, CMake, shell) lacks its SPDX licence line in
# its first two lines; lists those that do.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=0
while IFS= read -r -d '' file; do
    if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "check-spdx.sh: $file has no SPDX-License-Identifier line" >&2
        missing=1
    fi
done < <(find src tools tests bench fuzz scripts cmake .ci CMakeLists.txt -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name '*.sh' -o -name CMakeLists.txt -o -path .ci/run \) \
    -not -path '*/data/*' -print0)
exit "$missing"

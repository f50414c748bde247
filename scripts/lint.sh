#!/usr/bin/env bash
# Checks the sources with clang-format and clang-tidy. ./check installs both, and makes the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools tests -name '*.[ch]pp' -print0 | xargs -0 clang-format --dry-run --Werror
find src tools tests -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option \
        --extra-arg=-fno-caret-diagnostics
echo "clang-format and clang-tidy found nothing."

#!/usr/bin/env bash
# Builds Segrix with its tests (installing what is missing) and runs every test.
# SEGRIX_BUILD_DIR and SEGRIX_CMAKE_ARGS let CI run the same suite in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${SEGRIX_BUILD_DIR:-build/test}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON ${SEGRIX_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SEGRIX_FUZZ_SECONDS (default 60) seconds,
# starting from its corpus in tests/fuzz/corpus/<name>. Not part of the README's commands.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang libclang-rt-14-dev
seconds=${SEGRIX_FUZZ_SECONDS:-60}
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DSEGRIX_FUZZ=ON >/dev/null
cmake --build build/fuzz --target fuzzers -j"$(nproc)"
for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=tests/fuzz/corpus/$name
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "== $name for ${seconds}s"
    log=$work.log
    # A sanitizer report fails the run even if something let the fuzzer carry on after it.
    if ! "$fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work" >"$log" 2>&1 || grep -q "runtime error:" "$log"; then
        grep -m 5 "runtime error:" "$log" || true
        tail -n 60 "$log"
        echo "$name FAILED"
        exit 1
    fi
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$log"
    rm -rf "$work" "$log"
done

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, starting
# from the committed seed corpus (new inputs go to a scratch folder, so the
# committed corpus never changes). A sanitizer report or a broken property
# stops the run with a non-zero status and leaves the input beside the log.
#   fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/fuzz"

mkdir -p "$build/work"
if ! { cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
    cmake --build "$build"; } >"$build/work/build.log" 2>&1; then
    tail -n 60 "$build/work/build.log"
    echo "fuzz targets: build FAILED"
    exit 1
fi

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in codes names converters text expression resolve interchange field definitions; do
    work="$build/work/$target"
    log="$build/work/$target.log"
    rm -rf "$work"
    mkdir -p "$work"
    extra=()
    [ "$target" = names ] && extra+=(-dict="$root/fuzz/names.dict")
    [ "$target" = expression ] && extra+=(-dict="$root/fuzz/expression.dict")
    if ! "$build/fuzz_$target" -max_total_time="$seconds" -max_len=2048 -timeout=30 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/work/$target-" \
        "${extra[@]}" "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "fuzz_$target: FAILED (log $log)"
        exit 1
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz_$target: $runs executions in $seconds s, no report"
done

#!/bin/sh
# Builds one fuzz target with clang's libFuzzer (with AddressSanitizer and UndefinedBehaviorSanitizer)
# through the project's own CMake targets (<name>_fuzz, tests/fuzz/CMakeLists.txt) and runs it.
# Usage: tests/fuzz/run.sh content|host|save [seconds]   (default 60)
# The build goes to $FUZZ_BUILD_DIR or build/fuzz (at most $JOBS, default 6, compile jobs); new
# inputs go to its corpus-<target> folder, findings to crash-* files in that build folder.
set -eu
cd "$(dirname "$0")/../.."
root="$(pwd)"
target="${1:-}"
seconds="${2:-60}"
case "$target" in
    content) name=content_reader; seeds="$root/content $root/content/islands $root/tests/fuzz/content_seeds" ;;
    host) name=host_messages; seeds="$root/tests/fuzz/host_seeds" ;;
    save) name=save_reader; seeds="$root/tests/fuzz/seeds" ;;
    *) echo "usage: $0 content|host|save [seconds]" >&2; exit 2 ;;
esac
out="${FUZZ_BUILD_DIR:-build/fuzz}"
if [ ! -f "$out/CMakeCache.txt" ]; then
    generator=""
    if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
    cmake -S . -B "$out" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DMEADOWHIVE_SANITIZE=ON \
        -DMEADOWHIVE_FUZZ=ON -DMEADOWHIVE_BENCH=OFF
fi
cmake --build "$out" --parallel "${JOBS:-6}" --target "${name}_fuzz"
mkdir -p "$out/corpus-$target"
cd "$out"
# Leaks are checked too: a reader that loses memory on some input fails here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
exec "./tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    "corpus-$target" $seeds

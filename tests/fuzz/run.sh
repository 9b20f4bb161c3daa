#!/bin/sh
# Builds the save-reader fuzz target with clang's libFuzzer and runs it.
# Usage: tests/fuzz/run.sh [seconds]   (default 60; the build goes to $FUZZ_BUILD_DIR or build/fuzz)
# Not part of the test suite: findings are written to the build folder as crash-* files.
set -eu
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
out="${FUZZ_BUILD_DIR:-build/fuzz}"
mkdir -p "$out/corpus"
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. -Igame"
clang++ $flags -o "$out/save_reader_fuzz" tests/fuzz/SaveReaderFuzz.cpp \
    game/data/Base64.cpp game/data/FieldData.cpp game/data/FileChecksum.cpp game/data/SaveFileStore.cpp \
    game/data/PlayerDataLayout.cpp game/data/PlayerDataManager.cpp \
    game/platform/SendPointMsg.cpp game/frame/MonoSingleton.cpp engine/core/*.cpp -lcrypto
cd "$out"
exec ./save_reader_fuzz -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 corpus "$OLDPWD/tests/fuzz/seeds"

#!/usr/bin/env bash
# Fuzzes one reader of outside text for a while, with libFuzzer and the address and undefined-behaviour
# sanitizers. Usage: scripts/fuzz.sh TARGET SECONDS
# TARGET is one of the folders of fuzz/corpus: leveltext placement movement settings savegame
# highscores keynames. New inputs go to BUILD/corpus/TARGET (the checked-in seeds are only read);
# an input that breaks a reader is written to BUILD/crashes/TARGET/ and the script fails.
# Needs clang with libFuzzer (Debian: clang, libclang-rt-14-dev). BUILD is build-fuzz unless
# ZORVEK_FUZZ_BUILD says otherwise; ZORVEK_FUZZ_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

cible="${1:?usage: scripts/fuzz.sh TARGET SECONDS}"
secondes="${2:-60}"
if [ ! -d "fuzz/corpus/$cible" ]; then
  echo "unknown target '$cible'; one of: $(ls fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
build="${ZORVEK_FUZZ_BUILD:-build-fuzz}"

# Several targets may be fuzzed at once: their builds take turns in the shared build folder.
mkdir -p "$build"
(
  flock 9
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZORVEK_FUZZ=ON -DZORVEK_BUILD_TESTS=OFF -DZORVEK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target "fuzz-$cible" --parallel "${ZORVEK_FUZZ_JOBS:-$(nproc)}"
) 9>"$build/.build-lock"

mkdir -p "$build/corpus/$cible" "$build/crashes/$cible"
export QT_QPA_PLATFORM=offscreen
"$build/fuzz-$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$build/crashes/$cible/" "$build/corpus/$cible" "fuzz/corpus/$cible"

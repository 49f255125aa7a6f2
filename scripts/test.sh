#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a Release build
# and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# -O1 -g1 halves the build time of this tree against -O2 -g and keeps usable reports.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The libFuzzer targets (clang): each runs with a fixed seed for a bounded
# number of inputs, the cartridge target starting from the test cartridges.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFUZZ=ON -DBUILD_BENCHMARKS=OFF -DBUILD_SDL=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_save_state fuzz_cartridge fuzz_system_save fuzz_layout
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/seeds"
for f in build/cartridges/*.gb; do
  { printf '\003'; cat "$f"; } > "$work/seeds/$(basename "$f")"
done
fuzz() {
  if ! "$@" > "$work/fuzz.log" 2>&1; then cat "$work/fuzz.log"; return 1; fi
  tail -n 1 "$work/fuzz.log"
}
fuzz build-fuzz/bin/fuzz_save_state -seed=1 -runs=1200
fuzz build-fuzz/bin/fuzz_cartridge -seed=1 -runs=3000 -max_len=131073 "$work/seeds"
mkdir "$work/system_save"
cp fuzz/seeds/system_save/* "$work/system_save/"
fuzz build-fuzz/bin/fuzz_system_save -seed=1 -runs=20000 -max_len=8192 "$work/system_save"

# The layout reader, from a copy of the stand-in layouts (the fuzzer adds what
# it finds to its corpus folder).
mkdir "$work/layouts"
cp assets/UI/*.json "$work/layouts/"
fuzz build-fuzz/bin/fuzz_layout -seed=1 -runs=2500 "$work/layouts"

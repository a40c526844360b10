#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz (libraries with
# -fsanitize=fuzzer-no-link,address, the targets with fuzzer,address) and runs each on its seed
# corpus in tests/fixtures/fuzz/NAME/ for a bounded count. New inputs go to build-fuzz/corpus/NAME,
# never into the seeds. Usage: scripts/fuzz.sh [RUNS] (default 200000).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
runs="${1:-200000}"

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (scripts/install-deps.sh)" >&2; exit 1; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPELMAR_SANITIZE=fuzzer-no-link,address >/dev/null
cmake --build "$build" --parallel "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target fuzz

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets were built" >&2; exit 1; }
for target in "${targets[@]}"; do
  name="$(basename "$target")"
  name="${name#fuzz_}"
  seeds="$root/tests/fixtures/fuzz/$name"
  [ -d "$seeds" ] || { echo "fuzz: $name has no seed corpus in $seeds" >&2; exit 1; }
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== fuzz $name"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    "$target" -runs="$runs" -max_total_time=120 -print_final_stats=1 "$corpus" "$seeds"
done

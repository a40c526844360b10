#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer, coverage instrumentation)
# in build-fuzz, then runs each one from its seed corpus tests/fixtures/fuzz/<name>/ for a
# bounded count and time. New inputs go to build-fuzz/corpus/<name>/, crashes to
# build-fuzz/artifacts/<name>/; the status is 1 when a target failed.
# Usage: scripts/fuzz.sh [RUNS [SECONDS]]   (default 200000 runs, at most 60 s per target)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing (Debian's clang and libclang-rt-dev)" >&2
  exit 1
fi
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
runs="${1:-200000}"
seconds="${2:-60}"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target pelmar_fuzz_all --parallel "$(nproc)"

status=0
while read -r name; do
  [ -n "$name" ] || continue
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/artifacts/$name"
  seeds=()
  [ -d "$root/tests/fixtures/fuzz/$name" ] && seeds=("$root/tests/fixtures/fuzz/$name")
  echo "== fuzz $name"
  if ! "$build/fuzz_$name" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" "$corpus" "${seeds[@]}"; then
    echo "fuzz: $name failed; the input is in $build/artifacts/$name/" >&2
    status=1
  fi
done <"$build/fuzz-targets.txt"
exit "$status"

#!/usr/bin/env bash
# The sanitizer build: one clang build in build-asan/ with address and undefined-behaviour
# sanitizers and the fuzz targets, then the whole test suite under it, then each fuzz target
# for FUZZ_SECONDS (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${FUZZ_SECONDS:-30}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELVANE_SANITIZE=ON -DVELVANE_FUZZ=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
# Qt's own allocations that live until exit are not ours to chase: leaks are not checked.
export ASAN_OPTIONS="detect_leaks=0:detect_odr_violation=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")
bash scripts/fuzz "$fuzz_seconds" build-asan

#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang 19's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60), or only the TARGETs named
# (decimal, typed_period, page_pairs, page_file, table_options). Each starts from its committed
# corpus and from what earlier runs kept in build-fuzz/corpus/. Prints each target's executions,
# CPU time and coverage; ends non-zero when a target crashed, leaked or broke one of its checks,
# the input that did it kept in build-fuzz/findings/.
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${NORVEX_FUZZ_BUILD_DIR:-build-fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(decimal typed_period page_pairs page_file table_options)
fi
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz.sh : SECONDS doit être un nombre entier de secondes, au moins 1 (reçu « $seconds »)" >&2
    exit 2
fi

bash scripts/apt-install.sh clang-19 libclang-rt-19-dev cmake make ccache
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$PWD
fi
cmake -S . -B "$build" -DNORVEX_FUZZ=ON -DNORVEX_WERROR=ON -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" \
    $(printf -- '--target fuzz_%s ' "${targets[@]}") >/dev/null

mkdir -p "$build/findings" "$build/logs"
failed=()
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    log=$build/logs/$target.log
    mkdir -p "$corpus"
    # An input's time limit counts on the wall clock: a niced campaign on a busy machine may
    # wait seconds for its turn on a core, while no input takes a tenth of a second of CPU.
    options=(-max_total_time="$seconds" -timeout=120 -print_final_stats=1 -artifact_prefix="$build/findings/$target-")
    if [ -f "tests/fuzz/$target.dict" ]; then
        options+=(-dict="tests/fuzz/$target.dict")
    fi
    # New inputs go into the first folder only: the committed corpus is read, never written.
    status=0
    TIMEFORMAT=%U+%S
    cpu=$({ time "$build/bin/fuzz_$target" "${options[@]}" "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; } 2>&1) ||
        status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
    printf '%-14s %12s exécutions  CPU %6s s  %s  corpus %s\n' "$target" "${executions:-?}" \
        "$(awk "BEGIN { printf \"%.0f\", $cpu }")" "${coverage:-cov: ?}" "$(ls "$corpus" | wc -l)"
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        grep -E '^(broken|==[0-9]+==ERROR|SUMMARY)|Test unit written' "$log" >&2 || true
        echo "  journal : $log" >&2
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz.sh : échec de ${failed[*]} ; les entrées en cause sont dans $build/findings/" >&2
    exit 1
fi

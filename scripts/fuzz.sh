#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS [TARGET...]]: fuzzes each target (every one built, or those named)
# for SECONDS (60 by default). New inputs go to a scratch copy of the corpus; a crash is
# saved into tests/fuzz/corpus/TARGET/, where the test command replays it from then on.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
travolk_install_test_packages
source "$(dirname "$0")/debian-sources.sh"
seconds=${1:-60}
shift || true

# libspng's source, from Debian's source package, built into the PNG reader's target
WORK="$TRAVOLK_ROOT/build-sanitize/libspng-source"
if [ -z "$(tree libspng 2>/dev/null)" ]; then
    rm -rf "$WORK"
    mkdir -p "$WORK"
    travolk_source_entries libspng
    fetch libspng
fi
cmake --preset sanitize -DTRAVOLK_SPNG_SOURCE="$(tree libspng)" >/dev/null
travolk_preset sanitize >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$TRAVOLK_ROOT"/build-sanitize/tests/fuzz/fuzz_*; do
        targets+=("${binary##*/fuzz_}")
    done
fi
status=0
for target in "${targets[@]}"; do
    corpus="$TRAVOLK_ROOT/tests/fuzz/corpus/$target"
    scratch=$(mktemp -d)
    cp "$corpus"/* "$scratch"/
    if ! "$TRAVOLK_ROOT/build-sanitize/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$corpus/" "$scratch" >"$scratch.log" 2>&1; then
        echo "$target: CRASH, input saved in $corpus"
        status=1
    fi
    runs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$scratch.log" | grep -o '[0-9]*$' || echo "?")
    echo "$target: $runs executions in $seconds s, corpus $(ls "$scratch" | wc -l) inputs"
    rm -rf "$scratch" "$scratch.log"
done
exit $status

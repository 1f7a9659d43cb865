#!/usr/bin/env bash
# soak.sh BUILD_DIR [OTHER_BUILD_DIR]: random input against the battle scene, best
# run in the sanitizer build: 30000 events over 180 simulated seconds (placements of every
# kind, taps, drags and presses anywhere, clicks on every element but those that
# leave the battle or remove every unit, keys), with a
# clear-all every 25 s so that a few hundred units fight at a time. Any sanitizer
# report stops the run; the trace's invariants are checked afterwards. Given a
# second build (the release one), the same run there must end in the same dump.
# SOAK_EVENTS, SOAK_SECONDS and SOAK_MIN_UNITS shrink it for the test suite.
set -euo pipefail
build=$(cd "$1" && pwd)
seed=11
events=${SOAK_EVENTS:-30000}
seconds=${SOAK_SECONDS:-180}
min_units=${SOAK_MIN_UNITS:-100}
out=$build/ci-soak-$events
rm -rf "$out" && mkdir -p "$out"
"$build/tests/script_maker" soak "$seed" "$events" "$seconds" "$out/soak.json"
run() {
  "$1/sandbox" --headless --scene battle --seed "$seed" --seconds "$seconds" --script "$out/soak.json" \
    --dump "$out/$2.json" --trace "$out/$2.jsonl" --trace-every 60 \
    --trace-tag Bot --trace-tag "Bot Death" --trace-tag "Data System" \
    --trace-component BotBase --trace-component DataSystem
}
if [ $# -ge 2 ]; then
  other=$(cd "$2" && pwd)
  run "$other" other & second=$!
fi
run "$build" end
"$build/tests/trace_check" "$out/end.jsonl" "$min_units" "$seconds"
if [ $# -ge 2 ]; then
  wait "$second"
  if ! cmp -s "$out/end.json" "$out/other.json"; then
    echo "soak: $build and $other end the same run in different dumps" >&2
    exit 1
  fi
  echo "soak: both builds end in the same dump"
fi

#!/usr/bin/env bash
# determinism.sh BUILD_DIR: the scripted battle (400 units of every kind placed by
# the unit buttons) run twice from one seed gives byte-identical dumps and traces.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$build/ci-determinism
rm -rf "$out" && mkdir -p "$out"
"$build/tests/script_maker" battle 7 "$out/battle.json"
run() {
  "$build/sandbox" --headless --scene battle --seed 7 --seconds 30 --script "$out/battle.json" \
    --dump "$out/$1.json" --dump-at 15 --trace "$out/$1.jsonl" --trace-every 30 \
    --trace-tag Bot --trace-tag "Bot Death" --trace-tag "Data System" \
    --trace-component BotBase --trace-component DataSystem
}
run a & first=$!
run b
wait "$first"
for f in .json -15.json .jsonl; do
  ha=$(sha256sum < "$out/a$f" | cut -d' ' -f1)
  hb=$(sha256sum < "$out/b$f" | cut -d' ' -f1)
  if [ "$ha" != "$hb" ]; then
    echo "determinism: a$f and b$f differ ($ha, $hb)" >&2
    exit 1
  fi
done
# The crowd peaks near 250 live units at 10 s; 200 still asks for a few hundred.
"$build/tests/trace_check" "$out/a.jsonl" 200 30
echo "determinism: both runs give $(sha256sum < "$out/a.json" | cut -c1-16)"

#!/usr/bin/env bash
# Regenerates every screenshot under docs/ from its scene and input script, on
# SDL's dummy video driver (no display needed). Each frame advances exactly the
# frame time, so the same build gives the same pictures.
#   bash scripts/screenshots.sh [path/to/sandbox]     (default build/sandbox)
set -euo pipefail
cd "$(dirname "$0")/.."
sandbox="${1:-build/sandbox}"
[[ -x "$sandbox" ]] || { echo "screenshots: no program at $sandbox; build first (bash scripts/build.sh)" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# picture   scene   seconds   input script ("-" for none)
shots=(
  "battle           battle 4.2 docs/battle-placement.json"
  "explosion        blast  0.3 -"
  "demo             demo   3   -"
  "faction-gur      battle 2.0 docs/shots/faction-gur.json"
  "faction-apr      battle 2.3 docs/shots/faction-apr.json"
  "faction-psa      battle 1.8 docs/shots/faction-psa.json"
  "faction-zombie   battle 1.3 docs/shots/faction-zombie.json"
  "weapons-shotguns       battle 2.1 docs/shots/weapons-shotguns.json"
  "weapons-smgs           battle 2.3 docs/shots/weapons-smgs.json"
  "weapons-assault-rifles battle 2.5 docs/shots/weapons-assault-rifles.json"
  "weapons-battle-rifles  battle 2.2 docs/shots/weapons-battle-rifles.json"
  "weapons-sniper-rifles  battle 2.4 docs/shots/weapons-sniper-rifles.json"
  "weapons-launchers      battle 2.2 docs/shots/weapons-launchers.json"
  "launcher-volley        battle 2.6 docs/shots/launcher-volley.json"
  "system-page      battle 1.2 docs/shell-tour.json"
  "menu             battle 2.4 docs/shell-tour.json"
  "waves            battle 1.2 docs/shots/waves-panel.json"
  "patrols          battle 1.2 docs/shots/patrols-panel.json"
  "statistics       battle 19.5 docs/readouts.json"
  "selected-unit    battle 1.5 docs/selected-unit.json"
)
# Selecting and commanding a unit: the orders script, 4.2 s in, as the rifleman fires.
shots+=(
  "orders           battle 4.2 docs/orders.json"
)

take() {
  read -r name scene seconds script <<<"$1"
  local args=(--scene "$scene" --seconds "$seconds" --screenshot "docs/$name.png")
  [[ "$script" == "-" ]] || args+=(--script "$script")
  "$sandbox" "${args[@]}" || { echo "screenshots: docs/$name.png failed" >&2; return 1; }
  echo "docs/$name.png"
}

# A few at a time: each run is short and single-threaded.
pids=()
for shot in "${shots[@]}"; do
  take "$shot" &
  pids+=($!)
  if (( ${#pids[@]} >= ${SCREENSHOT_JOBS:-4} )); then wait "${pids[0]}" || exit 1; pids=("${pids[@]:1}"); fi
done
for pid in "${pids[@]}"; do wait "$pid" || exit 1; done

#!/usr/bin/env bash
# Renders the README's pictures of the statistics page and of a selected
# unit's panel from their input scripts. Needs a built build/sandbox; runs
# without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
build/sandbox --scene battle --seconds 19.5 --script docs/readouts.json --screenshot docs/statistics.png
build/sandbox --scene battle --seconds 1.5 --script docs/selected-unit.json --screenshot docs/selected-unit.png

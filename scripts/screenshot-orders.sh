#!/bin/sh
# The README's picture of a selected unit with its order panels, from the
# orders script: the rifleman fires at a pressed point, 4.2 s into the run.
set -e
cd "$(dirname "$0")/.."
SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    build/sandbox --scene battle --seconds 4.2 --script docs/orders.json --screenshot docs/orders.png

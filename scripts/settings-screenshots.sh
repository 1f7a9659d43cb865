#!/usr/bin/env bash
# Takes the README's pictures of the wave and the patrol settings pages from
# their input scripts (docs/waves-panel.json, docs/patrols-panel.json).
# Needs no display: SDL draws into a hidden window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for page in waves patrols; do
  "$root/build/sandbox" --scene battle --seconds 1.2 --script "$root/docs/$page-panel.json" \
    --screenshot "$root/docs/$page.png"
done

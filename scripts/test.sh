#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# A test that hangs fails after 10 minutes, where ctest would wait 25; the slowest
# takes under 3 minutes under the sanitizers on a loaded machine.
cd "$root/build" && ctest --output-on-failure --timeout 600 -j "$(nproc)"

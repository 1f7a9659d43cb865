#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests or benchmarks), and starts it.
# Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" --target sandbox "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/sandbox" "$@"

#!/usr/bin/env bash
# build.sh [--target NAME] DIR [cmake options...]: configures (once) and builds into DIR,
# everything or only NAME and what it needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=()
if [ "${1:-}" = "--target" ]; then target=(--target "$2"); shift 2; fi
dir=$1; shift
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${target[@]}"

#!/usr/bin/env bash
# Checks that a change leaves battles as they were: records the dumps of two
# 60 s battles of every unit kind (400 units seed 5, 300 units seed 11) and of
# 20 s of the 2000-unit contact battle with one build, then compares another
# build's dumps with them byte for byte.
#   scripts/battle-dump-check.sh record DIR [BUILD]   # before the change
#   scripts/battle-dump-check.sh check DIR [BUILD]    # after it
set -euo pipefail
mode=${1:?record or check}
dir=${2:?a directory for the dumps}
build=${3:-build}
tool="$build/bench/battle_dump"
[[ -x $tool ]] || { echo "no $tool: build the bench target battle_dump first" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
mkdir -p "$dir"
status=0
for run in "400 60 5" "300 60 11" "2000 20 7 contact"; do
    read -r units seconds seed layout <<<"$run"
    name="battle-$units-$seed${layout:+-$layout}.json"
    case $mode in
    record) "$tool" "$units" "$seconds" "$seed" "$dir/$name" ${layout:+"$layout"} ;;
    check)
        "$tool" "$units" "$seconds" "$seed" "$dir/now-$name" ${layout:+"$layout"}
        if cmp -s "$dir/$name" "$dir/now-$name"; then
            echo "$name: identical"
        else
            echo "$name: DIFFERS (diff $dir/$name $dir/now-$name)"
            status=1
        fi
        ;;
    *) echo "unknown mode $mode" >&2; exit 2 ;;
    esac
done
exit $status

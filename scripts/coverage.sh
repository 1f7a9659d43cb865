#!/usr/bin/env bash
# coverage.sh [DIR]: builds the tests with line and branch counting into DIR (default
# build-coverage), runs the whole suite there and writes what it ran of the program's own
# code (not the tests or benches): DIR/coverage.info for lcov and genhtml, and
# DIR/never-run.txt, each production file with the lines no test runs. Prints the totals.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-coverage}")
bash "$root/scripts/install-deps.sh"
if ! command -v lcov > /dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends lcov
fi
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DSANDBOX_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="--coverage" -DCMAKE_EXE_LINKER_FLAGS="--coverage"
lcov --zerocounters --directory "$dir" -q
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# A run that fills the disk or caps file sizes on purpose cannot write its counts
# either: what the counting says of that goes to a file of its own, not into the
# output the tests read.
export GCOV_ERROR_FILE="$dir/counting-errors.log"
(cd "$dir" && ctest -j "$(nproc)" -E '^runner_files$' > "$dir/coverage-ctest.log" 2>&1) ||
  echo "coverage.sh: some tests failed under counting; see $dir/coverage-ctest.log" >&2
# runner_files caps the size of the files the program may write, which would cut
# the counts its runs write short and spoil those of every test: it runs apart,
# its counts going to a tree that is then thrown away.
(cd "$dir" && GCOV_PREFIX="$dir/spoilt-counts" ctest -R '^runner_files$' >> "$dir/coverage-ctest.log" 2>&1) ||
  echo "coverage.sh: runner_files failed under counting; see $dir/coverage-ctest.log" >&2
rm -rf "$dir/spoilt-counts"
branches=(--rc lcov_branch_coverage=1 --rc geninfo_no_exception_branch=1)
lcov "${branches[@]}" --capture --directory "$dir" -q -o "$dir/all.info" 2> /dev/null
lcov "${branches[@]}" --extract "$dir/all.info" "$root/*" -q -o "$dir/ours.info"
lcov "${branches[@]}" --remove "$dir/ours.info" "$root/tests/*" "$root/bench/*" -q -o "$dir/coverage.info"
awk -v root="$root/" '
  /^SF:/ { file = substr($0, 4); sub(root, "", file) }
  /^DA:/ { split(substr($0, 4), f, ","); if (f[2] == 0) never[file] = never[file] " " f[1] }
  END { for (file in never) print file ":" never[file] }' "$dir/coverage.info" | sort > "$dir/never-run.txt"
lcov "${branches[@]}" --summary "$dir/coverage.info" 2>&1 | grep -E "lines|functions|branches"
echo "never-run lines by file: $dir/never-run.txt"

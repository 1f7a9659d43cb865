#!/usr/bin/env bash
# signal_when_started.sh SIGNAL MARK COMMAND...: runs COMMAND and sends it SIGNAL
# once a file matching the glob MARK exists, which the command makes only after
# it can take the signal; a fixed delay would sometimes fire before that on a
# loaded machine. Exits with the command's status, or 124 if MARK never came.
signal=$1 mark=$2
shift 2
set -m  # else a script's background command starts with SIGINT ignored
"$@" &
pid=$!
for _ in $(seq 1200); do
    if compgen -G "$mark" > /dev/null; then
        kill -s "$signal" "$pid"
        wait "$pid"
        exit
    fi
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.05
done
kill -s KILL "$pid" 2> /dev/null
wait "$pid"
echo "signal_when_started: no $mark within 60 s" >&2
exit 124

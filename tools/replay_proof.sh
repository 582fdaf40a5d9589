#!/bin/sh
# The proof that a record replays its match exactly: `farkle simulate` records N matches of
# every mode with power dice off and on, and each record is played back by
# `farkle replay ID --headless` in a process of its own, on a fresh game, which exits 0 only
# when the replay ends as the match did.
#
#   tools/replay_proof.sh [N] [FARKLE]      (defaults: 1000, build/test/farkle)
#
# Prints one line per mode and power setting and exits 1 when any replay ended otherwise, naming
# the folder and records to look at. JOBS (default 4) replays run at once.
set -eu

matches=${1:-1000}
farkle=${2:-build/test/farkle}
jobs=${JOBS:-4}
work=$(mktemp -d "${TMPDIR:-/tmp}/farkle-replay-proof.XXXXXX")
failed=0

for mode in SINGLE_PLAYER MULTI_PLAYER VsCOMPUTER; do
  for power in off on; do
    folder="$work/$mode-$power"
    "$farkle" simulate "$matches" --mode "$mode" --power "$power" --record "$folder" >/dev/null
    differ=$(seq 1 "$matches" | xargs -P "$jobs" -I ID sh -c \
      '"$1" replay "$2" --headless --data-dir "$3" >/dev/null 2>&1 || echo "$2"' \
      replay "$farkle" ID "$folder" | sort -n | tr '\n' ' ')
    if [ -z "$differ" ]; then
      echo "$mode, power dice $power: $matches of $matches replayed as the match ended"
      rm -rf "$folder"
    else
      failed=1
      echo "$mode, power dice $power: records $differ in $folder ended otherwise or refused"
    fi
  done
done

[ "$failed" = 0 ] && rmdir "$work"
exit "$failed"

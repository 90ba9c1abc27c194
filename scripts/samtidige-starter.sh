#!/usr/bin/env bash
# Starts the desktop program N times at once, ROUNDS times over, for one user
# with a fresh runtime folder and settings per round, and counts the copies
# still running after a pause: exactly one may. Runs on the offscreen
# platform unless QT_QPA_PLATFORM says otherwise (xvfb-run works as well).
#   scripts/samtidige-starter.sh [build/bin/kalvo] [ROUNDS=20] [N=5]
set -uo pipefail

KALVO=${1:-build/bin/kalvo}
ROUNDS=${2:-20}
N=${3:-5}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

fejl=0
for ((runde = 1; runde <= ROUNDS; runde++)); do
  mappe=$(mktemp -d)
  mkdir -m 700 "$mappe/run"
  pids=()
  for ((i = 0; i < N; i++)); do
    XDG_RUNTIME_DIR="$mappe/run" XDG_CONFIG_HOME="$mappe/config" "$KALVO" 2>/dev/null &
    pids+=($!)
  done
  sleep 3
  levende=()
  for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then levende+=("$pid"); fi
  done
  echo "runde $runde: ${#levende[@]} af $N kopier kører"
  [ "${#levende[@]}" -eq 1 ] || fejl=1
  for pid in "${levende[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$mappe"
done
exit $fejl

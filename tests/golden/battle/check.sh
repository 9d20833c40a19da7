#!/usr/bin/env bash
# The battle runner against its fixtures. Usage: check.sh BATTLESIM (golden | update | refusals | determinism)
#   golden       every *.json here, seed 1, prints what its *.log holds (exit 0 at an end)
#   update       rewrites the *.log files from the runner
#   refusals     every bad/*.json exits 2 naming its fault (bad/*.reason), and --max-steps exits 1
#   determinism  one seed twice, and without cosmetics, prints the same
set -uo pipefail
battlesim=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0

# A fixture with a NAME.map beside it is fought on that map scene.
run() {
  local map=()
  [[ -f ${1%.json}.map ]] && map=(--map "$(cat "${1%.json}.map")")
  "$battlesim" battle --record "$1" --seed "${2:-1}" "${map[@]}" "${@:3}"
}

case "$mode" in
  golden | update)
    for record in "$here"/*.json; do
      log=${record%.json}.log
      if [[ $mode == update ]]; then
        run "$record" > "$log"
        echo "wrote $log (exit $?)"
        continue
      fi
      if ! diff -u "$log" <(run "$record"); then
        echo "FAIL: $(basename "$record") differs from its log" >&2
        status=1
      fi
    done
    ;;
  refusals)
    for record in "$here"/bad/*.json; do
      reason=$(cat "${record%.json}.reason")
      stderr=$(run "$record" 2>&1 >/dev/null)
      code=$?
      if [[ $code -ne 2 || $stderr != *"$reason"* ]]; then
        echo "FAIL: $(basename "$record") exited $code with: $stderr (wanted 2 and: $reason)" >&2
        status=1
      fi
    done
    # What is not a plain file is refused at once, never waited on or read without end.
    fifo=$(mktemp -u); mkfifo "$fifo"
    for record in "$fifo" /dev/zero "$here/bad"; do
      stderr=$(timeout 20 "$battlesim" battle --record "$record" --seed 1 2>&1 >/dev/null)
      code=$?
      if [[ $code -ne 2 || $stderr != *"not a file"* ]]; then
        echo "FAIL: $record exited $code with: $stderr (wanted 2 and: not a file)" >&2
        status=1
      fi
    done
    rm -f "$fifo"
    run "$here/melee.json" 1 --max-steps 5 > /dev/null
    code=$?
    [[ $code -eq 1 ]] || { echo "FAIL: past --max-steps the runner exited $code, not 1" >&2; status=1; }
    stderr=$(run "$here/melee.json" 1 --map tscn/bs/map/NoSuchMap 2>&1 >/dev/null)
    code=$?
    [[ $code -eq 2 && $stderr == *"no map scene"* ]] || { echo "FAIL: an unknown --map exited $code" >&2; status=1; }
    ;;
  determinism)
    record="$here/melee.json"
    first=$(run "$record" 7 --max-steps 3000)
    second=$(run "$record" 7 --max-steps 3000)
    plain=$(run "$record" 7 --max-steps 3000 --no-cosmetic)
    [[ "$first" == "$second" ]] || { echo "FAIL: one seed gave two outputs" >&2; status=1; }
    [[ "$first" == "$plain" ]] || { echo "FAIL: --no-cosmetic changed the outcome" >&2; status=1; }
    ;;
  *)
    echo "usage: check.sh BATTLESIM (golden | update | refusals | determinism)" >&2
    exit 2
    ;;
esac
exit $status

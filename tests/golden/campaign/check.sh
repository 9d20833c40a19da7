#!/usr/bin/env bash
# battlesim campaign against its fixtures, each run on an empty data folder.
# Usage: check.sh BATTLESIM (golden | update | refusals | determinism)
#   golden       every *.args here prints what its *.log holds (exit 0); a fixture with a *.cm_data
#                beside it starts from that campaign file (`inspect save FILE` shows it)
#   update       rewrites the *.log files from the runner
#   refusals     every line of refusals.txt exits with its code and names its fault on stderr
#   determinism  one seed twice prints the same
set -uo pipefail
battlesim=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT

# Runs with the arguments on a fresh, empty data folder.
run() {
  rm -rf "${data_dir:?}"/*
  SANDTABLE_DATA_DIR=$data_dir "$battlesim" campaign "$@"
}

# Runs a fixture's arguments, on its campaign file when it has one.
run_fixture() {
  local args campaign_file=${1%.args}.cm_data
  read -ra args < "$1"
  rm -rf "${data_dir:?}"/*
  if [[ -f $campaign_file ]]; then
    mkdir -p "$data_dir/save"
    cp "$campaign_file" "$data_dir/save/cm_data"
  fi
  SANDTABLE_DATA_DIR=$data_dir "$battlesim" campaign "${args[@]}"
}

case "$mode" in
  golden | update)
    for fixture in "$here"/*.args; do
      log=${fixture%.args}.log
      if [[ $mode == update ]]; then
        run_fixture "$fixture" > "$log" 2>/dev/null
        echo "wrote $log (exit $?)"
        continue
      fi
      if ! diff -u "$log" <(run_fixture "$fixture" 2>/dev/null); then
        echo "FAIL: $(basename "$fixture") differs from its log" >&2
        status=1
      fi
    done
    ;;
  refusals)
    while IFS='|' read -r code arguments reason; do
      [[ $code =~ ^[[:space:]]*# || -z ${code// } ]] && continue
      read -ra args <<< "$arguments"
      code=${code// }
      reason=$(echo "$reason" | sed 's/^ *//; s/ *$//')
      stderr=$(run "${args[@]}" 2>&1 >/dev/null)
      got=$?
      if [[ $got -ne $code || $stderr != *"$reason"* ]]; then
        echo "FAIL: '${args[*]}' exited $got with: $stderr (wanted $code and: $reason)" >&2
        status=1
      fi
    done < "$here/refusals.txt"
    ;;
  determinism)
    first=$(run_fixture "$here/foot_level_1.args" 2>/dev/null)
    second=$(run_fixture "$here/foot_level_1.args" 2>/dev/null)
    [[ -n $first && "$first" == "$second" ]] || { echo "FAIL: one seed gave two outputs" >&2; status=1; }
    ;;
  *)
    echo "usage: check.sh BATTLESIM (golden | update | refusals | determinism)" >&2
    exit 2
    ;;
esac
exit $status

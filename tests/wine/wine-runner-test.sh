#!/usr/bin/env bash
# The Wine runner on a program that ends non-zero without a word, on one that Wine cannot
# start, and on one that succeeds: a failure's message is never empty, it names the status
# and Wine's own errors; only a run that Wine could not start is started again, and each
# retry is said; a success passes on the program's output and nothing else.
# Arguments: the runner, the converter stand-in (built for Windows).
set -uo pipefail
runner=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The stand-in reads its steps from its own folder and logs there.
cp "$program" "$work/" || exit 1
program=$work/$(basename "$program")
failed=0

# name, expected status (a pattern), the stand-in's steps, then the environment for the run;
# then each `expect` checks the outcome
run() {
  name=$1
  local want_status=$2 steps=$3
  shift 3
  printf '%s\n' "$steps" >stand-in.txt
  rm -f converter.log retries.log
  status=0
  env VELVANE_WINE_RUN_LOG="$work/retries.log" "$@" "$runner" "$program" >out.txt 2>err.txt || status=$?
  # shellcheck disable=SC2053 # the expected status is a pattern
  [[ $status == $want_status ]] || fail "status $status, expected $want_status"
  [[ ! -s out.txt ]] || fail "something on stdout"
}
fail() {
  failed=1
  echo "FAILED: $name: $1; stderr:"
  sed 's/^/  | /' err.txt
}
# file, extended regular expression, how many lines must match (a pattern)
expect() {
  local count=0
  [[ ! -f $1 ]] || count=$(grep -cE -- "$2" "$1")
  # shellcheck disable=SC2053
  [[ $count == $3 ]] || fail "$3 line(s) of $1 should match '$2', $count do"
}

run "silent exit" 3 "exit 3"
expect err.txt "ended with status 3 under Wine and printed nothing" 1
expect converter.log "." 1 # a program that ran and failed is not run again
expect retries.log "." 0

# The stand-in needs Qt's and the MinGW runtime's DLLs: without the DLL path Wine's loader
# cannot start it, and says so only on its error channel, even when the caller turned Wine's
# messages off. That is a failure of Wine's start-up: tried three times, each retry said.
run "DLL not found" '[1-9]*' "exit 0" VELVANE_WINE_DLL_PATH= WINEPATH= WINEDEBUG=-all
expect err.txt "ended with status [0-9]+ under Wine and printed nothing" 1
expect err.txt "err:module:.*\.dll.*not found" '[1-9]*'
expect err.txt "could not start .*starting it again \([23] of 3\)" 2
expect retries.log "starting it again" 2
expect converter.log "." 0

run "success" 0 "stderr said on stderr"
[[ $(tr -d '\r' <err.txt) == "said on stderr" ]] || fail "stderr should be the program's alone"
exit "$failed"

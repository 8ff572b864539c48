#!/usr/bin/env bash
# The Wine runner on a program that ends non-zero without a word, on one that Wine cannot
# start, and on one that succeeds: a failure's message is never empty, it names the status
# and Wine's own errors, and a success passes on the program's output and nothing else.
# Arguments: the runner, the converter stand-in (built for Windows).
set -uo pipefail
runner=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# name, expected status, expected stderr ("=TEXT": exactly TEXT; otherwise a line pattern that
# must match), the stand-in's steps, then the environment for the run
check() {
  local name=$1 want_status=$2 want_err=$3 steps=$4
  shift 4
  printf '%s\n' "$steps" >stand-in.txt
  local status=0
  env "$@" "$runner" "$program" >out.txt 2>err.txt || status=$?
  local ok=yes
  [[ $status == $want_status ]] || ok=no
  if [[ $want_err == =* ]]; then
    [[ $(tr -d '\r' <err.txt) == "${want_err#=}" ]] || ok=no
  else
    grep -qE -- "$want_err" err.txt || ok=no
  fi
  [[ ! -s out.txt ]] || ok=no
  if [[ $ok == no ]]; then
    failed=1
    echo "FAILED: $name: status $status (expected $want_status); stderr:"
    sed 's/^/  | /' err.txt
  fi
}

check "silent exit" 3 "ended with status 3 under Wine and printed nothing" "exit 3"
# The stand-in needs Qt's and the MinGW runtime's DLLs: without the DLL path Wine cannot load
# them, and says so only on its error channel, even when the caller turned Wine's messages off.
check "DLL not found" '[1-9]*' "err:module:.*\.dll.*not found" "exit 0" \
  VELVANE_WINE_DLL_PATH= WINEPATH= WINEDEBUG=-all
check "success" 0 "=said on stderr" "stderr said on stderr"
exit "$failed"

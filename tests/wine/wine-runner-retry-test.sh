#!/usr/bin/env bash
# The Wine runner's retry, with a stand-in for wine that fails as Wine's loader does for its
# first runs (nothing printed, "err:module:LdrInitializeThunk" on Wine's error channel): such
# a start-up failure is run again, at most twice, each retry said; once the program runs, its
# own outcome stands, and a program that ran and failed is never run again.
# Argument: the runner.
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
runs=$(($(cat "$FAKE/runs") + 1))
echo "$runs" >"$FAKE/runs"
cat /proc/self/personality >"$FAKE/personality" 2>/dev/null
if ((runs <= LOADER_FAILURES)); then
  echo '0024:err:module:import_dll Library Qt6Core.dll (which is needed by L"t.exe") not found' >&2
  echo '0024:err:module:LdrInitializeThunk Importing dlls for L"t.exe" failed, status c0000135' >&2
  exit 53
fi
# Before its first thread exists, Wine's line has no thread number.
if ((runs <= LOADER_FAILURES + MAPPING_FAILURES)); then
  echo 'err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018' >&2
  exit 1
fi
echo "the program ran"
echo "0030:err:ole:CoInitializeEx a Wine error beside the program's run" >&2
exit "$PROGRAM_STATUS"
EOF
chmod +x "$work/bin/wine"
failed=0

# loader failures, shared-data mapping failures, the program's status, then what is expected:
# status, runs, retries said, and a line pattern that stderr must hold ("-": nothing of Wine's)
while read -r failures mappings program want_status want_runs want_retries want_err; do
  echo 0 >"$work/runs"
  : >"$work/retries.log"
  status=0
  PATH=$work/bin:$PATH FAKE=$work LOADER_FAILURES=$failures MAPPING_FAILURES=$mappings PROGRAM_STATUS=$program \
    VELVANE_WINE_RUN_LOG=$work/retries.log "$runner" t.exe >"$work/out" 2>"$work/err" || status=$?
  runs=$(cat "$work/runs")
  retries=$(grep -c "starting it again" "$work/retries.log")
  ok=yes
  [[ $status == "$want_status" && $runs == "$want_runs" && $retries == "$want_retries" ]] || ok=no
  if [[ $want_err == - ]]; then
    [[ ! -s $work/err || $want_retries != 0 ]] || ok=no
    ! grep -q "err:ole" "$work/err" || ok=no # Wine's lines are shown only on failure
  else
    grep -qE -- "$want_err" "$work/err" || ok=no
  fi
  if [[ $ok == no ]]; then
    failed=1
    echo "FAILED: $failures loader and $mappings mapping failure(s), program status $program: status $status, $runs run(s), $retries retry line(s); stderr:"
    sed 's/^/  | /' "$work/err"
  fi
done <<'CASES'
0 0 0 0  1 0 -
2 0 0 0  3 2 -
0 1 0 0  2 1 -
1 1 0 0  3 2 -
3 0 0 53 3 2 printed.nothing
0 3 0 1  3 2 ^err:virtual:virtual_alloc_first_teb
0 0 1 1  1 0 err:ole:CoInitializeEx
1 0 4 4  2 1 ended.with.status.4.under.Wine\.$
CASES

# Wine runs without address-space randomisation (the personality flag ADDR_NO_RANDOMIZE,
# 0x0040000), which its children inherit, wherever the system allows turning it off.
if setarch "$(uname -m)" -R true 2>/dev/null && [[ -r /proc/self/personality ]]; then
  if ((!(0x$(cat "$work/personality") & 0x0040000))); then
    failed=1
    echo "FAILED: Wine ran with address-space randomisation (personality $(cat "$work/personality"))"
  fi
fi
exit "$failed"

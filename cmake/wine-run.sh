#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: the emulator CMake and ctest use.
# Wine passes no QT_* variable to Windows programs, but turns WINEQT_x into QT_x, so each
# QT_x of ours is handed on that way. Qt's DLLs and the MinGW runtime are found through
# WINEPATH (VELVANE_WINE_DLL_PATH: Windows-style folders separated by ';').
set -euo pipefail
while IFS='=' read -r name value; do
  case "$name" in
    QT_*) export "WINE$name=$value" ;;
  esac
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
if [[ -n "${VELVANE_WINE_DLL_PATH:-}" ]]; then
  export WINEPATH="${VELVANE_WINE_DLL_PATH}${WINEPATH:+;$WINEPATH}"
fi
# Wine's own errors (a DLL it could not load, a process it could not start) are the only
# account of a program that Wine could not run: it then ends non-zero having printed nothing.
# So Wine's error class stays on. Its lines ("0024:err:module:import_dll ...") are kept apart
# from the program's output and shown only when the program fails.
case "${WINEDEBUG:-}" in
  "" | -all) export WINEDEBUG=-all,err+all ;;
esac
wine_line='^([0-9a-f]{4,8}:)*(err|fixme|warn|trace):' # no thread number before the first thread
# A Windows program that the test starts (the stand-in converter, posterctl.exe) can outlive it
# under Wine: one killed while Wine was still starting it lingers. Wine hands such a child this
# script's own output streams, and ctest would then wait for them to close until its timeout,
# although the test has ended. So the program writes into files, which are passed on once it
# has ended; what lingers holds only those.
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
# Wine can fail before the program's own code runs: it could not map its shared user data at
# its fixed address, taken by then by a Linux mapping placed at random ("err:virtual:
# virtual_alloc_first_teb wine: failed to map the shared user data: c0000018", status 1, seen
# here once in about 2,800 starts); its loader could not load or initialise a DLL
# (err:module:LdrInitializeThunk); or the process faulted while Wine was still setting it up
# (err:seh:segv_handler_early). Only such a run, which printed nothing, is started again,
# at most twice; each retry is said on stderr and in VELVANE_WINE_RUN_LOG when that is set.
# A program that ran and failed is never run again.
startup_failure='^([0-9a-f]{4,8}:)*err:(virtual:virtual_alloc_first_teb|module:LdrInitializeThunk|seh:segv_handler_early)'
attempts=3
# That mapping is the heap of Wine's loader. Debian's Wine 8 has no preloader to reserve the
# shared user data's address (0x7ffe0000) before anything else is mapped, and its loader is
# linked at 0x7d000000, so the kernel puts the loader's heap at random in the gigabyte above
# it; about one start in 2,000 to 5,000 the heap covers that address. With address-space
# randomisation off the heap starts just after the loader, 47 MB below it, every time, and
# the processes the program starts inherit that. Where the system refuses to turn it off,
# Wine runs as it is and the retry below remains.
run_wine=(wine)
if setarch "$(uname -m)" -R true 2>/dev/null; then
  run_wine=(setarch "$(uname -m)" -R wine)
fi
for ((attempt = 1; ; attempt++)); do
  status=0
  "${run_wine[@]}" "$@" >"$out" 2>"$err" || status=$?
  ((status != 0 && attempt < attempts)) || break
  [[ ! -s $out ]] && grep -qE "$startup_failure" "$err" && ! grep -qEv "$wine_line" "$err" || break
  {
    echo "wine-run: Wine could not start $1 (status $status); starting it again ($((attempt + 1)) of $attempts). Wine said:"
    grep -E "$wine_line" "$err"
  } | tee -a "${VELVANE_WINE_RUN_LOG:-/dev/null}" >&2
done
cat "$out"
[[ ! -s $err ]] || grep -Ev "$wine_line" "$err" >&2 || true
if ((status != 0)); then
  {
    printed=yes
    [[ -s $out ]] || grep -qEv "$wine_line" "$err" || printed=no
    if [[ $printed == no ]]; then
      echo "wine-run: $1 ended with status $status under Wine and printed nothing."
    else
      echo "wine-run: $1 ended with status $status under Wine."
    fi
    # A Windows exit code reaches us as its low byte, so 129-159 may be either.
    if ((status > 128 && status < 160)); then
      echo "wine-run: $status is also the status of a process ended by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null || echo unknown)), such as Wine's own when it is killed."
    fi
    if grep -qE "$wine_line" "$err"; then
      echo "wine-run: Wine's errors for this run:"
      grep -E "$wine_line" "$err"
    else
      echo "wine-run: Wine reported no error for this run."
    fi
  } >&2
fi
exit "$status"

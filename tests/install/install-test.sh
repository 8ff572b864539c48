#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes the application folder read-only, and
# uses the installed posterctl as a player would: the working files must go to the player's
# own data folder and the poster into the Downloads folder; a chosen Downloads folder must be
# remembered and forgotten again. Usage: install-test.sh BUILD_DIR SAMPLE_PICTURE
set -euo pipefail
build=$1
sample=$2

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=$prefix/lib/velvane-posters

fail() { echo "FAIL: $*" >&2; exit 1; }

# The player: root writes into read-only folders, so as root the programs run as nobody.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
chmod -R a-w "$app"
home=$work/home
mkdir -p "$home" "$work/Downloads" "$work/Chosen"
cp "$sample" "$work/picture.bmp"
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$home" "$work/Downloads" "$work/Chosen" "$work/picture.bmp"

posterctl() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=offscreen \
    "${as_player[@]}" "$prefix/bin/posterctl" "$@"
}

# Every installed program tells its version without a display; --help lists every command
# and option, the global ones included.
for program in "$prefix/bin/velvane-posters" "$prefix/bin/posterctl" "$app/patcher4"; do
  "$program" --version | grep -qx "$(basename "$program") [0-9][0-9.]*" ||
    fail "$program --version"
done
help=$(posterctl --help)
for expected in "--downloads DIR" "--language CODE" "set-downloads DIR" "--clear" "--image FILE" \
  "--slot NN" "--yes"; do
  grep -qF -- "$expected" <<<"$help" || fail "posterctl --help does not list $expected"
done
"$app/patcher4" --help | grep -q -- "--version" || fail "patcher4 --help does not list --version"

data=$home/.local/share/velvane-posters
where=$(posterctl --downloads "$work/Downloads" where)
grep -qx "Working folder: $data" <<<"$where" || fail "where names another working folder: $where"

out=$(posterctl import --image "$work/picture.bmp" --name Sunset --slot 03 --downloads "$work/Downloads")
poster="$work/Downloads/Velvane Posters/Sunset.slot03.package"
[ "$(tail -1 <<<"$out")" = "$poster" ] || fail "import printed '$out'"
[ -s "$poster" ] || fail "no poster in the Downloads folder"
cmp -s "$work/picture.bmp" "$data/wfx1.bmp" || fail "the working bitmap is not in $data"
rooms=$(ls -A "$data" | grep -E '^velvane-import-' || true)
[ -z "$rooms" ] || fail "the import's own working folder was left behind: $rooms"
leftover=$(ls -A "$app" | grep -E '^wfx1|nuevo|^velvane-import' || true)
[ -z "$leftover" ] || fail "working files in the application folder: $leftover"

# A chosen Downloads folder is used without --downloads until it is cleared.
posterctl set-downloads "$work/Chosen" >/dev/null
[ "$(posterctl where | head -1)" = "$work/Chosen" ] || fail "the chosen folder is not used"
posterctl import --image "$work/picture.bmp" --name Moon --slot 04 >/dev/null
[ -s "$work/Chosen/Velvane Posters/Moon.slot04.package" ] || fail "no poster in the chosen folder"
posterctl set-downloads --clear >/dev/null
[ "$(posterctl where | head -1)" != "$work/Chosen" ] || fail "the chosen folder was not cleared"
echo "installed posterctl: poster in the Downloads folder, working files in $data"

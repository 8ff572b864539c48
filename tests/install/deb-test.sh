#!/usr/bin/env bash
# Builds the Debian package with CPack and lists what it holds and needs.
# Usage: deb-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "$contents"
for path in usr/bin/velvane-posters usr/bin/posterctl usr/lib/velvane-posters/velvane-posters \
  usr/lib/velvane-posters/posterctl usr/lib/velvane-posters/patcher4 \
  usr/lib/velvane-posters/templateposter.package usr/lib/velvane-posters/tutorial/index.htm \
  usr/share/applications/example.velvane.Posters.desktop \
  usr/share/metainfo/example.velvane.Posters.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/example.velvane.Posters.png; do
  grep -qx "\./$path" <<<"$contents" || fail "$path is not in the package"
done
! grep -qE '_tests$|maketemplate' <<<"$contents" || fail "test programs in the package"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libsquish0; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends lacks Qt's own translations"

#!/usr/bin/env bash
# Builds the Windows version on Debian 12 and tries it under Wine:
#   1. installs what it needs with apt (MinGW-w64, Wine, NSIS, Xvfb, zip);
#   2. gets Qt for Windows: the prebuilt copy in the shared cache when its key matches the
#      recipe below, otherwise Debian's own qt6-base source built with that recipe; the result
#      is kept in a cache folder on this machine (never in the repository);
#   3. builds libsquish and googletest for Windows from Debian's sources;
#   4. cross-builds every program and test into build-windows/;
#   5. runs the whole test suite under Wine in a throwaway prefix;
#   6. leaves build-windows/dist/ with a zip of the application folder and a per-user installer,
#      and tries both under Wine (installer, posterctl.exe, the window, the uninstaller).
# Exits non-zero on any failure.
#
# Environment: VELVANE_QT_WINDOWS_CACHE (folder of the prebuilt Qt tarball and its README),
# VELVANE_QT_FROM_SOURCE=1 (build Qt from source even when a prebuilt copy matches),
# VELVANE_WINDOWS_CACHE (this machine's cache, default ~/.cache/velvane-posters/windows),
# JOBS (parallel build jobs, default: number of cores), VELVANE_WINDOWS_TEST_RUNS (how many
# times in a row the suite runs under Wine, default 1: more shows whether it is stable).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build-windows
cache=${VELVANE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velvane-posters/windows}
jobs=${JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
started=$SECONDS

step() { printf '\n== %s (%s, %ds)\n' "$*" "$(date -u +%H:%M:%S)" $((SECONDS - started)); }
die() {
  echo "windows-build: $*" >&2
  exit 1
}

# ---------------------------------------------------------------------------------------------
step "Packages"
packages=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis xvfb xauth zip unzip cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n dpkg-dev xz-utils xdotool
  python3 python3-pil libstb-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
mingw_gcc=$($triple-g++-posix -dumpversion)
mingw_gcc_major=${mingw_gcc%%[.-]*}
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools) # the source must match the host tools
mkdir -p "$cache"

# ---------------------------------------------------------------------------------------------
# Debian source packages, with deb-src entries derived from this machine's own apt sources,
# kept in a private apt state folder so the system's configuration is left alone.
apt_state=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o "Dir::Etc::SourceParts=$apt_state/parts"
  -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
  -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt_ready=
apt_source() { # package=version, into the current folder
  if [[ -z $apt_ready ]]; then
    rm -rf "$apt_state"
    mkdir -p "$apt_state/parts" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
    : >"$apt_state/sources.list"
    if [[ -f /etc/apt/sources.list ]]; then
      sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_state/sources.list"
    fi
    for f in /etc/apt/sources.list.d/*.list; do
      [[ -f $f ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_state/sources.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_state/parts/$(basename "$f")"
    done
    apt-get "${apt_opts[@]}" update -qq
    apt_ready=1
  fi
  apt-get "${apt_opts[@]}" source -qq "$1"
}

# ---------------------------------------------------------------------------------------------
step "Qt for Windows"
# The recipe. Why the less obvious options: INPUT_opengl=no (FEATURE_opengl=OFF alone leaves
# dynamic GL on and the windows plugin fails to compile); DirectWrite 3 off with Direct2D (or
# qwindows.dll fails to link); tablet events off (Debian's source drops wintab); FreeType on
# (the offscreen platform plugin needs it).
qt_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_gui=ON -DFEATURE_imageformat_png=ON -DFEATURE_jpeg=ON -DFEATURE_gif=ON
  -DFEATURE_ico=ON)
sorted_options=$(printf '%s\n' "${qt_options[@]}" | sort)
qt_key=$(printf '%s\n' "qt6-base $qt_version" "mingw gcc $mingw_gcc_major" "$sorted_options" |
  sha256sum | cut -c1-16)
qt=$cache/qt6-mingw-$qt_version-$qt_key
qt_from="this machine's cache ($qt)"

find_shared_cache() {
  local c
  for c in "${VELVANE_QT_WINDOWS_CACHE:-}" "$repo/../shared/cache/windows" /work/shared/cache/windows; do
    [[ -n $c && -f $c/README.md && -f $c/qt6-mingw-$qt_version.tar.xz ]] && {
      echo "$c"
      return
    }
  done
  return 0
}

# The prebuilt copy is used only when its README names the same source version, the same
# MinGW GCC and exactly the same configure options, and the tarball has the checksum given there.
shared_cache_matches() {
  local dir=$1 readme=$1/README.md tarball=$1/qt6-mingw-$qt_version.tar.xz
  grep -q "qt6-base $qt_version" "$readme" || {
    echo "  cache: another qt6-base version"
    return 1
  }
  grep -q "(GCC $mingw_gcc_major," "$readme" || {
    echo "  cache: another MinGW GCC"
    return 1
  }
  [[ $(grep -o -- '-D[A-Za-z0-9_]*=[^ `,]*' "$readme" | sort -u) == "$(echo "$sorted_options" | sort -u)" ]] || {
    echo "  cache: other configure options"
    return 1
  }
  local want
  want=$(grep -o 'sha256 of the tarball: [0-9a-f]\{64\}' "$readme" | awk '{print $NF}')
  [[ -n $want && $(sha256sum "$tarball" | cut -d' ' -f1) == "$want" ]] || {
    echo "  cache: checksum differs"
    return 1
  }
}

build_qt_from_source() {
  local work=$cache/qt-build-$qt_key
  rm -rf "$work"
  mkdir -p "$work/src"
  (cd "$work/src" && apt_source "qt6-base=$qt_version")
  local source_dir
  source_dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -1)
  [[ -n $source_dir ]] || die "apt-get source qt6-base=$qt_version unpacked nothing"
  nice -n 10 cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELVANE_NO_WINE=ON \
    -DCMAKE_INSTALL_PREFIX="$qt.partial" "${qt_options[@]}"
  nice -n 10 cmake --build "$work/build" --parallel "$jobs"
  rm -rf "$qt.partial"
  cmake --install "$work/build"
  mv "$qt.partial" "$qt"
  rm -rf "$work"
}

if [[ ! -f $qt/lib/cmake/Qt6/Qt6Config.cmake ]]; then
  rm -rf "$qt"
  shared=$(find_shared_cache)
  if [[ ${VELVANE_QT_FROM_SOURCE:-} != 1 && -n $shared ]] && shared_cache_matches "$shared"; then
    echo "  unpacking the prebuilt Qt from $shared"
    tmp=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$shared/qt6-mingw-$qt_version.tar.xz" -C "$tmp"
    mv "$tmp/qt6-mingw" "$qt"
    rm -rf "$tmp"
    qt_from="the prebuilt copy in $shared"
  else
    echo "  building Qt $qt_version for Windows from Debian's source (about an hour on two cores)"
    build_qt_from_source
    qt_from="Debian's source, built here"
  fi
fi
echo "  Qt: $qt (from $qt_from)"

# ---------------------------------------------------------------------------------------------
step "libsquish and googletest for Windows"
deps=$cache/deps-gcc$mingw_gcc_major
squish_version=$(dpkg-query -W -f='${source:Version}' libsquish-dev 2>/dev/null || true)
[[ -n $squish_version ]] || squish_version=$(apt-cache policy libsquish-dev | awk '/Candidate:/ {print $2}')
if [[ ! -f $deps/squish-$squish_version-sse2.done ]]; then
  work=$(mktemp -d "$cache/squish.XXXXXX")
  (cd "$work" && apt_source "libsquish=$squish_version")
  src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libsquish-*' | head -1)
  # Static, no OpenMP: nothing else to ship. SSE2 as in Debian's build, so both encode the
  # same blocks; libsquish's own CMake file turns SSE2 off for Windows, so it is asked for here.
  nice -n 10 cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELVANE_NO_WINE=ON -DBUILD_SHARED_LIBS=OFF -DBUILD_SQUISH_WITH_OPENMP=OFF \
    -DBUILD_SQUISH_EXTRA=OFF -DCMAKE_CXX_FLAGS="-msse2 -DSQUISH_USE_SSE=2" \
    -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  nice -n 10 cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build" >/dev/null
  rm -rf "$work"
  touch "$deps/squish-$squish_version-sse2.done"
fi
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
if [[ ! -f $deps/googletest-$gtest_version.done ]]; then
  work=$(mktemp -d "$cache/gtest.XXXXXX")
  nice -n 10 cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELVANE_NO_WINE=ON -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF \
    -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  nice -n 10 cmake --build "$work" --parallel "$jobs"
  cmake --install "$work" >/dev/null
  rm -rf "$work"
  touch "$deps/googletest-$gtest_version.done"
fi

# ---------------------------------------------------------------------------------------------
step "Wine prefix (throwaway)"
# Wine takes the prefix's and its programs' language from the locale: English, whatever this
# machine's, so the tests read English (the tests of the languages pick theirs with --language).
export LC_ALL=C.UTF-8 LANGUAGE=en
wine_home=$(mktemp -d /tmp/velvane-wine.XXXXXX)
export WINEPREFIX=$wine_home/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export HOME=$wine_home/home # so nothing Wine links into the prefix is the real home
mkdir -p "$HOME"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$wine_home"
}
trap cleanup EXIT
# Wine's loader, as Debian builds it, sometimes finds its heap placed at random over the
# address of its shared user data, and the program does not start (cmake/wine-run.sh says
# more). Without address-space randomisation that never happens, so every Wine program here
# runs without it, where the system allows that.
if setarch "$(uname -m)" -R true 2>/dev/null; then
  wine() { setarch "$(uname -m)" -R wine "$@"; }
  wineboot() { setarch "$(uname -m)" -R wineboot "$@"; }
else
  echo "  address-space randomisation cannot be turned off here: Wine may now and then fail to start a program"
fi
wineboot --init >/dev/null 2>&1
wineserver -w
# A Windows has its fonts in C:\Windows\Fonts, and Qt lists only the fonts it finds there or
# among the system's own: without Wine's Tahoma (what "MS Shell Dlg" stands for) Qt falls back
# to a math font whose line height puts the text of every text box above the box.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# Windows shows files whose names start with a dot; Wine hides them unless told not to.
wine reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1
# The prefix's Documents and Desktop are links into the home: make them plain folders.
for link in "$WINEPREFIX"/drive_c/users/*/*; do
  if [[ -L $link ]]; then
    rm "$link"
    mkdir "$link"
  fi
done
wineserver -w
# Keep one wineserver for the whole run and start Wine's services now, so no test waits
# for them (ctest would wait on the first test's output pipe until its timeout).
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true

to_windows() { winepath -w "$1" 2>/dev/null; }
gcc_runtime=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=/usr/$triple/lib
export VELVANE_WINE_DLL_PATH="$(to_windows "$qt/bin");$(to_windows "$gcc_runtime");$(to_windows "$pthread_runtime")"
export QT_PLUGIN_PATH=$(to_windows "$qt/plugins")

# ---------------------------------------------------------------------------------------------
step "Cross-build into build-windows/"
nice -n 10 cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_PREFIX_PATH="$qt;$deps" -DCMAKE_FIND_ROOT_PATH="$qt;$deps" -DQT_HOST_PATH=/usr \
  -DGTest_DIR="$deps/lib/cmake/GTest" -DSTB_INCLUDE_DIR=/usr/include/stb \
  $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
nice -n 10 cmake --build "$build" --parallel "$jobs"

# ---------------------------------------------------------------------------------------------
step "Same poster bytes from the Windows and the Linux programs"
# Wine starts its desktop process (explorer.exe) for the first program that needs it, and
# ends it some time after the last one. Started by a test, it would keep that test's output
# pipe open, and ctest would wait for it until the test's timeout. One program kept waiting
# for the whole suite, with its output going nowhere, keeps the desktop up from the start.
mkfifo "$wine_home/hold"
wine cmd /c pause <"$wine_home/hold" >/dev/null 2>&1 &
exec 9>"$wine_home/hold" # cmd waits for a key on it until this script ends
# Wait for this prefix's desktop: other prefixes on the machine have their own.
own_desktop() {
  local pid
  for pid in $(pgrep -f 'explorer.exe /desktop'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
for _ in $(seq 60); do
  own_desktop && break
  sleep 1
done
sleep 2
# This is also the first program under Wine to start another (posterctl.exe starts
# patcher4.exe): whatever Wine starts for that the first time must not inherit a test's
# output pipe either, so it runs before the suite, its output going to a file.
linux_build=$repo/build
if [[ ! -x $linux_build/bin/posterctl ]]; then
  cmake -S "$repo" -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  nice -n 10 cmake --build "$linux_build" --parallel "$jobs" --target posterctl patcher4 template_package
fi
compare=$wine_home/compare
mkdir -p "$compare"
python3 - "$compare/picture.bmp" <<'EOF'
# A 256 x 512 picture with every channel varying, written as a 24-bit BMP.
import struct, sys
w, h = 256, 512
rows = bytearray()
for y in range(h - 1, -1, -1):
    for x in range(w):
        rows += bytes(((x * 7 + y) & 255, (y * 3) & 255, (x * y) & 255))
header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
open(sys.argv[1], 'wb').write(header + info + rows)
EOF
poster_args=(import --yes --name "Poster é" --author Tester --price 1234 --fun 3 --room 9 --slot 04)
for side in linux windows; do
  mkdir -p "$compare/$side/app" "$compare/$side/Downloads"
  if [[ $side == linux ]]; then
    cp "$linux_build/bin/posterctl" "$linux_build/bin/patcher4" "$linux_build/bin/templateposter.package" "$compare/$side/app/"
    XDG_CONFIG_HOME=$compare/$side/config "$compare/$side/app/posterctl" --downloads "$compare/$side/Downloads" \
      "${poster_args[@]}" --image "$compare/picture.bmp" >"$compare/linux.log" 2>&1 ||
      die "posterctl failed: $(cat "$compare/linux.log")"
  else
    cp "$build/bin/posterctl.exe" "$build/bin/patcher4.exe" "$build/bin/templateposter.package" "$compare/$side/app/"
    VELVANE_SETTINGS_ROOT='Software\Velvane Posters build check' "$repo/cmake/wine-run.sh" \
      "$compare/$side/app/posterctl.exe" --downloads "$(to_windows "$compare/$side/Downloads")" \
      "${poster_args[@]}" --image "$(to_windows "$compare/picture.bmp")" >"$compare/windows.log" 2>&1 ||
      die "posterctl.exe failed: $(cat "$compare/windows.log")"
  fi
done
a="$compare/linux/Downloads/Velvane Posters/Poster é.slot04.package"
b="$compare/windows/Downloads/Velvane Posters/Poster é.slot04.package"
cmp "$a" "$b" || die "the Windows and the Linux poster differ"
# The whole texture, every level, as each side's converter writes it.
"$compare/linux/app/patcher4" "$compare/picture.bmp" dxt5 "$compare/linux/texture.dds" ||
  die "patcher4 failed"
"$repo/cmake/wine-run.sh" "$compare/windows/app/patcher4.exe" "$(to_windows "$compare/picture.bmp")" \
  dxt5 "$(to_windows "$compare/windows/texture.dds")" >>"$compare/windows.log" 2>&1 ||
  die "patcher4.exe failed: $(cat "$compare/windows.log")"
cmp "$compare/linux/texture.dds" "$compare/windows/texture.dds" || die "the textures differ"
echo "  identical: $(stat -c %s "$a") bytes, sha256 $(sha256sum "$a" | cut -c1-16)"

# ---------------------------------------------------------------------------------------------
step "Test suite under Wine"
export QT_FORCE_STDERR_LOGGING=1
# The runner says here each program that Wine could not start and that it started again.
export VELVANE_WINE_RUN_LOG=$wine_home/wine-run.log
: >"$VELVANE_WINE_RUN_LOG"
runs=${VELVANE_WINDOWS_TEST_RUNS:-1}
failed_runs=0
suite_started=$SECONDS
for run in $(seq "$runs"); do
  ((runs == 1)) || echo "  run $run of $runs ($(date -u +%H:%M:%S))"
  (cd "$build" && ctest --output-on-failure --timeout 300 --parallel "$jobs") || failed_runs=$((failed_runs + 1))
done
((runs == 1)) || echo "  $runs runs, $failed_runs failed, in $((SECONDS - suite_started)) s"
if [[ -s $VELVANE_WINE_RUN_LOG ]]; then
  echo "  Wine could not start some programs at the first try; they were started again:"
  sed 's/^/    /' "$VELVANE_WINE_RUN_LOG"
fi
unset VELVANE_WINE_RUN_LOG
((failed_runs == 0)) || die "tests failed under Wine"
unset QT_FORCE_STDERR_LOGGING

# ---------------------------------------------------------------------------------------------
step "Application folder, zip and installer"
version=$(sed -n 's/^project(VelvanePosters VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
dist=$build/dist
stage="$build/stage/Velvane Posters"
rm -rf "$dist" "$build/stage"
mkdir -p "$dist" "$stage/platforms" "$stage/imageformats" "$stage/styles" "$stage/licences"
cp "$build/bin/velvane-posters.exe" "$build/bin/posterctl.exe" "$build/bin/patcher4.exe" \
  "$build/bin/templateposter.package" "$repo/assets/sample-poster.bmp" "$stage/"
cp -r "$build/bin/tutorial" "$stage/"
# Qt's own texts in the programs' languages: the build puts the build machine's qtbase_*.qm
# beside the programs (the programs' own translations are inside them).
languages=()
for ts in "$repo"/translations/velvane_*.ts; do
  [[ -f $ts ]] || continue
  language=${ts##*/velvane_}
  languages+=("${language%.ts}")
done
if ((${#languages[@]})); then
  mkdir -p "$stage/translations"
  for language in "${languages[@]}"; do
    qm=$build/bin/translations/qtbase_$language.qm
    [[ -f $qm ]] || die "no $qm: install qt6-translations-l10n"
    cp "$qm" "$stage/translations/"
  done
fi
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/imageformats/qgif.dll" "$qt/plugins/imageformats/qjpeg.dll" \
  "$qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll" "$pthread_runtime/libwinpthread-1.dll" "$stage/"
find "$stage" -name '*.exe' -o -name '*.dll' | while read -r f; do $triple-strip --strip-unneeded "$f"; done
# Qt is LGPL-3 and linked dynamically: its licence texts, and the source it was built from.
cp /usr/share/common-licenses/LGPL-3 "$stage/licences/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/Qt-GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt-copyright.txt"
cat >"$stage/licences/Qt-SOURCE.txt" <<EOF
The Qt libraries in this folder (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins in
platforms/, imageformats/ and styles/) are Qt $(echo "$qt_version" | cut -d+ -f1), licensed under the
GNU Lesser General Public License version 3 (Qt-LGPL-3.txt, which builds on Qt-GPL-3.txt).
Qt-copyright.txt lists the copyright holders and the licences of the code it contains.

They were built, unchanged, from the Debian 12 source package qt6-base $qt_version, which
"apt-get source qt6-base=$qt_version" fetches from any Debian mirror, with MinGW-w64
GCC $mingw_gcc_major and these CMake options:
$(printf '  %s\n' "${qt_options[@]}")
You may replace these DLLs with your own build of the same Qt version.
EOF
if ((${#languages[@]})); then
  cat >>"$stage/licences/Qt-SOURCE.txt" <<EOF

The translations of Qt's own texts in translations/ (qtbase_*.qm) come unchanged from
Debian's qt6-translations-l10n $(dpkg-query -W -f='${Version}' qt6-translations-l10n) (source package qt6-translations);
Qt-translations-copyright.txt lists their copyright holders and licences.
EOF
  cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licences/Qt-translations-copyright.txt"
fi
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64-runtime-copyright.txt" 2>/dev/null || true
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime-copyright.txt" 2>/dev/null || true
zip_name="velvane-posters-$version-windows-x64.zip"
(cd "$build/stage" && zip -qr -X "$dist/$zip_name" "Velvane Posters")
installer_name="velvane-posters-$version-windows-x64-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$installer_name" \
  -DICON="$repo/assets/velvane.ico" "$repo/scripts/windows-installer.nsi"
ls -l "$dist"

# ---------------------------------------------------------------------------------------------
step "The installer, posterctl.exe, the window and the uninstaller under Wine"
# From here on Wine may end its processes again: "wineserver -w" waits for them.
exec 9>&-
wineserver -k || true
installer_win=$(to_windows "$dist/$installer_name")
wine "$installer_win" /S
wineserver -w
installed=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/"Velvane Posters" 2>/dev/null | head -1)
[[ -n $installed && -f $installed/posterctl.exe ]] || die "the installer put nothing in place"
start_menu=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu*' -name 'Velvane Posters.lnk' | head -1)
[[ -n $start_menu ]] || die "no Start-menu entry"
open_with='HKCU\Software\Classes\Applications\velvane-posters.exe'
wine reg query "$open_with\shell\open\command" 2>/dev/null | grep -qF '"%1"' ||
  die "the installer registered no \"Open with\" for pictures"
wine reg query 'HKCU\Software\Classes\.png\OpenWithList\velvane-posters.exe' >/dev/null 2>&1 ||
  die "PNG pictures do not list the program under \"Open with\""
try=$wine_home/try
mkdir -p "$try/Downloads"
# The sample picture that ships with it, so the window below shows it as the poster to be.
cp "$installed/sample-poster.bmp" "$try/picture.bmp"
VELVANE_SETTINGS_ROOT='Software\Velvane Posters build check' wine "$(to_windows "$installed/posterctl.exe")" \
  --downloads "$(to_windows "$try/Downloads")" import --image "$(to_windows "$try/picture.bmp")" \
  --name Installed --slot 02 >"$try/out.txt" 2>&1 || {
  cat "$try/out.txt"
  die "the installed posterctl.exe failed"
}
[[ -f "$try/Downloads/Velvane Posters/Installed.slot02.package" ]] || die "the installed posterctl.exe wrote no poster"
echo "  the installed posterctl.exe imported a poster"
# Qt's own texts in German from the installed translations/, when there is a German translation.
if [[ " ${languages[*]} " == *" de "* ]]; then
  wine "$(to_windows "$installed/posterctl.exe")" --language de --bogus >"$try/out.txt" 2>&1 || true
  grep -qF "Unbekannte Option 'bogus'" "$try/out.txt" || {
    cat "$try/out.txt"
    die "the installed posterctl.exe did not speak German"
  }
  echo "  the installed posterctl.exe speaks German"
fi

# The window, with Qt's windows platform plugin, on a virtual screen, in a Windows where the
# game is installed as its 32-bit installer registers it, so start-up finds its folder.
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/Documents | grep -v /Public/ | head -1)
mkdir -p "$user_dir/EA Games/The Sims 2"
wine reg add 'HKLM\Software\EA GAMES\The Sims 2' /v DisplayName /d 'The Sims 2' /reg:32 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Personal \
  /d "$(to_windows "$user_dir")" /f >/dev/null 2>&1
window_exe=$(to_windows "$installed/velvane-posters.exe")
# The steps before ran without a display: end their wineserver and its desktop process, so
# the window's Wine starts a desktop on the virtual screen rather than joining one that has none.
# From here until the window shows, no Wine program may run outside the virtual screen (not
# even winepath): the first one starts the desktop, and a desktop without a display leaves
# every later window with "no driver could be loaded".
wineserver -k 2>/dev/null || true
wineserver -w || true
screenshot=$dist/windows-main-window.png
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine "$1" >/dev/null 2>&1 &
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "^Velvane Posters\$" | head -1)
  [[ -n $window ]] || exit 1
  sleep 3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  /usr/bin/python3 -c "
import sys
from PIL import ImageGrab
x, y, w, h = map(int, sys.argv[1:5])
ImageGrab.grab(xdisplay=None).crop((x, y, x + w, y + h)).save(sys.argv[5])
" "$X" "$Y" "$WIDTH" "$HEIGHT" "$2"
  wineserver -k
' _ "$window_exe" "$screenshot" || true
# A window that never showed leaves its program running: end it before waiting on Wine.
wineserver -k 2>/dev/null || true
wineserver -w || true
[[ -s $screenshot ]] || die "the installed window did not show on the virtual screen"
echo "  the installed window showed; screenshot: $screenshot"

wine "$(to_windows "$installed/uninstall.exe")" /S
wineserver -w
sleep 2 # the uninstaller hands over to a copy of itself that deletes the folder
wineserver -w
# The posters folder the window made in the game's Downloads folder stays, as it should.
leftovers=$(find "$WINEPREFIX/drive_c/users" -iname '*velvane*' -not -path '*/Documents/*' 2>/dev/null || true)
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velvane Posters' >/dev/null 2>&1; then
  leftovers+=" uninstall registry key"
fi
if wine reg query "$open_with" >/dev/null 2>&1; then
  leftovers+=" \"Open with\" registry key"
fi
[[ -z $leftovers ]] || die "the uninstaller left: $leftovers"
echo "  the uninstaller left nothing"

step "Done: Qt from $qt_from"
ls -l "$dist"

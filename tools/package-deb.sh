#!/usr/bin/env bash
# Builds the Debian package tarnwick_<version>_<arch>.deb (and its -dbgsym package) with
# dpkg-buildpackage from a clean copy of the tree, so build/ is never touched; checks it
# with lintian (any error or warning fails); then unpacks it into a temporary root and
# starts the packaged game from there headless, to its title screen and out.
# The packages, lintian's report and the build log land in build-deb/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-deb"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Debian's tools, then whatever debian/control asks for to build.
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
missing=()
for p in dpkg-dev debhelper lintian ccache; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  echo "Installing the build dependencies of debian/control"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends "$root"
fi

version="$(sed -n 's/^project(Tarnwick VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")"
changelog="$(cd "$root" && dpkg-parsechangelog -SVersion)"
[ "$version" = "$changelog" ] || fail "debian/changelog says $changelog, CMakeLists.txt $version"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
deb="tarnwick_${version}_${arch}.deb"

# The same folder every time (one build at a time): ccache hits only on the same paths.
work="${TMPDIR:-/tmp}/tarnwick-deb-$(id -u)"
mkdir -p "$work"
exec 9>"$work/lock"
flock 9
src="$work/tarnwick-$version"
rm -rf "$src" "$work"/tarnwick*_* "$work/root"
mkdir -p "$src" "$out"
# Every file git knows or would add, as it is on disk (uncommitted edits included).
git -C "$root" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$root/$f" ] && printf '%s\0' "$f"; done |
  tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -

# ccache through its compiler links when it is installed. debhelper points HOME at a
# folder of its own, so the cache's folder and settings are handed over explicitly.
if command -v ccache >/dev/null && [ -d /usr/lib/ccache ]; then
  export PATH="/usr/lib/ccache:$PATH"
  CCACHE_DIR="$(ccache -k cache_dir)"
  CCACHE_BASEDIR="$(ccache -k base_dir)"
  export CCACHE_DIR CCACHE_BASEDIR
  if [ "$(ccache -k hash_dir)" = false ]; then export CCACHE_NOHASHDIR=1; fi
fi

# The pictures and sounds are compressed already: xz would save 1% of the package's size
# and cost half a minute of every build.
export DPKG_DEB_COMPRESSOR_TYPE=gzip

echo "Building $deb in $src (log: build-deb/build.log)"
start=$SECONDS
# The source package too, from the untouched copy, for lintian's checks of debian/.
if ! (cd "$src" && dpkg-source -b .) >"$out/build.log" 2>&1; then
  tail -20 "$out/build.log" >&2
  fail "dpkg-source failed"
fi
if ! (cd "$src" && dpkg-buildpackage -b -us -uc -J2) >>"$out/build.log" 2>&1; then
  tail -40 "$out/build.log" >&2
  fail "dpkg-buildpackage failed"
fi
echo "Built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
rm -f "$out"/tarnwick*_*
cp "$work"/tarnwick*_"${version}"[._]* "$out/"
[ -f "$out/$deb" ] || fail "dpkg-buildpackage made no $deb"
changes="$out/tarnwick_${version}_${arch}.changes"

# lintian on everything the build made (the source, the package, the debug symbols, the
# build info).
echo "lintian:"
if ! lintian --fail-on error,warning --display-info "$out/tarnwick_${version}.dsc" "$changes" |
  tee "$out/lintian.txt"; then
  fail "lintian reports errors or warnings"
fi

# What the package must hold, beyond what lintian checks.
depends="$(dpkg-deb -f "$out/$deb" Depends)"
echo "Depends: $depends"
[[ "$depends" == *libsdl2-2.0-0* ]] || fail "the dependencies were not found from the libraries"
contents="$(dpkg-deb -c "$out/$deb" | awk '{print $6}')"
for f in ./usr/games/tarnwick ./usr/share/tarnwick/data/stages.dat \
  ./usr/share/applications/io.github.tarnwick.Tarnwick.desktop \
  ./usr/share/metainfo/io.github.tarnwick.Tarnwick.metainfo.xml \
  ./usr/share/icons/hicolor/512x512/apps/io.github.tarnwick.Tarnwick.png \
  ./usr/share/man/man6/tarnwick.6.gz ./usr/share/doc/tarnwick/copyright; do
  grep -qx "$f" <<<"$contents" || fail "the package lacks $f"
done
dbgsym="$out/tarnwick-dbgsym_${version}_${arch}.deb"
[ -f "$dbgsym" ] || fail "no debug symbols package"
grep -q '/usr/lib/debug/\.build-id/.*\.debug$' <<<"$(dpkg-deb -c "$dbgsym")" ||
  fail "the debug symbols package holds no .debug file"

# The packaged game, unpacked as dpkg would install it and started headless from there.
mkdir "$work/root"
dpkg-deb -x "$out/$deb" "$work/root"
if readelf -S "$work/root/usr/games/tarnwick" | grep -q '\.debug_info'; then
  fail "the packaged executable keeps its debug information"
fi
"$root/tests/install/start_installed_game.sh" "$work/root/usr/games/tarnwick"
rm -rf "$work/root" "$src"
echo "Package: build-deb/$deb"

#!/usr/bin/env bash
# The version is written in three places that must agree: CMake's project version, the
# newest entry of debian/changelog (which names the .deb) and the newest release of the
# AppStream description (which software centres show).
#   package_version_test.sh SOURCE_DIR PROJECT_VERSION APP_ID
set -euo pipefail

src="$1"
version="$2"
id="$3"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -n "$version" ] || fail "CMake's project has no version"
changelog="$(sed -n '1s/^tarnwick (\([^)]*\)) .*/\1/p' "$src/debian/changelog")"
[ -n "$changelog" ] || fail "the first line of debian/changelog names no tarnwick version"
[ "$changelog" = "$version" ] || fail "debian/changelog says $changelog, CMake's project $version"
release="$(grep -m1 -o '<release version="[^"]*"' "$src/packaging/$id.metainfo.xml" | cut -d'"' -f2)"
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', CMake's project $version"
echo "version $version in CMake, debian/changelog and the metainfo"

#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop gets: the
# executable, the whole installation folder, the desktop entry, the icons at every size and
# the AppStream description. Then starts the installed game headless from an unrelated
# working folder: it must find its content from bin/../share/tarnwick without a notice of
# anything missing, reach its title screen, and shut down cleanly with its settings saved
# when the window is asked to close.
#   installed_game_test.sh BUILD_DIR APP_ID
set -euo pipefail

build="$1"
id="$2"
work="$(mktemp -d)"
cleanup() {
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
share="$prefix/share"

# The executable, and the installation folder without it: every file the build assembled.
[ -x "$prefix/bin/tarnwick" ] || fail "no executable in bin/"
# Installed without its debug information, which is half the size of the build's.
if readelf -S "$prefix/bin/tarnwick" | grep -q '\.debug_info'; then fail "the installed executable keeps its debug information"; fi
[ ! -e "$share/tarnwick/tarnwick" ] || fail "the executable was copied into share/tarnwick"
built="$(cd "$build/game" && find . -type f ! -path ./tarnwick ! -name cheats.txt ! -name noLogo.txt | sort)"
installed="$(cd "$share/tarnwick" && find . -type f | sort)"
[ "$built" = "$installed" ] || fail "share/tarnwick differs from the build's installation folder:
$(diff <(echo "$built") <(echo "$installed") | head -20)"
[ "$(echo "$installed" | wc -l)" -gt 100 ] || fail "share/tarnwick holds too few files"

# The desktop entry, valid, naming the icon and the executable.
desktop="$share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=tarnwick" "$desktop" || fail "the desktop entry starts another program"
grep -qx "Categories=Game;CardGame;" "$desktop" || fail "the desktop entry's categories"

# The icons: a PNG of the right size in each folder of the theme.
for size in 16 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "${size}px icon is no PNG"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
  height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}px icon is ${width}x${height}"
done

# The AppStream description names the component and its desktop entry.
metainfo="$share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo file"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo's launchable"

# The manual page, in the games' section.
[ -f "$share/man/man6/tarnwick.6" ] || fail "no manual page"

# The installed game, started headless from elsewhere.
"$(dirname "${BASH_SOURCE[0]}")/start_installed_game.sh" "$prefix/bin/tarnwick"
echo "installed game: files, desktop entry, icons, metainfo and manual page in place; started, reached the title, quit cleanly"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack from the build directory, checks its
# name, its Depends (the Qt 6 libraries by package name) and its contents,
# has Debian's checker lintian accept it (no error, no warning), then
# starts the packaged program once through its desktop entry's command:
# - as root with CI=true: installs the package with apt-get, starts
#   /usr/bin/kalvadur, removes the package again;
# - otherwise: unpacks it with dpkg-deb -x into a scratch root and starts the
#   program from there.
#
#   debian_package.sh BUILD-DIR PROJECT-VERSION START-ONCE-SCRIPT [CLOSE-WINDOW-HELPER]
# Exit code 77 (skipped) when a tool it needs is missing.
set -euo pipefail

build=$1
version=$2
start_once=$3
close_window=${4:-}
app_id=hu.kalvadur.Kalvadur

cpack=${KALVADUR_CPACK:-cpack}
source "$(dirname "$0")/../support/desktop.sh"
require_tools "$cpack" dpkg-deb dpkg-shlibdeps file lintian xvfb-run xdotool

work=$(mktemp -d)
installed=
cleanup() {
  if [ -n "$installed" ]; then
    apt-get remove -y --purge -qq kalvadur >/dev/null || echo "could not remove the package kalvadur again" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# apt reads a local package as its unprivileged user; let it.
chmod 755 "$work"

echo "Building the package"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb_name=kalvadur_${version}_$(dpkg --print-architecture).deb
[ -f "$work/$deb_name" ] || fail "no $deb_name; cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)"
deb=$work/$deb_name
echo "  $deb_name"

echo "Debian's checks: lintian"
# Informational tags are shown but pass, among them hardening-no-fortify-functions:
# the program calls none of the C library functions that fortifying replaces.
lintian_code=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_code=$?
sed 's/^/  /' "$work/lintian.log"
[ "$lintian_code" = 0 ] || fail "lintian finds errors or warnings in the package (exit code $lintian_code)"

echo "Its dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libstdc++6 libc6; do
  grep -Fxq "$package" <<<"$depends_names" || fail "Depends does not name $package"
done
# On a Wayland desktop the program runs on Qt's Wayland platform, not through
# XWayland; Qt's menus are in the desktop's language.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "  Recommends: $recommends"
recommends_names=$(tr ',|' '\n\n' <<<"$recommends" | awk '{ print $1 }')
for package in qt6-wayland qt6-translations-l10n; do
  grep -Fxq "$package" <<<"$recommends_names" || fail "Recommends does not name $package"
done

echo "Its contents"
contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for path in ./usr/bin/Kalvadur "./usr/bin/kalvadur -> Kalvadur" "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            "./usr/share/icons/hicolor/48x48/apps/$app_id.png" ./usr/share/doc/kalvadur/copyright \
            ./usr/share/doc/kalvadur/changelog.gz ./usr/share/man/man1/kalvadur.1.gz \
            "./usr/share/man/man1/Kalvadur.1.gz -> kalvadur.1.gz"; do
  grep -Fxq "$path" <<<"$contents" || fail "the package lacks $path"
done

if [ "$(id -u)" = 0 ] && [ "${CI:-}" = true ] && ! dpkg-query -W -f='${Status}' kalvadur 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing it with apt-get"
  (cd "$work" && apt-get install -y -qq "./$deb_name" >"$work/apt.log" 2>&1) || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
  installed=yes
  root=
  search_path=/usr/bin
else
  echo "Unpacking it (apt-get installs it only as root with CI=true, and not over an installed kalvadur)"
  root=$work/root
  dpkg-deb -x "$deb" "$root"
  search_path=$root/usr/bin
fi

echo "Starting the program from its menu entry"
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
program=$(PATH=$search_path command -v "${command%% *}") || fail "the menu entry's command '$command' is not in $search_path"
[ "$program" = "$root/usr/bin/kalvadur" ] || fail "the menu entry starts $program, not $root/usr/bin/kalvadur"
"$start_once" "$program" ${close_window:+"$close_window"}

echo "debian package: all checks passed"

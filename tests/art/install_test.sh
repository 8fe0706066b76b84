#!/bin/sh
# Installs into a fresh prefix, checks the desktop files and manual pages with the tools the
# distribution checks them with, and starts the launcher, with the program replaced by a
# stand-in that reports the folder it was started in.
#   install_test.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

game="$prefix/lib/vandpoker"
pictures=""
code=0
while [ $code -le 52 ]; do
    pictures="$pictures $code.gif"
    code=$((code + 1))
done
pictures="$pictures 1W.gif 14W.gif 27W.gif 40W.gif 2T.gif 15T.gif 28T.gif 41T.gif bb.gif"
for file in $pictures bell.wav VPReadme.txt; do
    [ -s "$game/$file" ] || fail "$file missing from the game folder"
done
[ -x "$game/vandpoker" ] || fail "program missing"
[ -s "$game/vpcoach.so" ] || fail "the coach's module missing beside the program"
[ -x "$prefix/bin/vandpoker" ] || fail "launcher missing"
for icon in 48x48/apps/vandpoker.png 128x128/apps/vandpoker.png 256x256/apps/vandpoker.png \
    scalable/apps/vandpoker.svg; do
    [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
desktop="$prefix/share/applications/org.vandrel.vandpoker.desktop"
grep -qx "Exec=$prefix/bin/vandpoker" "$desktop" || fail "desktop entry does not start the launcher"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$icon" ] || fail "desktop entry names a missing icon: $icon"
desktop-file-validate "$desktop" || fail "desktop entry refused by desktop-file-validate"

metainfo="$prefix/share/metainfo/org.vandrel.vandpoker.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$prefix/appstream" 2>&1 ||
    fail "AppStream data refused: $(cat "$prefix/appstream")"
grep -q '<launchable type="desktop-id">org.vandrel.vandpoker.desktop</launchable>' "$metainfo" ||
    fail "AppStream data does not launch the desktop entry"
screenshot=$(sed -n 's/.*Installed with the game: \([^ ]*\) .*/\1/p' "$metainfo")
if [ "$screenshot" != "$prefix/lib/vandpoker/screenshot.png" ] || [ ! -s "$screenshot" ]; then
    fail "AppStream data names a screenshot that is not installed: $screenshot"
fi

# Each manual page compressed, and read by man without a warning.
for page in man6/vandpoker.6 man1/vpcalc.1; do
    gzip -t "$prefix/share/man/$page.gz" || fail "$page is not compressed"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$prefix/share/man/$page.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $page: $warnings"
done

# The stand-in program: where was it started, and what does it find there by bare name?
cat >"$game/vandpoker" <<'STUB'
#!/bin/sh
{ pwd -P; ls; } >"$VP_PROBE"
STUB
chmod 755 "$game/vandpoker"

# A game folder the player can write to is the working folder itself.
VP_PROBE="$prefix/probe" "$prefix/bin/vandpoker"
[ "$(head -n 1 "$prefix/probe")" = "$(cd "$game" && pwd -P)" ] ||
    fail "started in $(head -n 1 "$prefix/probe"), not in the game folder"

# One the player cannot write to gives way to a per-user folder with the pictures and the
# bell. Root writes anywhere, so it plays the player as nobody.
xdg="$prefix/xdg"
mkdir "$xdg"
chmod 755 "$prefix"
chmod -R a-w "$game"
run=""
if [ "$(id -u)" -eq 0 ]; then
    chown 65534 "$xdg"
    run="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
$run env HOME=/nonexistent XDG_DATA_HOME="$xdg" VP_PROBE="$xdg/probe" "$prefix/bin/vandpoker"
[ "$(head -n 1 "$xdg/probe")" = "$(cd "$xdg/vandpoker" && pwd -P)" ] ||
    fail "started in $(head -n 1 "$xdg/probe"), not in the per-user folder"
for file in $pictures bell.wav VPReadme.txt; do
    grep -qx "$file" "$xdg/probe" || fail "$file not found in the per-user folder"
    cmp -s "$xdg/vandpoker/$file" "$game/$file" || fail "$file in the per-user folder differs"
done
echo "installation complete and launcher starts in the right folder"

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
# vpcalc is a tool, not a game: in bin/ in either layout (the package checks its own).
"$prefix/bin/vpcalc" --version >/dev/null || fail "vpcalc missing from $prefix/bin"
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
# The paytables are on the tables (and in the readme); the help window shows none.
games=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$prefix/share/man/man6/vandpoker.6.gz" |
    sed -n '/^GAMES/,/^KEYS/p' | tr -s ' \n' ' ')
case $games in
*"Each game table shows its paytable"*) ;;
*) fail "man vandpoker does not say where the paytables are: $games" ;;
esac
case $games in
*"help window"*) fail "man vandpoker sends the player to the help window for the paytables" ;;
esac

# The stand-in program: where was it started, where does it find the installed files, and
# what was it given?
cat >"$game/vandpoker" <<'STUB'
#!/bin/sh
{ pwd -P; echo "files=${VANDPOKER_FILES:-}"; echo "args=$*"; ls -A; } >"$VP_PROBE"
STUB
chmod 755 "$game/vandpoker"
gamedir=$(cd "$game" && pwd)

# The probe's first line: the folder the program was started in.
started_in() { head -n 1 "$1"; }
# The probe's last lines: what that folder holds.
holds() { tail -n +4 "$1" | tr '\n' ' '; }

# A game folder the player can write to is the working folder itself.
VP_PROBE="$prefix/probe" "$prefix/bin/vandpoker"
[ "$(started_in "$prefix/probe")" = "$(cd "$game" && pwd -P)" ] ||
    fail "started in $(started_in "$prefix/probe"), not in the game folder"
grep -qx "files=$gamedir" "$prefix/probe" || fail "the game folder not named to the program"

# One the player cannot write to gives way to a per-user folder that holds only the
# player's files: the program is told where the installed ones are. The links an older
# launcher made there go; the player's own files and links stay. Root writes anywhere, so
# it plays the player as nobody.
xdg="$prefix/xdg"
home="$prefix/home"
mkdir -p "$xdg/vandpoker" "$home"
for file in $pictures bell.wav VPReadme.txt; do
    ln -s "$gamedir/$file" "$xdg/vandpoker/$file"
done
echo 12.5 >"$xdg/vandpoker/vpdata.dat"
ln -s "$xdg/my-cards/bb.gif" "$xdg/vandpoker/my-back.gif"
chmod 755 "$prefix"
chmod -R a-w "$game"
run=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R -h 65534 "$xdg" "$home"
    run="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
$run env -u DISPLAY -u WAYLAND_DISPLAY HOME=/nonexistent XDG_DATA_HOME="$xdg" \
    VP_PROBE="$xdg/probe" "$prefix/bin/vandpoker"
[ "$(started_in "$xdg/probe")" = "$(cd "$xdg/vandpoker" && pwd -P)" ] ||
    fail "started in $(started_in "$xdg/probe"), not in the per-user folder"
grep -qx "files=$gamedir" "$xdg/probe" || fail "the installed folder not named to the program"
[ "$(holds "$xdg/probe")" = "my-back.gif vpdata.dat " ] ||
    fail "the per-user folder holds $(holds "$xdg/probe"), not only the player's files"
for file in $pictures bell.wav VPReadme.txt; do
    [ -s "$gamedir/$file" ] || fail "$file not in the folder named to the program"
done

# A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
mkdir "$prefix/elsewhere"
chmod 777 "$prefix/elsewhere"
(cd "$prefix/elsewhere" && $run env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" \
    XDG_DATA_HOME=relative VP_PROBE="$home/probe" "$prefix/bin/vandpoker")
[ "$(started_in "$home/probe")" = "$(cd "$home/.local/share/vandpoker" && pwd -P)" ] ||
    fail "with a relative XDG_DATA_HOME started in $(started_in "$home/probe")"
[ ! -e "$prefix/elsewhere/relative" ] || fail "a relative XDG_DATA_HOME made a folder"

# A per-user folder that cannot be used: the reason on stderr, or, with a display, in the
# game's own message box (a start from the desktop shows no stderr); the game never starts.
mkdir "$prefix/xdg-file"
printf 'not a folder' >"$prefix/xdg-file/vandpoker"
chmod 555 "$xdg/vandpoker"
for case in "xdg-file:is not a folder" "xdg:cannot be written"; do
    data="$prefix/${case%%:*}"
    reason=${case#*:}
    probe="$home/probe-${case%%:*}"
    status=0
    $run env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$data" VP_PROBE="$probe" \
        "$prefix/bin/vandpoker" 2>"$prefix/stderr" || status=$?
    [ $status -eq 1 ] || fail "$reason: the launcher ended with $status, not 1"
    grep -q "^vandpoker: .*$data/vandpoker.*$reason" "$prefix/stderr" ||
        fail "$reason: stderr says \"$(cat "$prefix/stderr")\""
    [ ! -e "$probe" ] || fail "$reason: the game started"
    $run env -u WAYLAND_DISPLAY DISPLAY=:99 HOME="$home" XDG_DATA_HOME="$data" VP_PROBE="$probe" \
        "$prefix/bin/vandpoker" 2>/dev/null || true
    [ -e "$probe" ] && grep -q "^args=--launch-error .*$data/vandpoker.*$reason" "$probe" ||
        fail "$reason: no message box asked for: $(cat "$probe")"
done
echo "installation complete and launcher starts in the right folder"

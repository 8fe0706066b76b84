#!/usr/bin/env bash
# Checks the Debian package the way the distribution checks its own, on fresh Debian 12
# systems made with debootstrap in build-chroot/ (as root; the mirror must be reachable).
#   tests/package/check_package.sh            build the package from a clean clone of HEAD
#                                              in a fresh system that has had only ./vp run
#   tests/package/check_package.sh FILE.deb   check a package built already
# Then, with lintian, desktop-file-validate, appstreamcli and man on this machine, and in a
# second fresh system: apt install without the recommended packages, vandpoker --version,
# vpcalc rtp jacks on root's search path, the game under xvfb-run as a player writing the
# amount into the player's folder and nothing else, a coached table with its chart and the
# bell's sound backend, the launcher's message box, the links of an older launcher removed,
# the amount through a reinstallation and an upgrade, and apt remove taking away every file
# it installed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$root/build-chroot"
mirror="${VP_MIRROR:-http://deb.debian.org/debian}"
jobs="${VP_JOBS:-4}"
chroots=()

step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: debootstrap and chroot need it"
command -v debootstrap >/dev/null || fail "debootstrap is missing (./vp package installs it)"

cleanup() {
    local dir
    for dir in "${chroots[@]}"; do
        if mountpoint -q "$dir/proc"; then umount -l "$dir/proc"; fi
        # Nothing is mounted inside any more; stay on this file system all the same.
        rm -rf --one-file-system "$dir"
    done
}
trap cleanup EXIT

# A fresh Debian 12 system in $1, with the updates and the security updates.
make_system() {
    local dir=$1
    rm -rf --one-file-system "$dir"
    chroots+=("$dir")
    debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.log" 2>&1 ||
        fail "debootstrap failed, see $dir.log"
    cat >"$dir/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    mount -t proc proc "$dir/proc"
    in_system "$dir" apt-get update -qq
}

# Runs a command in the system $1 as root, with a player's usual search path.
in_system() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/local/games:/usr/games "$@"
}

# Runs a shell command in the system $1 as the player.
as_player() {
    chroot --userspec=player:player "$1" /usr/bin/env -i HOME=/home/player LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games sh -c "$2"
}

mkdir -p "$work"
if [ $# -ge 1 ]; then
    deb="$(readlink -f "$1")"
    [ -f "$deb" ] || fail "no package $1"
else
    step "Building the package from a clean clone of HEAD in a fresh Debian 12"
    builder="$work/builder"
    make_system "$builder"
    git clone -q "$root" "$builder/src"
    git -C "$builder/src" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"
    in_system "$builder" env CI=true VP_JOBS="$jobs" bash -c 'cd /src && ./vp package' \
        >"$work/builder-package.log" 2>&1 || fail "./vp package failed, see $work/builder-package.log"
    tail -n 1 "$work/builder-package.log"
    built=("$builder"/src/build-package/vandpoker_*.deb)
    deb="$work/$(basename "${built[0]}")"
    cp "${built[0]}" "$deb"
fi
name="$(basename "$deb")"
echo "package: $deb"
dpkg-deb -f "$deb" Depends

step "lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"
echo "lintian: no errors, no warnings"

step "desktop-file-validate, appstreamcli validate --no-net, man -l"
contents="$work/contents"
rm -rf "$contents"
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop || fail "desktop entry"
echo "desktop-file-validate: no complaint"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml || fail "AppStream"
for page in "$contents"/usr/share/man/man*/*.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l ${page#"$contents"}: $warnings"
    echo "man -l ${page#"$contents"}: no warnings"
done

step "Installing into a fresh Debian 12"
player="$work/player"
make_system "$player"
cp "$deb" "$player/tmp/$name"
# Without the recommended packages, which many systems skip: what the game needs to run is
# in Depends.
in_system "$player" apt-get install -y -qq --no-install-recommends "/tmp/$name" \
    >"$work/player-install.log" 2>&1 || fail "apt install failed, see $work/player-install.log"
in_system "$player" dpkg-query -W -f='${Package} ${Version} ${Status}\n' vandpoker
in_system "$player" dpkg -L vandpoker >"$work/installed-files"
echo "$(wc -l <"$work/installed-files") paths installed"

# The X11 platform plugin ships in a package that the game depends on by name.
plugin=/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so
owner=$(in_system "$player" dpkg-query -S "$plugin" | cut -d: -f1) || fail "no $plugin installed"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -q "^ *$owner\b" ||
    fail "the X11 platform plugin comes from $owner, which is not in Depends"
echo "the X11 platform plugin: $owner, in Depends"

step "vandpoker --version, vpcalc rtp jacks"
in_system "$player" vandpoker --version | tee "$work/version"
grep -qx 'vandpoker [0-9.]*' "$work/version" || fail "vandpoker --version"
# vpcalc is a tool, not a game: in /usr/bin, on root's search path, which has no /usr/games.
[ -x "$player/usr/bin/vpcalc" ] && [ ! -e "$player/usr/games/vpcalc" ] ||
    fail "vpcalc is not in /usr/bin alone"
chroot "$player" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    vpcalc rtp jacks | tee "$work/rtp" | head -n 1
grep -q '^Jacks or Better: return to player 96.6104%' "$work/rtp" || fail "vpcalc rtp jacks"

step "The game under xvfb-run, as a player"
in_system "$player" apt-get install -y -qq --no-install-recommends xvfb xauth xdotool \
    >>"$work/player-install.log" 2>&1 || fail "installing xvfb failed"
in_system "$player" useradd --create-home player
# Starts the game, waits for the data file that its start writes, and closes the main menu
# with Alt+X, so that the exit writes the amount again; SIGTERM if the keys go astray.
cat >"$player/tmp/play.sh" <<'EOF'
#!/bin/sh
set -eu
data="$HOME/.local/share/vandpoker/vpdata.dat"
vandpoker &
game=$!
tries=0
until [ -s "$data" ]; do
    tries=$((tries + 1))
    [ $tries -le 150 ] || { echo "the game wrote no $data"; kill $game; exit 1; }
    sleep 0.2
done
sleep 1
window=$(xdotool search --onlyvisible --name '^Vandrel Poker$' | head -n 1)
xdotool windowfocus "$window" sleep 0.5 key alt+x
tries=0
while kill -0 $game 2>/dev/null; do
    tries=$((tries + 1))
    if [ $tries -gt 50 ]; then
        echo "Alt+X did not close the game: SIGTERM"
        kill $game
        break
    fi
    sleep 0.2
done
wait $game || true
echo "closed by Alt+X: $([ $tries -le 50 ] && echo yes || echo no)"
EOF
chmod 755 "$player/tmp/play.sh"
play() { as_player "$player" 'xvfb-run -a /tmp/play.sh 2>/dev/null'; }
amount() { tr -d '\r' <"$player/home/player/.local/share/vandpoker/vpdata.dat"; }

folder="$player/home/player/.local/share/vandpoker"
play
[ "$(amount)" = 0 ] || fail "the first start wrote \"$(amount)\", not 0"
[ "$(ls -A "$folder")" = vpdata.dat ] || fail "the player's folder holds $(ls -A "$folder")"
echo "the player's folder holds only vpdata.dat: $(amount)"

step "A coached table with its chart, and the bell's sound backend"
# A sound server for the bell to reach: PulseAudio, which Qt Multimedia plays through,
# with a sink that plays to nothing.
in_system "$player" apt-get install -y -qq --no-install-recommends pulseaudio pulseaudio-utils \
    >>"$work/player-install.log" 2>&1 || fail "installing pulseaudio failed"
# Starts the game with the coach on, opens Jacks or Better, and waits for the coach's window:
# the coach's module and the charts library loaded, the game a client of the sound server.
cat >"$player/tmp/coach.sh" <<'EOF'
#!/bin/sh
set -eu
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pulseaudio --daemonize=no --exit-idle-time=-1 -n -L module-null-sink \
    -L module-native-protocol-unix >/dev/null 2>&1 &
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || { echo "no sound server"; exit 1; }
    sleep 0.2
done
mkdir -p "$HOME/.config/VandPoker"
printf '[Settings]\nCoach=true\n' >"$HOME/.config/VandPoker/VandPoker.conf"
vandpoker 2>"$HOME/coach.err" &
game=$!
# Waits for a visible window of the title $1 (a regular expression), and names it.
window() {
    tries=0
    until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -le 150 ] || { echo "no window $1"; kill $game; exit 1; }
        sleep 0.2
    done
    xdotool search --onlyvisible --name "$1" | head -n 1
}
menu=$(window '^Vandrel Poker$')
xdotool windowfocus "$menu" sleep 0.5 key alt+k
window '^Jacks or Better$' >/dev/null
window '^Coach$' >/dev/null
echo "the coach's window beside the table"
sleep 1
for library in vpcoach.so libQt6Charts.so; do
    grep -q "/$library" "/proc/$game/maps" && echo "loaded: $library" ||
        { echo "not loaded: $library"; kill $game; exit 1; }
done
pactl list clients | grep -q "application.process.id = \"$game\"" &&
    echo "the game is a client of the sound server" ||
    { echo "the game never reached the sound server"; kill $game; exit 1; }
kill $game
wait $game || { echo "the game did not end at SIGTERM"; exit 1; }
pactl exit 2>/dev/null || true
! grep -i 'could not be loaded\|cannot load' "$HOME/coach.err"
EOF
chmod 755 "$player/tmp/coach.sh"
as_player "$player" 'xvfb-run -a /tmp/coach.sh' || fail "the coached table"
rm -f "$player/home/player/.config/VandPoker/VandPoker.conf" "$player/home/player/coach.err"

step "The launcher's message box"
# A file where the per-user folder should be: the launcher has the game say so in a
# message box, which Return closes; the game itself never starts.
cat >"$player/tmp/refused.sh" <<'EOF'
#!/bin/sh
set -u
mkdir -p /tmp/refused
: >/tmp/refused/vandpoker
XDG_DATA_HOME=/tmp/refused vandpoker 2>/tmp/refused.err &
game=$!
tries=0
until xdotool search --onlyvisible --name '^Vandrel Poker$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 150 ] || { echo "no message box"; kill $game; exit 1; }
    sleep 0.2
done
sleep 1
box=$(xdotool search --onlyvisible --name '^Vandrel Poker$' | head -n 1)
xdotool windowfocus "$box" sleep 0.5 key Return
wait $game
status=$?
echo "message box closed; the launcher ended with $status: $(cat /tmp/refused.err)"
[ $status -eq 1 ] && grep -q '/tmp/refused/vandpoker is not a folder' /tmp/refused.err
EOF
chmod 755 "$player/tmp/refused.sh"
as_player "$player" 'xvfb-run -a /tmp/refused.sh' || fail "the launcher's message box"
[ ! -e "$player/tmp/refused/vpdata.dat" ] || fail "the game started beside the message box"

step "The game as root, who could write to the installed folders"
in_system "$player" sh -c 'xvfb-run -a /tmp/play.sh 2>/dev/null'
[ -s "$player/root/.local/share/vandpoker/vpdata.dat" ] || fail "root's game kept no amount"
for dir in /usr/share/games/vandpoker /usr/lib/games/vandpoker; do
    [ ! -e "$player$dir/vpdata.dat" ] || fail "root's game wrote its amount into $dir"
done
echo "root's amount is in /root/.local/share/vandpoker, not in the installed folders"

step "The amount through a reinstallation and an upgrade; an older launcher's links removed"
printf '12.5\r\n' >"$folder/vpdata.dat"
# The links that an older launcher kept in the player's folder, beside one of the player's.
installed=/usr/share/games/vandpoker
for file in "$player$installed"/*.gif "$player$installed"/bell.wav "$player$installed"/VPReadme.txt; do
    ln -s "$installed/${file##*/}" "$folder/"
done
ln -s /home/player/my-back.gif "$folder/my-back.gif"
echo "$(find "$folder" -type l | wc -l) links in the player's folder"
in_system "$player" apt-get install -y -qq --no-install-recommends --reinstall "/tmp/$name" \
    >>"$work/player-install.log" 2>&1
play
[ "$(amount)" = 12.5 ] || fail "after the reinstallation the amount is $(amount)"
echo "after the reinstallation: $(amount)"
[ "$(ls -A "$folder" | tr '\n' ' ')" = "my-back.gif vpdata.dat " ] ||
    fail "the player's folder holds $(ls -A "$folder" | tr '\n' ' ')"
echo "the older launcher's links are gone; the player's link stays"
rm "$folder/my-back.gif"
# The same package one revision later.
upgrade="$work/upgrade"
rm -rf "$upgrade"
dpkg-deb -R "$deb" "$upgrade"
version=$(sed -n 's/^Version: //p' "$upgrade/DEBIAN/control")
sed -i "s/^Version: .*/Version: ${version}+check1/" "$upgrade/DEBIAN/control"
dpkg-deb -b --root-owner-group "$upgrade" "$player/tmp/upgrade.deb" >/dev/null
in_system "$player" apt-get install -y -qq --no-install-recommends /tmp/upgrade.deb \
    >>"$work/player-install.log" 2>&1
in_system "$player" dpkg-query -W -f='${Package} ${Version}\n' vandpoker
play
[ "$(amount)" = 12.5 ] || fail "after the upgrade the amount is $(amount)"
echo "after the upgrade: $(amount)"

step "apt remove"
in_system "$player" apt-get remove -y -qq vandpoker >>"$work/player-install.log" 2>&1
left=0
while read -r path; do
    [ -e "$player$path" ] || [ -L "$player$path" ] || continue
    # A folder may stay only when another package shares it.
    if [ -d "$player$path" ] && [ ! -L "$player$path" ] &&
        in_system "$player" dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    echo "left behind: $path"
    left=$((left + 1))
done <"$work/installed-files"
[ $left -eq 0 ] || fail "$left installed paths are left after apt remove"
echo "every installed file is gone"
[ "$(amount)" = 12.5 ] || fail "apt remove touched the player's amount"
echo "the player's amount stays in the home folder: $(amount)"

echo
echo "package checked: $name in $SECONDS s"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with cpack, checks its fields and lintian's verdict, then installs
# it with apt-get into a root of its own (the running system seen through an overlay, in a
# mount namespace, so the real system is left as it was), starts the installed game there
# offscreen as an ordinary player, and removes the package again.
#   check_package.sh <cpack> <build> <source>
set -eu

if [ "${1:-}" = --inside ]; then
    inside=yes
    shift
fi
cpack=$1 build=$2 source=$3

. "$source/tests/check_lib.sh"

# In the mount namespace: $scratch/root becomes the new root.
if [ "${inside:-}" = yes ]; then
    scratch=$4 deb=$5
    layers=$scratch/layers
    root=$layers/root
    mount -t tmpfs heartpost-layers "$layers"
    mkdir "$layers/upper" "$layers/work" "$root"
    mount -t overlay heartpost-root -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/work" "$root"
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount -t tmpfs heartpost-tmp "$root/tmp"
    mount -t tmpfs heartpost-run "$root/run"
    chmod 1777 "$root/tmp"
    cp -- "$deb" "$root/tmp/"
    name=${deb##*/}
    in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

    if in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        -o Dpkg::Use-Pty=0 ./$name" >"$scratch/apt-install.log" 2>&1; then
        echo "ok: apt-get install ./$name"
    else
        cat "$scratch/apt-install.log" >&2
        fail "apt-get install ./$name"
        finish
    fi
    check "the package is installed" in_root dpkg-query -W heartpost
    check "the launcher is in /usr/games" test -x "$root/usr/games/heartpost"
    entry=$root/usr/share/applications/io.github.orlindel.Heartpost.desktop
    check "the desktop entry starts /usr/games/heartpost" grep -qx 'Exec=/usr/games/heartpost' "$entry"

    # A teacher, or root's script, checks the sample quiz with the content checker, on the
    # path of every user (root's has no /usr/games).
    check "the content checker is in /usr/bin" test -x "$root/usr/bin/heartpost-check"
    check "the content checker passes the installed sample quiz" \
        in_root env PATH=/usr/sbin:/usr/bin:/sbin:/bin heartpost-check /usr/share/heartpost/samples/Hpt.qtn
    check "the installed game answers --version" in_root /usr/games/heartpost --version

    # Two pupils, each an account of their own made in the root, start the game at the same
    # time: each must come up and keep running until stopped, in a play folder of its own.
    for pupil in heartpost-pupil1 heartpost-pupil2; do
        in_root useradd --create-home --home-dir "/tmp/home-$pupil" "$pupil" ||
            fail "could not make the account $pupil"
        mkdir -p "$root/tmp/runtime-$pupil"
        chown "$(in_root id -u "$pupil"):$(in_root id -g "$pupil")" "$root/tmp/runtime-$pupil"
        chmod 700 "$root/tmp/runtime-$pupil"
    done
    for pupil in heartpost-pupil1 heartpost-pupil2; do
        (
            status=0
            in_root setpriv --reuid="$(in_root id -u "$pupil")" --regid="$(in_root id -g "$pupil")" \
                --init-groups env HOME="/tmp/home-$pupil" USER="$pupil" \
                XDG_RUNTIME_DIR="/tmp/runtime-$pupil" QT_QPA_PLATFORM=offscreen \
                timeout 6 /usr/games/heartpost </dev/null >"$scratch/game-$pupil.log" 2>&1 ||
                status=$?
            echo "$status" >"$scratch/status-$pupil"
        ) &
    done
    wait
    for pupil in heartpost-pupil1 heartpost-pupil2; do
        status=$(cat "$scratch/status-$pupil")
        [ "$status" -eq 124 ] ||
            fail "the installed game of $pupil stopped with status $status before it was closed: $(cat "$scratch/game-$pupil.log")"
        play=$root/tmp/home-$pupil/.local/share/heartpost
        check "the installed game seeded $pupil's play folder" test -f "$play/Hpt.qtn"
        check "the installed game found $pupil's help" test -f "$play/hpt.hlp"
        for language in de es fr; do
            check "the installed game found $pupil's help in $language" \
                test -f "$play/hpt_$language.hlp"
        done
        owner=$(stat -c %u "$play/Hpt.qtn" 2>/dev/null || true)
        [ "$owner" = "$(in_root id -u "$pupil")" ] || fail "$pupil's play folder belongs to $owner"
        ! grep -qi 'error\|cannot\|could not' "$scratch/game-$pupil.log" ||
            fail "the installed game of $pupil complained: $(cat "$scratch/game-$pupil.log")"
    done

    # Removing the package takes the game away and leaves the pupil's folder.
    if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o Dpkg::Use-Pty=0 \
        heartpost >"$scratch/apt-remove.log" 2>&1; then
        cat "$scratch/apt-remove.log" >&2
        fail "apt-get remove heartpost"
    fi
    for gone in usr/games/heartpost usr/bin/heartpost-check usr/libexec/heartpost \
        usr/share/heartpost; do
        [ ! -e "$root/$gone" ] || fail "removing the package left /$gone"
    done
    check "removing the package keeps the pupils' play folders" test -f "$play/Hpt.qtn"
    # What apt-get install pulled in for the game goes with autoremove, as the README says.
    if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove -y -q -o Dpkg::Use-Pty=0 \
        >"$scratch/apt-autoremove.log" 2>&1; then
        cat "$scratch/apt-autoremove.log" >&2
        fail "apt-get autoremove after removing heartpost"
    fi
    finish
    exit 0
fi

need_tool dpkg-shlibdeps dpkg-dev
need_tool lintian lintian
need_tool unshare util-linux

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-package.XXXXXX")
. "$source/packaging/keep_install_notes.sh"
trap 'restore_install_notes; rm -rf "$scratch"' EXIT
mkdir "$scratch/layers"
chmod 755 "$scratch"

# Without dpkg-dev's dpkg-shlibdeps, or without file, cpack once made a package that named no
# library and failed at its first start. Each is hidden in a mount namespace of the test's
# own, behind a file that is no program: cpack must stop, say what is missing, make nothing.
if [ "$(id -u)" -eq 0 ]; then
    : >"$scratch/not-a-program"
    for tool in dpkg-shlibdeps file; do
        where=$(command -v "$tool")
        status=0
        unshare --mount --propagation private sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' \
            "$scratch/not-a-program" "$where" \
            "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package-no-$tool" \
            >"$scratch/cpack-no-$tool.log" 2>&1 || status=$?
        if [ "$status" -eq 0 ] || ! grep -q "cannot be made without $tool" "$scratch/cpack-no-$tool.log"; then
            cat "$scratch/cpack-no-$tool.log" >&2
            fail "cpack without $tool did not stop with the message (status $status)"
        elif ls "$scratch/package-no-$tool"/*.deb >/dev/null 2>&1; then
            fail "cpack without $tool made a package"
        else
            echo "ok: cpack without $tool stops and says so"
        fi
    done
else
    echo "note: not root, so cpack was not tried without dpkg-shlibdeps and file"
fi

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
version=$(sed -n 's/^project(Heartpost VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
revision=$(sed -n 's/^HEARTPOST_DEBIAN_REVISION:STRING=//p' "$build/CMakeCache.txt")
deb=$scratch/package/heartpost_${version}-${revision}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: cpack made no $deb:" >&2; ls "$scratch/package" >&2; exit 1; }
echo "ok: cpack made ${deb##*/}"

field() { dpkg-deb -f "$deb" "$1"; }
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' \
    "$source/packaging/io.github.orlindel.Heartpost.metainfo.xml")
[ "$(field Section)" = games ] || fail "Section is $(field Section), not games"
[ "$(field Version)" = "$version-$revision" ] || fail "Version is $(field Version), not $version-$revision"
homepage=$(sed -n 's/.*HOMEPAGE_URL "\([^"]*\)".*/\1/p' "$source/CMakeLists.txt")
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is $(field Homepage), not $homepage"
ar t "$deb" | grep -qx 'data.tar.xz' || fail "the package's data is not xz-compressed: $(ar t "$deb")"
[ "$(field Description | head -n 1)" = "$summary" ] || fail "the synopsis is not the metainfo's summary"
depends=$(field Depends)
for package in fonts-liberation2 fonts-dejavu-core qt6-image-formats-plugins libqt6widgets6 libqt6printsupport6 libc6; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) fail "Depends lacks $package: $depends" ;;
    esac
done
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' && fail "the package installs outside /usr"

# lintian, pedantic, has nothing at all to say.
lintian --pedantic "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -v 'running with root privileges' "$scratch/lintian.log" >"$scratch/lintian-said" ||
    [ -s "$scratch/lintian-said" ]; then
    cat "$scratch/lintian-said" >&2
    fail "lintian --pedantic has something to say"
else
    echo "ok: lintian --pedantic says nothing"
fi

# Installing a package, even into a root of its own, takes root: run as anyone else, the
# package is checked but not installed.
if [ "$(id -u)" -eq 0 ]; then
    unshare --mount --propagation private sh "$0" --inside "$cpack" "$build" "$source" "$scratch" "$deb" ||
        fail "the package did not install and start in a root of its own"
else
    echo "note: not root, so the package was not installed into a root of its own"
fi
finish
echo "package checks passed"

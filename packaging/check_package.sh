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

    # A teacher checks the sample quiz with the content checker, on the path beside the game.
    check "the content checker passes the installed sample quiz" \
        in_root env PATH=/usr/games:/usr/bin:/bin heartpost-check /usr/share/heartpost/samples/Hpt.qtn

    # A pupil starts the game: it must come up and keep running until stopped.
    mkdir -p "$root/tmp/pupil" "$root/tmp/runtime"
    chown nobody:nogroup "$root/tmp/pupil"
    chown nobody:nogroup "$root/tmp/runtime"
    chmod 700 "$root/tmp/runtime"
    status=0
    in_root setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME=/tmp/pupil XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen \
        timeout 6 /usr/games/heartpost </dev/null >"$scratch/game.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] ||
        fail "the installed game stopped with status $status before it was closed: $(cat "$scratch/game.log")"
    play=$root/tmp/pupil/.local/share/heartpost
    check "the installed game seeded the pupil's play folder" test -f "$play/Hpt.qtn"
    check "the installed game found its help" test -f "$play/hpt.hlp"
    for language in de es fr; do
        check "the installed game found its help in $language" test -f "$play/hpt_$language.hlp"
    done
    ! grep -qi 'error\|cannot\|could not' "$scratch/game.log" ||
        fail "the installed game complained: $(cat "$scratch/game.log")"

    # Removing the package takes the game away and leaves the pupil's folder.
    if ! in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o Dpkg::Use-Pty=0 \
        heartpost >"$scratch/apt-remove.log" 2>&1; then
        cat "$scratch/apt-remove.log" >&2
        fail "apt-get remove heartpost"
    fi
    for gone in usr/games/heartpost usr/games/heartpost-check usr/libexec/heartpost \
        usr/share/heartpost; do
        [ ! -e "$root/$gone" ] || fail "removing the package left /$gone"
    done
    check "removing the package keeps the pupil's play folder" test -f "$play/Hpt.qtn"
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

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
version=$(sed -n 's/^project(Heartpost VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
deb=$scratch/package/heartpost_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: cpack made no $deb:" >&2; ls "$scratch/package" >&2; exit 1; }
echo "ok: cpack made ${deb##*/}"

field() { dpkg-deb -f "$deb" "$1"; }
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' \
    "$source/packaging/io.github.orlindel.Heartpost.metainfo.xml")
[ "$(field Section)" = games ] || fail "Section is $(field Section), not games"
[ "$(field Description | head -n 1)" = "$summary" ] || fail "the synopsis is not the metainfo's summary"
depends=$(field Depends)
for package in fonts-liberation2 fonts-dejavu-core qt6-image-formats-plugins libqt6widgets6 libc6; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) fail "Depends lacks $package: $depends" ;;
    esac
done
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/' && fail "the package installs outside /usr"

# Errors fail the package; the warnings and notes are shown.
if lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1; then
    echo "ok: lintian reports no error"
else
    fail "lintian reports errors"
fi
grep -v 'running with root privileges' "$scratch/lintian.log" || true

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

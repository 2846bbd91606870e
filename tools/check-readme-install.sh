#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Follows the README's install, package and uninstall sections line by line, as a new user
# with sudo on a Debian 12 that lacks the build's packages: the running system seen through
# an overlay in a mount namespace, with those packages purged there, so the real system is
# left as it was. Needs root and the Debian mirror (the packages are fetched again).
#   tools/check-readme-install.sh
set -eu
cd "$(dirname "$0")/.."
repository=$(pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "check-readme-install.sh: run this as root (it makes a root of its own to work in)" >&2
    exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/heartpost-readme.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/layers"

# The reader's commands: ./setup.sh deps, then every command line of the three sections but
# the alternative apt-get line for root, then the package's removal the text names.
{
    echo 'set -eux'
    # The machine may be shared: at most HEARTPOST_JOBS (default 3) compile at once.
    echo "nproc() { echo ${HEARTPOST_JOBS:-3}; }"
    echo 'cd ~/heartpost'
    echo './setup.sh deps'
    sed -n '/^## Install and start/,/^## For schools/p' README.md |
        sed -n 's/^    //p' | grep -v '^apt-get install ' |
        sed '/^cmake --install /a\
~/.local/bin/heartpost \&\& exit 1 || echo "started without a display: status $?"\
~/.local/bin/heartpost --version'
    echo 'sudo apt-get remove -y heartpost'
    echo 'sudo apt-get autoremove -y'
    echo 'test -d ~/.local/share/heartpost'
    echo 'test ! -e /usr/games/heartpost && test ! -e /usr/bin/heartpost-check'
} >"$scratch/steps.sh"
echo "== The reader's steps:"
cat "$scratch/steps.sh"

cat >"$scratch/prepare.sh" <<'PREPARE'
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q sudo git >/tmp/prepare.log 2>&1 || { tail -n 20 /tmp/prepare.log; exit 1; }
apt-get purge -y -q cmake cmake-data g++ g++-12 qt6-base-dev qt6-svg-dev qt6-wayland weston \
    lintian dpkg-dev libgtest-dev >>/tmp/prepare.log 2>&1 || { tail -n 20 /tmp/prepare.log; exit 1; }
! command -v cmake >/dev/null
useradd -m -d /tmp/reader -s /bin/sh reader
echo 'reader ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/reader
chmod 440 /etc/sudoers.d/reader
git clone -q /tmp/source /tmp/reader/heartpost
chown -R reader:reader /tmp/reader/heartpost
chmod 644 /tmp/steps.sh
su - reader -c 'sh /tmp/steps.sh'
PREPARE

cat >"$scratch/inside.sh" <<INSIDE
set -eu
layers=$scratch/layers
root=\$layers/root
mount -t tmpfs heartpost-layers "\$layers"
mkdir "\$layers/upper" "\$layers/work" "\$root"
mount -t overlay heartpost-root -o "lowerdir=/,upperdir=\$layers/upper,workdir=\$layers/work" "\$root"
mount --rbind /dev "\$root/dev"
mount -t proc proc "\$root/proc"
mount -t tmpfs heartpost-tmp "\$root/tmp"
mount -t tmpfs heartpost-run "\$root/run"
chmod 1777 "\$root/tmp"
mkdir -p "\$root/run/lock" "\$root/tmp/source"
# A fresh clone of what is committed here.
git clone -q --bare "$repository" "\$root/tmp/source"
cp "$scratch/steps.sh" "$scratch/prepare.sh" "\$root/tmp/"
chroot "\$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin sh /tmp/prepare.sh
INSIDE

if unshare --mount --propagation private sh "$scratch/inside.sh"; then
    echo "== The README's install sections work as written"
else
    echo "== The README's install sections failed at the step shown above" >&2
    exit 1
fi

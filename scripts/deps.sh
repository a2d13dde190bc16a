#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang lld libclang-rt-14-dev
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
  libquazip1-qt5-dev lzma-dev libssl-dev unzip python3
  xvfb xauth fonts-dejavu-core fonts-wqy-zenhei clang-format
  # A window manager, for where windows open on a desktop that places them.
  openbox x11-utils
  dpkg-dev file desktop-file-utils lintian appstream
  # A common desktop's wider fonts, which the window sweeps run under as well.
  fonts-urw-base35 fonts-liberation2 fonts-noto-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

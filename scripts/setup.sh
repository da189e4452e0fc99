#!/bin/sh
# Installs the Debian packages the build and the tests need (as root), skipping those already present.
set -eu
PACKAGES="cmake ninja-build g++ libgtest-dev libbenchmark-dev zlib1g-dev libjpeg-dev qt6-base-dev
libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2 xvfb xauth poppler-utils clang
libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: run as root to install:$missing" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing
fi

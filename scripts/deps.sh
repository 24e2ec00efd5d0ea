#!/bin/sh
# Installs what building Корвейн needs on Debian 12, only where it is missing.
set -eu
packages="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi

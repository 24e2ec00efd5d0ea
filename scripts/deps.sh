#!/bin/sh
# Installs what building Корвейн needs on Debian 12, only where it is missing, and the Russian
# UTF-8 locale, under which the tests check that numbers keep their decimal comma.
set -eu
packages="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core locales"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\{0,1\}8'; then
  if grep -q '^# *ru_RU\.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^ru_RU\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi

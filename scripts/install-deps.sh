#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fuzz targets (clang with libFuzzer) and
# the desktop front end need.
# Idempotent: when everything is installed it prints nothing and touches nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libicu-dev libsqlite3-dev libcpp-httplib-dev libstb-dev libssl-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the fuzz targets (clang with libFuzzer) and
# the desktop front end need (the window's end-to-end test runs the application under Xvfb and
# drives it with xdotool), and the de_DE.UTF-8 locale that the number-format tests run under (a
# locale with a decimal comma).
# Idempotent: when everything is installed it prints nothing and touches nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config locales
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libicu-dev libsqlite3-dev libcpp-httplib-dev libstb-dev libssl-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei
  xvfb xdotool libx11-dev
)
test_locale="de_DE.UTF-8"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# locale -a writes the name as de_DE.utf8.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "generating the locale $test_locale"
  if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
    $sudo sed -i "s/^# *\($test_locale UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
    echo "$test_locale UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi

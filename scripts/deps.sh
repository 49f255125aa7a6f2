#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need (and
# the X server the window's CPU and memory are measured under).
set -euo pipefail
pkgs=(build-essential cmake pkg-config git
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev libmsgpack-cxx-dev
      googletest libgtest-dev libgmock-dev libbenchmark-dev
      sdcc fonts-noto-cjk libpng-dev libstb-dev
      clang libclang-rt-14-dev
      xvfb xauth)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

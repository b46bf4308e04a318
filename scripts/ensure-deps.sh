#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/ensure-deps.sh [extra-package ...]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libicu-dev
  # braille files: the PEF reader's XML parser; embossing through CUPS, and
  # the cupsd and lpadmin its test starts a queue with
  libxml2-dev libcups2-dev cups-daemon cups-client
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzzers: clang and libFuzzer's runtime
  clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins
  # The analyser of the automatic translation, its system dictionary, and
  # mecab-dict-index, which compiles our user dictionary at build time
  libmecab-dev mecab-utils open-jtalk-mecab-naist-jdic
  # the time and peak memory of the whole-process benchmark
  time
  # Japanese glyphs for the menus and the text, and Qt's own texts in Japanese
  fonts-ipafont-gothic qt6-translations-l10n
  # The Debian package and the checks of what it installs
  dpkg-dev file desktop-file-utils appstream man-db
  # The installed application run on an X server of the test's own
  xvfb xauth xdotool
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

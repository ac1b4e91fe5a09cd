#!/usr/bin/env bash
# Installs what the game needs, builds it with warnings as errors and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
zorvek_install_packages
zorvek_build build-test -DZORVEK_WERROR=ON
export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

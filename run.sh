#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
zorvek_install_packages
zorvek_build build
exec ./build/zorvek "$@"

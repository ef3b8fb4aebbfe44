#!/usr/bin/env bash
# Sets up, builds and runs every test without a display.
source "$(dirname "$0")/common.sh"
install_packages
build_all
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"

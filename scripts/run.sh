#!/usr/bin/env bash
# Sets up, builds (with the demo content) and starts Torvela.
source "$(dirname "$0")/common.sh"
install_packages
build_all
# The web engine refuses its sandbox as root; a desktop user keeps it.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec "$BUILD/bin/torvela"

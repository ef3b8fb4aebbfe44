#!/usr/bin/env bash
# Sets up, builds (with the demo content) and starts Torvela.
source "$(dirname "$0")/common.sh"
install_packages
build_all
exec "$BUILD/bin/torvela"

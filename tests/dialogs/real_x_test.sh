#!/usr/bin/env bash
# The editor's suite again on a real X server, where window placement, focus and key delivery
# go through the window system instead of Qt's offscreen stand-in.
# Usage: real_x_test.sh <dialog_tests binary>
set -euo pipefail

suite=$1
# shellcheck source=../support/x_server.sh
source "$(dirname "$0")/../support/x_server.sh"
start_x_server 1024x768x24
QT_QPA_PLATFORM=xcb "$suite"

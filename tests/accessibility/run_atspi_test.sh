#!/usr/bin/env bash
# The application as a screen reader sees it: an X server, a D-Bus session
# and the AT-SPI registry of the test's own, the program started with Qt's
# accessibility on, and atspi_test.py walking its accessible tree.
# Usage: run_atspi_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for need in Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
  command -v "$need" >/dev/null || { echo "skipped: $need is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d /tmp/morisora-atspi.XXXXXX)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/../support/xvfb.sh"
start_xvfb || exit 1

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
pids+=("$(cat "$work/bus.pid")")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$python" "${ATSPI_SCRIPT:-$here/atspi_test.py}" "$program" "${@:2}"

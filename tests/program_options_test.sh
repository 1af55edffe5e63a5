#!/bin/sh
# The editor answers --help and --version on its standard output and ends with status 0
# without a display: no window opens, so neither DISPLAY nor a Qt platform is needed.
#   program_options_test.sh VESTORA FIRST_LINE_EXPECTED ARGUMENT...
set -u
program=$1
expected=$2
shift 2
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" "$@" >"$output" 2>&1 ||
    status=$?
first=$(head -n 1 "$output")
if [ "$status" -ne 0 ] || [ "$first" != "$expected" ]; then
    echo "vestora $*: status $status (expected 0), first line '$first' (expected '$expected')"
    cat "$output"
    exit 1
fi
echo "vestora $*: $first"

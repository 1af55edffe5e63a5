#!/bin/sh
# A program's manual page formats without a warning and names every option its --help names,
# so the two do not drift apart.
#   manpages_test.sh PROGRAM PAGE
set -u
program=$1
page=$2
failures=0
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$page: man --warnings:"
    echo "$warnings"
    failures=$((failures + 1))
fi
options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
    grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "$program --help names no option"; exit 1; }
for option in $options; do
    # The page writes each hyphen of an option as \-.
    escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    if ! grep -q -- "$escaped" "$page"; then
        echo "$page does not name $option, which $program --help names"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "$page: formats cleanly and names $(echo "$options" | tr '\n' ' ')"
exit "$failures"

#!/bin/sh
# make_data_folder's options, run in an empty temporary folder so that anything it makes
# shows:
#   make_data_folder_test.sh MAKE_DATA_FOLDER CASE
# Help: -h and --help print the usage on standard output, exit 0 and make nothing, even with
# a folder given. UnknownOption: an unknown option exits 2 with the option named and the
# usage on standard error, and makes nothing. Plan: a folder with counts is made as planned.
set -u
tool=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work" "$work.out" "$work.err"' EXIT
cd "$work" || exit 1
fail() {
    echo "$case_name: $*"
    echo "--- stdout"; cat "$work.out" 2>/dev/null
    echo "--- stderr"; cat "$work.err" 2>/dev/null
    exit 1
}
run() {
    status=0
    "$tool" "$@" >"$work.out" 2>"$work.err" || status=$?
}
nothing_made() {
    [ -z "$(ls -A "$work")" ] || fail "made $(ls -A "$work") for $*"
}
case $case_name in
Help)
    for arguments in "--help" "-h" "KitsGDB --help" "--teams 3 -h"; do
        # shellcheck disable=SC2086 # the words are the arguments
        run $arguments
        [ "$status" -eq 0 ] || fail "$arguments: status $status, expected 0"
        head -n 1 "$work.out" | grep -q '^usage: make_data_folder FOLDER' ||
            fail "$arguments: no usage on standard output"
        [ ! -s "$work.err" ] || fail "$arguments: wrote to standard error"
        nothing_made "$arguments"
    done
    ;;
UnknownOption)
    for arguments in "--bogus KitsGDB" "KitsGDB --team 3" "KitsGDB -x" "KitsGDB --teams"; do
        # shellcheck disable=SC2086 # the words are the arguments
        run $arguments
        [ "$status" -eq 2 ] || fail "$arguments: status $status, expected 2"
        grep -q '^make_data_folder: ' "$work.err" || fail "$arguments: no reason on standard error"
        grep -q '^usage: make_data_folder FOLDER' "$work.err" ||
            fail "$arguments: no usage on standard error"
        [ ! -s "$work.out" ] || fail "$arguments: wrote to standard output"
        nothing_made "$arguments"
    done
    run --bogus KitsGDB
    grep -q 'unknown option --bogus' "$work.err" || fail "the unknown option is not named"
    ;;
Plan)
    run KitsGDB --teams 2 --kits-per-team 3
    [ "$status" -eq 0 ] || fail "status $status, expected 0"
    teams=$(find KitsGDB/uni -mindepth 1 -maxdepth 1 -type d | wc -l)
    kits=$(find KitsGDB/uni -mindepth 2 -maxdepth 2 -type d | wc -l)
    if [ "$teams" -ne 2 ] || [ "$kits" -ne 6 ]; then
        fail "$teams teams and $kits kits, expected 2 and 6"
    fi
    ;;
*)
    fail "no such case"
    ;;
esac
echo "$case_name: passed"

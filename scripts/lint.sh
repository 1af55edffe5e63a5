#!/bin/sh
# Static checks over the project's own sources: clang-format with the root .clang-format,
# clang-tidy with the root .clang-tidy, cppcheck with scripts/cppcheck-suppressions.txt, the
# desktop entry and AppStream metadata that a Linux install puts in place, and the .deb as
# lintian sees it. Exits non-zero on any finding.
#   scripts/lint.sh              all five
#   scripts/lint.sh format       only the formatting (seconds)
#   scripts/lint.sh cppcheck     only cppcheck (seconds)
#   scripts/lint.sh clang-tidy   only clang-tidy (minutes)
#   scripts/lint.sh desktop      only desktop-file-validate and appstreamcli (seconds)
#   scripts/lint.sh package      only the .deb: CPack, then lintian (seconds once build/ is
#                                built; the whole build first otherwise)
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --quality
what=${1:-all}
folders="app core shell files kitconfig fields preview settings update about check apply sampledata tools tests bench fuzz"
present=""
for folder in $folders; do
    [ -d "$folder" ] && present="$present $folder"
done

if [ "$what" = all ] || [ "$what" = format ]; then
    echo "== clang-format"
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

if [ "$what" = all ] || [ "$what" = cppcheck ]; then
    echo "== cppcheck"
    # shellcheck disable=SC2086
    cppcheck --std=c++20 --language=c++ --library=qt --library=googletest -I . \
        --enable=warning,style,performance,portability --inline-suppr \
        --suppressions-list=scripts/cppcheck-suppressions.txt --error-exitcode=1 -q \
        -j"$(nproc)" $present
fi

# run-clang-tidy over the files of compile database $1 whose paths match $2, quietly.
tidy() {
    log=$(mktemp)
    status=0
    run-clang-tidy -p "$1" -quiet -j"$(nproc)" "$2" >"$log" 2>&1 || status=$?
    grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' "$log" || true
    rm -f "$log"
    return "$status"
}

if [ "$what" = all ] || [ "$what" = clang-tidy ]; then
    echo "== clang-tidy"
    # Compile commands only; the sources need no generated file to be analysed.
    cmake -S . -B build-lint -G Ninja -DVESTORA_BUILD_BENCHMARKS=ON >/dev/null
    regex=$(echo "$present" | sed 's/^ //; s/ fuzz//; s/ /|/g')
    tidy build-lint "^$(pwd)/($regex)/.*\.cpp$"
    if [ -d fuzz ] && command -v clang++ >/dev/null; then
        cmake -S . -B build-lint-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
            -DVESTORA_BUILD_FUZZERS=ON -DVESTORA_BUILD_TESTS=OFF >/dev/null
        tidy build-lint-fuzz "^$(pwd)/fuzz/.*\.cpp$"
    fi
fi
if [ "$what" = all ] || [ "$what" = desktop ]; then
    echo "== desktop entry and AppStream metadata"
    cmake -S . -B build-lint -G Ninja -DVESTORA_BUILD_BENCHMARKS=ON >/dev/null
    desktop-file-validate build-lint/app/package/*.desktop
    appstreamcli validate --no-net build-lint/app/package/*.metainfo.xml
fi
if [ "$what" = all ] || [ "$what" = package ]; then
    echo "== Debian package (lintian)"
    # The normal build, which the tests have just made, so it is only brought up to date.
    build_dir=${BUILD_DIR:-build}
    BUILD_DIR=$build_dir scripts/build.sh >/dev/null
    packages=$(mktemp -d)
    trap 'rm -rf "$packages"' EXIT
    (cd "$build_dir" && cpack -G DEB -B "$packages" >/dev/null)
    # Errors and warnings fail; the manual pages are formatted with warnings on as it checks
    # them.
    lintian --fail-on error,warning "$packages"/*.deb
fi
echo "lint passed"

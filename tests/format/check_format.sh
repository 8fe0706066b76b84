#!/bin/sh
# Names every C++ file tracked by git that clang-format would change, and fails if there
# is one. Fix them with: clang-format-14 -i FILE...
#   check_format.sh SOURCE_DIR CLANG_FORMAT
set -eu
source=$1
format=$2

if ! command -v "$format" >/dev/null 2>&1; then
    echo "FAIL: $format not found; ./vp installs clang-format-14" >&2
    exit 1
fi
cd "$source"
files=$(mktemp)
report=$(mktemp)
trap 'rm -f "$files" "$report"' EXIT
if ! git ls-files -z -- '*.cpp' '*.h' >"$files"; then
    echo "FAIL: $source is not a git checkout, so there is no list of its files" >&2
    exit 1
fi
if [ ! -s "$files" ]; then
    echo "FAIL: git lists no C++ files in $source" >&2
    exit 1
fi

status=0
xargs -0 "$format" --style=file --dry-run --Werror <"$files" >/dev/null 2>"$report" || status=$?
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    "$report" | sort -u)
if [ -n "$unformatted" ]; then
    echo "$unformatted" | sed 's/^/not formatted: /'
    echo "FAIL: $(echo "$unformatted" | wc -l) file(s) differ from .clang-format" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    cat "$report" >&2
    echo "FAIL: $format could not check the files" >&2
    exit 1
fi
echo "$(tr -cd '\0' <"$files" | wc -c) files formatted as .clang-format says"

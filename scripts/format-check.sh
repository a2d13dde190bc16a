#!/usr/bin/env bash
# Checks the C++ a change touches against the committed .clang-format: the
# lines that differ from the base (committed or not), not the untouched rest
# of a file, since the older code is not all formatted yet. Prints what
# clang-format would change and fails when that is anything.
#   scripts/format-check.sh [base]   (default: the merge base with main; on
#                                     main itself, the last commit's parent)
#   scripts/format-check.sh --all    every file of the tree, once it is formatted
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
extensions=cpp,h

if [[ ${1:-} == --all ]]; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  bad=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -c 'warning:' || true)
  if ((bad > 0)); then
    clang-format --dry-run "${files[@]}" 2>&1 | head -n 40
    echo "format: $bad place(s) differ from .clang-format"
    exit 1
  fi
  echo "format: all ${#files[@]} files as .clang-format lays them out"
  exit 0
fi

base=${1:-}
if [[ -z $base ]]; then
  for main in main origin/main; do
    base=$(git merge-base HEAD "$main" 2>/dev/null || true)
    [[ -n $base ]] && break
  done
  if [[ -z $base || $base == "$(git rev-parse HEAD)" ]]; then
    # On main (CI's clone): what its last commit or merge brought in.
    base=$(git rev-parse -q --verify 'HEAD^1' || true)
  fi
fi
if [[ -z $base ]]; then
  echo "format: nothing to compare with"
  exit 0
fi
out=$(git clang-format --diff --extensions "$extensions" "$base" -- 2>&1) || {
  echo "$out"
  echo "format: git clang-format failed"
  exit 1
}
if [[ -z $out || $out == "no modified files to format" || $out == *"did not modify any files"* ]]; then
  echo "format: the lines changed since $(git rev-parse --short "$base") are as .clang-format lays them out"
  exit 0
fi
echo "$out"
echo "format: the lines above, changed since $(git rev-parse --short "$base"), differ from .clang-format"
echo "format: 'git clang-format $(git rev-parse --short "$base")' lays them out"
exit 1

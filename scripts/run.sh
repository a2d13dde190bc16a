#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program on the simulated rig.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

"$root/scripts/deps.sh"
BUILD_DIR="$build_dir" "$root/scripts/build.sh"

program="$build_dir/bin/Tessmate"
if [[ ! -x "$program" ]]; then
  echo "run: the main program is not part of this build yet; only the libraries and their tests are." >&2
  exit 1
fi
exec "$program" "$@"

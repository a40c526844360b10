#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application. Extra arguments go to pelmar.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" "$build"
exec "$build/apps/pelmar" "$@"

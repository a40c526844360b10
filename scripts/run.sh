#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application: in a window when there is a
# display, headless otherwise. Unless a back end already answers on 127.0.0.1:$PELMAR_BACKEND_PORT
# (default 8080), it starts the stand-in back end for the run and stops it when the application
# ends. Extra arguments go to pelmar.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" "$build"

# The application's data folder, as pelmar finds it (or as --data names it).
if [ -n "${XDG_DATA_HOME:-}" ]; then
  data="$XDG_DATA_HOME/pelmar"
elif [ -n "${HOME:-}" ]; then
  data="$HOME/.local/share/pelmar"
else
  data=/tmp/pelmar-data
fi
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  if [ "${args[i]}" = "--data" ]; then data="${args[i + 1]}"; fi
done

port="${PELMAR_BACKEND_PORT:-8080}"
mkdir -p "$data"
if [ "$port" != 8080 ] && [ ! -e "$data/settings.json" ]; then
  # The application looks for its back end on 127.0.0.1:8080 unless its settings say otherwise.
  (umask 077 && printf '{ "backendHost": "127.0.0.1:%s" }\n' "$port" >"$data/settings.json")
fi

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
if ! answers; then
  "$build/apps/pelmar-backend" --port "$port" --db "$data/backend/backend.db" 2>>"$data/pelmar-backend.log" &
  backend=$!
  trap 'kill "$backend" 2>/dev/null || true; wait "$backend" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    if answers; then break; fi
    sleep 0.1
  done
fi
"$build/apps/pelmar" --data "$data" "$@"

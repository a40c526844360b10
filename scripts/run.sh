#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application: in a window when there is a
# display, headless otherwise. Unless a back end already answers on 127.0.0.1:$PELMAR_BACKEND_PORT
# (default 8080), it starts the stand-in back end for the run, and unless a room-race server answers
# on 127.0.0.1:25005, the stand-in room-race server (with $PELMAR_ROOMRACE_BOTS simulated rowers in
# every room, default 2), unless a scenic-ride server answers on 127.0.0.1:25024, the stand-in
# scenic-ride server (with $PELMAR_SCENIC_BOTS simulated riders on the mountain road, default 2),
# and unless a partner-world server answers on 127.0.0.1:25012, the stand-in partner-world server
# (with $PELMAR_PARTNER_BOTS simulated users, default 3); it stops what it started when the
# application ends. Extra arguments go to pelmar.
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

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
started=()
stop_started() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_started EXIT
# Starts a stand-in in the background unless something answers on its port, and waits for it.
start_standin() {
  local port="$1"
  shift
  if answers "$port"; then return; fi
  "$@" &
  started+=("$!")
  for _ in $(seq 50); do
    if answers "$port"; then break; fi
    sleep 0.1
  done
}
start_standin "$port" "$build/apps/pelmar-backend" --port "$port" --db "$data/backend/backend.db" \
  2>>"$data/pelmar-backend.log"
start_standin 25005 "$build/apps/pelmar-roomrace" --bots "${PELMAR_ROOMRACE_BOTS:-2}" \
  2>>"$data/pelmar-roomrace.log"
start_standin 25023 "$build/apps/pelmar-cyclingroom" --bots "${PELMAR_CYCLING_BOTS:-3}" \
  --bot-speed "${PELMAR_CYCLING_BOT_SPEED:-20}" --rooms 6 \
  2>>"$data/pelmar-cyclingroom.log"
start_standin 25024 "$build/apps/pelmar-scenic" --bots "${PELMAR_SCENIC_BOTS:-2}" \
  2>>"$data/pelmar-scenic.log"
start_standin 25012 "$build/apps/pelmar-partner" --bots "${PELMAR_PARTNER_BOTS:-3}" \
  2>>"$data/pelmar-partner.log"
"$build/apps/pelmar" --data "$data" "$@"

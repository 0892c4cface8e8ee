#!/bin/sh
# Runs a command on the X display of $DISPLAY under a window manager: window
# frames, title bars and the manager's own placement, as a desktop has them.
# The manager is started first and the command only once it has started up;
# the manager is ended with the command.
#   with_window_manager.sh [--config-file RC | --i3 CONFIG] command [arguments...]
# By default openbox; RC: an openbox configuration to use instead of the
# system's. --i3: the tiling manager i3 with the configuration CONFIG, which
# must create the file named in $TAMREL_WM_READY once i3 has started
# (exec touch "$TAMREL_WM_READY").
set -u
config=
i3config=
if [ "${1:-}" = "--config-file" ]; then
  config=$2
  shift 2
elif [ "${1:-}" = "--i3" ]; then
  i3config=$2
  shift 2
fi
ready=$(mktemp -u "${TMPDIR:-/tmp}/tamrel-wm-XXXXXX")
if [ -n "$i3config" ]; then
  TAMREL_WM_READY=$ready i3 -c "$i3config" >/dev/null 2>&1 &
  name=i3
elif [ -n "$config" ]; then
  openbox --sm-disable --config-file "$config" --startup "touch $ready" >/dev/null 2>&1 &
  name=openbox
else
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  name=openbox
fi
wm=$!
tries=0
while [ ! -e "$ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "$name did not start" >&2
    kill "$wm" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
rm -f "$ready"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc

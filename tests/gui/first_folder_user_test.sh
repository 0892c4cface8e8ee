#!/usr/bin/env bash
# The first folder of the file dialogs as an ordinary user meets it. The
# program (this build's executable with its tables, help and manual) is put
# into a folder of its own and started by an ordinary user (not root:
# scripts/ordinary-user.sh) on an X server of that user's own, under openbox.
# With the X server's own keys (xdotool) the user chooses File > Save As on
# the new project and at once presses Enter in the save dialog, which
# proposes "New File".
#   first_folder_user_test.sh <folder of the built program> <with_window_manager.sh>
# Cases:
#   - the program in a folder the user cannot write, a home with a Documents
#     folder: "New File.tmr" is saved in Documents, and no message is shown;
#   - the same, a home without a Documents folder: saved in the home folder;
#   - the program in a folder the user owns: saved in the program's folder.
# The program runs as it is installed: no test mode of Qt's standard
# locations, a home folder of its own (settings, documents) for each case.
set -euo pipefail

if [ "${1:-}" = "--session" ]; then
  # On the user's X server: start the program, Save As, Enter. Prints the
  # caption that the main window ends with; fails where a message box
  # (titled "Tamrel DNV") comes up or the caption never names the file.
  prog=$2 expected=$3 log=$4
  "$prog" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
  visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
  main=""
  for _ in $(seq 1 300); do
    main=$(visible '^Tamrel DNV: New File$')
    [ -n "$main" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$main" ]; then
    echo "no main window \"Tamrel DNV: New File\"" >&2
    exit 1
  fi
  # File > Save As by its keys; where the menu was not yet open for the
  # second key, again.
  dialog=""
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key a
    for _ in $(seq 1 30); do
      dialog=$(visible '^Save As$')
      [ -n "$dialog" ] && break
      sleep 0.1
    done
    [ -n "$dialog" ] && break
    xdotool key Escape Escape
  done
  if [ -z "$dialog" ]; then
    echo "no save dialog after File > Save As" >&2
    exit 1
  fi
  # Once the dialog has the keyboard, the name field holds the proposal and
  # the focus: Enter saves it.
  for _ in $(seq 1 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$dialog" ] && break
    sleep 0.1
  done
  xdotool key Return
  caption=""
  for _ in $(seq 1 100); do
    if [ -n "$(visible '^Tamrel DNV$')" ]; then
      echo "a message box (\"Tamrel DNV\") came up after Enter" >&2
      cat "$log" >&2
      exit 1
    fi
    caption=$(xdotool getwindowname "$main" 2>/dev/null || true)
    [ "$caption" = "$expected" ] && break
    sleep 0.1
  done
  echo "$caption"
  [ "$caption" = "$expected" ]
  exit $?
fi

bin=$(cd "$1" && pwd)
wm=$2
here=$(cd "$(dirname "$0")" && pwd)
user=$("$here/../../scripts/ordinary-user.sh")
uid=$(id -u "$user")
gid=$(id -g "$user")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tamrel-first-folder-XXXXXX")
cleanup() {
  chmod -R u+w "$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"
# The user runs this script's session part and the manager's start from
# here, wherever the source tree stands and whoever may read it.
tools="$scratch/tools"
mkdir -p "$tools"
cp "$here/first_folder_user_test.sh" "$wm" "$tools/"
chmod 755 "$tools" "$tools"/*
wm="$tools/$(basename "$wm")"

# The program with what it reads at run time, in folder $1.
install_program() {
  mkdir -p "$1"
  cp -a "$bin/tamrel" "$bin"/*.dat "$bin/tamrel.chm" "$bin/Documentation" "$1/"
}

as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$uid" --regid="$gid" --clear-groups -- "$@"
  else
    "$@"
  fi
}

failed=0
# run_case <what> <program folder> <home> <expected folder of the saved file>
run_case() {
  local what=$1 program=$2 home=$3 folder=$4
  local run="$home.run"
  mkdir -p "$run"
  chown "$uid:$gid" "$home" "$run"
  chmod 700 "$home" "$run"
  local expected="$folder/New File.tmr"
  local log="$home/program.log"
  local out
  if out=$(as_user env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$run" \
    LANG=C.UTF-8 TMPDIR="$home" \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$wm" \
    "$tools/first_folder_user_test.sh" --session "$program/tamrel" \
    "Tamrel DNV: $expected" "$log" 2>&1) && [ -s "$expected" ]; then
    echo "PASS: $what: saved as $expected"
  else
    echo "FAIL: $what: expected the file $expected" >&2
    echo "$out" >&2
    echo "files the user has now:" >&2
    find "$home" "$program" -name '*.tmr' >&2 || true
    failed=$((failed + 1))
  fi
  if find "$program" -name '*.tmr' | grep -q . && [ "$folder" != "$program" ]; then
    echo "FAIL: $what: a file was saved in the program's folder" >&2
    failed=$((failed + 1))
  fi
}

# The program's folder belongs to root (or, run as an ordinary user
# already, has lost its write permission): the user cannot write it.
system="$scratch/system/lib/tamrel"
install_program "$system"
chmod -R a-w "$system"
chmod 555 "$scratch/system/lib" "$scratch/system"

home="$scratch/home-documents"
mkdir -p "$home/Documents"
chown "$uid:$gid" "$home/Documents"
run_case "program folder not writable, home with Documents" "$system" "$home" "$home/Documents"

home="$scratch/home-bare"
mkdir -p "$home"
run_case "program folder not writable, home without Documents" "$system" "$home" "$home"

# A build run from the user's own folder.
own="$scratch/own/tamrel"
install_program "$own"
chown -R "$uid:$gid" "$scratch/own"
home="$scratch/home-own"
mkdir -p "$home/Documents"
chown "$uid:$gid" "$home/Documents"
run_case "program folder of the user's own" "$own" "$home" "$own"

if [ "$failed" -ne 0 ]; then
  echo "$failed failed" >&2
  exit 1
fi
echo "3 passed, 0 failed"

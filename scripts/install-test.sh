#!/usr/bin/env bash
# Installs a build folder into a temporary prefix and starts what it
# installed, as on a user's machine: no installed program or library may
# lack a library (ldd); HalvServerProvider answers --help; Tessmate, on
# the rig its own server start uses, shows its start window until that lists
# the rig's sending devices; the stand-alone K-Relay until its device tree
# lists the rig's video processors; statushost until it listens. The
# programs say what their windows list in their logs (category
# tessmate.shell, the plug-in's k_relay.log), where support reads it too.
#   scripts/install-test.sh [build folder]   (default: build)
#   INSTALL_TEST_RIG   the rig: a name from the installed server's rigs/
#                      folder or a path (default: default); the programs get
#                      it as TESSMATE_RIG
#   INSTALL_TEST_WAIT  seconds a program has to show it (default: 90)
# Everything runs with a home, data, configuration and socket folder of its
# own and a server title of its own, so it meets no other running copy.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "${1:-$root/build}" && pwd)
rig=${INSTALL_TEST_RIG:-default}
wait_s=${INSTALL_TEST_WAIT:-90}

work=$(mktemp -d "${TMPDIR:-/tmp}/tessmate-install.XXXXXX")
prefix=$work/prefix
mkdir -p "$work/home" "$work/data" "$work/config"
mkdir -m 700 "$work/runtime"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen TESSMATE_SERVER_TITLE="tessmate-install-$$-$RANDOM" TESSMATE_RIG=$rig

# Every process running a program from the prefix, found by its executable:
# the programs started here and whatever they started (their servers).
installed_pids() {
  local exe pid
  for exe in /proc/[0-9]*/exe; do
    pid=${exe#/proc/}
    pid=${pid%/exe}
    [[ $(readlink "$exe" 2>/dev/null) == "$prefix"/* ]] && echo "$pid"
  done
  return 0
}
stop_installed() {
  local pids
  pids=$(installed_pids)
  [[ -z $pids ]] && return 0
  kill -TERM $pids 2>/dev/null || true
  for _ in $(seq 50); do
    pids=$(installed_pids)
    [[ -z $pids ]] && return 0
    sleep 0.1
  done
  kill -KILL $pids 2>/dev/null || true
}
cleanup() {
  stop_installed
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "install-test: FAIL: $*" >&2
  failed=1
}
pass() { echo "install-test: ok: $*"; }

# Waits until check succeeds or the program (pid) ends or the time is up.
wait_until() {
  local pid=$1 check=$2
  local deadline=$((SECONDS + wait_s))
  while ((SECONDS < deadline)); do
    "$check" && return 0
    kill -0 "$pid" 2>/dev/null || { "$check"; return; }
    sleep 0.25
  done
  return 1
}
show_log() {
  echo "---- the end of $1 ----" >&2
  tail -n 30 "$1" >&2 || true
  echo "----" >&2
}

echo "install-test: installing $build_dir into $prefix"
if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  show_log "$work/install.log"
  echo "install-test: FAIL: cmake --install" >&2
  exit 1
fi

# ---- libraries -------------------------------------------------------------------
elf_count=0
while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] || continue
  elf_count=$((elf_count + 1))
  missing=$(ldd "$file" 2>&1 | grep 'not found' || true)
  [[ -z $missing ]] || fail "${file#"$prefix"/} lacks a library:"$'\n'"$missing"
done < <(find "$prefix" -type f -print0)
((failed == 0)) && pass "ldd finds every library of the $elf_count installed programs and libraries"

# ---- the communication server and the rig ----------------------------------------------
server=$prefix/HalvServerProvider/HalvServerProvider
if "$server" --help >"$work/help.log" 2>&1 && grep -q -- '--rig' "$work/help.log"; then
  pass "HalvServerProvider --help"
else
  show_log "$work/help.log"
  fail "HalvServerProvider --help"
fi
rig_file=$rig
[[ $rig == */* || $rig == *.json ]] || rig_file=$prefix/HalvServerProvider/rigs/$rig.json
if ! "$server" --dump --rig "$rig_file" >"$work/rig.txt" 2>&1; then
  show_log "$work/rig.txt"
  echo "install-test: FAIL: the rig $rig_file cannot be read" >&2
  exit 1
fi
# The ports whose answering device is of a kind ("sender", "videoProcessor").
ports_of_kind() {
  awk -v kind="$1" '
    /^port "/ { split($0, part, "\""); port = part[2] }
    /^  device [0-9]+ / && index($0, "(" kind " ") && !/NOT ANSWERING/ && !(port in seen) { seen[port] = 1; print port }
  ' "$work/rig.txt"
}
mapfile -t senders < <(ports_of_kind sender)
mapfile -t processors < <(ports_of_kind videoProcessor)
echo "install-test: the rig $rig: sending devices on ${senders[*]:-(none)}; video processors on ${processors[*]:-(none)}"

# True when the last line of log holding marker names every port given.
last_line_lists() {
  local log=$1 marker=$2
  shift 2
  local line
  line=$(grep -a -- "$marker" "$log" | tail -n 1) || return 1
  for port in "$@"; do
    [[ $line == *"$port ("* ]] || return 1
  done
}

# ---- the main program ----------------------------------------------------------------
"$prefix/Tessmate" >"$work/tessmate.log" 2>&1 &
tessmate=$!
# The start window lists the video processors among the sending devices.
tessmate_lists() { last_line_lists "$work/tessmate.log" "start window lists" "${senders[@]}" "${processors[@]}"; }
listed=0
if wait_until "$tessmate" tessmate_lists; then
  listed=1
  pass "Tessmate: $(grep -a -- "start window lists" "$work/tessmate.log" | tail -n 1 | sed 's/.*start window/start window/')"
else
  show_log "$work/tessmate.log"
  fail "Tessmate's start window did not list the sending devices on ${senders[*]} ${processors[*]} within $wait_s s"
fi
# SIGTERM ends the program through its own quit, with exit code 0.
kill -TERM "$tessmate" 2>/dev/null || true
for _ in $(seq 100); do
  kill -0 "$tessmate" 2>/dev/null || break
  sleep 0.2
done
kill -KILL "$tessmate" 2>/dev/null || true
code=0
wait "$tessmate" || code=$?
if ((code != 0)); then
  ((listed == 0)) || show_log "$work/tessmate.log"
  fail "Tessmate ended with $code on SIGTERM"
fi
stop_installed

# ---- the plug-in on its own ----------------------------------------------------------------
"$prefix/K-Relay" >"$work/krelay.log" 2>&1 &
krelay=$!
krelay_lists() { last_line_lists "$work/krelay.log" "the device tree lists" "${processors[@]}"; }
if wait_until "$krelay" krelay_lists; then
  pass "K-Relay: $(grep -a -- "the device tree lists" "$work/krelay.log" | tail -n 1 | sed 's/.*the device tree/the device tree/;s/\] *$//')"
else
  show_log "$work/krelay.log"
  fail "K-Relay's device tree did not list the video processors on ${processors[*]} within $wait_s s"
fi
stop_installed

# ---- the monitor server ---------------------------------------------------------------
"$prefix/zizezizAderod/statushost" >"$work/statushost.log" 2>&1 &
statushost=$!
monitor_socket=$XDG_RUNTIME_DIR/vellCareSver2.0
statushost_listens() {
  [[ -S $monitor_socket ]] && python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])' "$monitor_socket" 2>/dev/null
}
if wait_until "$statushost" statushost_listens; then
  pass "statushost listens at its socket"
else
  show_log "$work/statushost.log"
  fail "statushost did not listen at $monitor_socket within $wait_s s"
fi
stop_installed

if ((failed)); then
  echo "install-test: FAILED" >&2
  exit 1
fi
echo "install-test: passed"

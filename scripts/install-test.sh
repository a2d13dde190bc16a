#!/usr/bin/env bash
# Installs a build folder into a temporary prefix and starts what it
# installed, as on a user's machine: no installed program or library may
# lack a library (ldd); HalvServerProvider answers --help; for each rig,
# chosen by TESSMATE_RIG, Tessmate shows its start window until that lists
# the rig's devices of the models it has capability files of, and the
# stand-alone K-Relay its device tree until that lists the rig's video
# processors it has descriptions of; an unknown rig name is reported and the
# default rig runs; statushost listens. The programs say what their windows
# list in their logs (category tessmate.shell, the plug-in's k_relay.log),
# where support reads it too. A crash of Tessmate (SIGSEGV) leaves its
# report in the user's state folder, and nothing in the installed tree
# changes (names, sizes, times, modes). Tessmate and K-Relay are started by
# their launchers in <prefix>/bin; the program folder is <prefix>/lib/tessmate.
#   scripts/install-test.sh [--package] [build folder]   (default: build)
#   --package          the Debian package instead (scripts/package.sh): its
#                      contents unpacked into a temporary root made read-only
#                      (the listing catches root's writes, which modes do not
#                      stop), and started from there; the desktop entries
#                      pass desktop-file-validate, the metainfo appstreamcli
#                      validate, the package lintian (no error, warning
#                      or hardening tag)
#   INSTALL_TEST_RIG   one rig: a name from the installed server's rigs/
#                      folder or a path (default: every delivered rig, and
#                      an unknown name)
#   INSTALL_TEST_WAIT  seconds a program has to show it (default: 90)
# Everything runs with a home, data, configuration, state and socket folder
# of its own and a server title of its own, so it meets no other running copy.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package=0
if [[ ${1:-} == --package ]]; then
  package=1
  shift
fi
build_dir=$(cd "${1:-$root/build}" && pwd)
only_rig=${INSTALL_TEST_RIG:-}
wait_s=${INSTALL_TEST_WAIT:-90}

work=$(mktemp -d "${TMPDIR:-/tmp}/tessmate-install.XXXXXX")
# The installed tree: the prefix, or the root the package is unpacked into.
tree=$work/prefix
prefix=$tree
if ((package)); then
  tree=$work/root
  prefix=$tree/usr
fi
programs=$prefix/lib/tessmate
mkdir -p "$work/home" "$work/data" "$work/config" "$work/state"
mkdir -m 700 "$work/runtime"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen TESSMATE_SERVER_TITLE="tessmate-install-$$-$RANDOM"

# Every process running a program from the tree, found by its executable:
# the programs started here and whatever they started (their servers).
installed_pids() {
  local exe pid
  for exe in /proc/[0-9]*/exe; do
    pid=${exe#/proc/}
    pid=${pid%/exe}
    [[ $(readlink "$exe" 2>/dev/null) == "$tree"/* ]] && echo "$pid"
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
  [[ -d $tree ]] && chmod -R u+w "$tree"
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

# Names, sizes, modification times and modes of everything in the tree.
tree_listing() { (cd "$tree" && find . -printf '%p %y %s %T@ %m %l\n' | LC_ALL=C sort); }

if ((package)); then
  if ! deb=$("$root/scripts/package.sh" "$build_dir" 2>"$work/package.log"); then
    show_log "$work/package.log"
    echo "install-test: FAIL: scripts/package.sh" >&2
    exit 1
  fi
  echo "install-test: unpacking $deb into $tree"
  mkdir -p "$tree"
  dpkg-deb -x "$deb" "$tree"
  chmod -R a-w "$tree"
else
  echo "install-test: installing $build_dir into $prefix"
  if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
    show_log "$work/install.log"
    echo "install-test: FAIL: cmake --install" >&2
    exit 1
  fi
fi
tree_listing >"$work/tree-before.txt"
for launcher in tessmate k-relay; do
  [[ -x $prefix/bin/$launcher ]] || fail "no launcher $prefix/bin/$launcher"
done

# ---- libraries -------------------------------------------------------------------
elf_count=0
while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] || continue
  elf_count=$((elf_count + 1))
  missing=$(ldd "$file" 2>&1 | grep 'not found' || true)
  [[ -z $missing ]] || fail "${file#"$tree"/} lacks a library:"$'\n'"$missing"
done < <(find "$tree" -type f -print0)
((failed == 0)) && pass "ldd finds every library of the $elf_count installed programs and libraries"

# ---- the communication server and the rig ----------------------------------------------
server=$programs/HalvServerProvider/HalvServerProvider
if "$server" --help >"$work/help.log" 2>&1 && grep -q -- '--rig' "$work/help.log"; then
  pass "HalvServerProvider --help"
else
  show_log "$work/help.log"
  fail "HalvServerProvider --help"
fi
# The model ids (decimal) of the capability files of a folder.
model_ids() { sed -n 's:.*<ModelID>\([0-9]*\)</ModelID>.*:\1:p' "$1"/*.xml | sort -u; }
mapfile -t main_models < <(model_ids "$programs/Devices")
mapfile -t plugin_models < <(model_ids "$programs/KRelayRC/Devices")
known() {
  local id=$1
  shift
  local m
  for m in "$@"; do [[ $m == "$id" ]] && return 0; done
  return 1
}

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

# One rig: what the programs list when TESSMATE_RIG names it. An unknown
# name (expect) runs the default rig, and the programs say so.
check_rig() {
  local rig=$1 expect=${2:-$1}
  local rig_file=$expect
  [[ $expect == */* || $expect == *.json ]] || rig_file=$programs/HalvServerProvider/rigs/$expect.json
  local logs=$work/rig-${rig//\//_}
  mkdir -p "$logs"
  if ! "$server" --dump --rig "$rig_file" >"$logs/rig.txt" 2>&1; then
    show_log "$logs/rig.txt"
    fail "the rig $rig_file cannot be read"
    return
  fi
  # Each port's first answering device: its kind and model.
  local line port="" kind id
  local -A seen=()
  main_ports=()
  plugin_ports=()
  while IFS= read -r line; do
    [[ $line =~ ^port\ \"([^\"]*)\" ]] && port=${BASH_REMATCH[1]}
    [[ $line =~ ^\ \ device\ [0-9]+\ .*\(([A-Za-z]+)\ 0x([0-9a-fA-F]+), && $line != *"NOT ANSWERING"* ]] || continue
    [[ -n ${seen[$port]:-} ]] && continue
    seen[$port]=1
    kind=${BASH_REMATCH[1]}
    id=$((16#${BASH_REMATCH[2]}))
    known "$id" "${main_models[@]}" && main_ports+=("$port")
    [[ $kind == videoProcessor ]] && known "$id" "${plugin_models[@]}" && plugin_ports+=("$port")
  done <"$logs/rig.txt"
  echo "install-test: the rig $rig: Tessmate should list ${main_ports[*]:-(none)}; K-Relay ${plugin_ports[*]:-(none)}"

  # ---- the main program ----
  TESSMATE_RIG=$rig "$prefix/bin/tessmate" >"$logs/tessmate.log" 2>&1 &
  local tessmate=$!
  tessmate_lists() { last_line_lists "$logs/tessmate.log" "start window lists" "${main_ports[@]}"; }
  local listed=0
  if wait_until "$tessmate" tessmate_lists; then
    listed=1
    pass "Tessmate on $rig: $(grep -a -- "start window lists" "$logs/tessmate.log" | tail -n 1 | sed 's/.*start window/start window/')"
  else
    show_log "$logs/tessmate.log"
    fail "Tessmate's start window on $rig did not list ${main_ports[*]} within $wait_s s"
  fi
  # SIGTERM ends the program through its own quit, with exit code 0.
  kill -TERM "$tessmate" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$tessmate" 2>/dev/null || break
    sleep 0.2
  done
  kill -KILL "$tessmate" 2>/dev/null || true
  local code=0
  wait "$tessmate" || code=$?
  if ((code != 0)); then
    ((listed == 0)) || show_log "$logs/tessmate.log"
    fail "Tessmate ended with $code on SIGTERM"
  fi
  stop_installed

  # ---- the plug-in on its own ----
  TESSMATE_RIG=$rig "$prefix/bin/k-relay" >"$logs/krelay.log" 2>&1 &
  local krelay=$!
  krelay_lists() { last_line_lists "$logs/krelay.log" "the device tree lists" "${plugin_ports[@]}"; }
  if wait_until "$krelay" krelay_lists; then
    pass "K-Relay on $rig: $(grep -a -- "the device tree lists" "$logs/krelay.log" | tail -n 1 | sed 's/.*the device tree/the device tree/;s/\] *$//')"
  else
    show_log "$logs/krelay.log"
    fail "K-Relay's device tree on $rig did not list ${plugin_ports[*]} within $wait_s s"
  fi
  stop_installed

  if [[ $rig != "$expect" ]]; then
    local program
    for program in tessmate krelay; do
      grep -aq -- "TESSMATE_RIG: there is no rig named \"$rig\"" "$logs/$program.log" \
        && pass "$program on $rig: the unknown name is reported" \
        || fail "$program on $rig: no message about the unknown rig name"
    done
  fi
}

if [[ -n $only_rig ]]; then
  check_rig "$only_rig"
else
  for file in "$programs"/HalvServerProvider/rigs/*.json; do
    check_rig "$(basename "$file" .json)"
  done
  check_rig no-such-rig default
fi

# ---- the monitor server ---------------------------------------------------------------
"$programs/zizezizAderod/statushost" >"$work/statushost.log" 2>&1 &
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

# ---- a crash ----------------------------------------------------------------------------
# The crash hook writes the report into the user's state folder and runs the
# reporter from the program folder, whose window (offscreen here) it waits
# for; closing that ends the crashed program by its signal.
crash_logs=$work/crash
mkdir -p "$crash_logs"
reports=$XDG_STATE_HOME/tessmate/crash
"$prefix/bin/tessmate" >"$crash_logs/tessmate.log" 2>&1 &
tessmate=$!
shown() { grep -aq "start window shown" "$crash_logs/tessmate.log"; }
reporter_pid=
reporter_runs() {
  local pid
  for pid in $(installed_pids); do
    [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$programs/faultreporter" ]] && { reporter_pid=$pid; return 0; }
  done
  return 1
}
if ! wait_until "$tessmate" shown; then
  show_log "$crash_logs/tessmate.log"
  fail "Tessmate did not show its start window within $wait_s s (before the crash)"
else
  mode=$(stat -c %a "$reports" 2>/dev/null || echo none)
  [[ $mode == 700 ]] && pass "Tessmate made its crash report folder (mode 700) in the state folder" \
    || fail "the crash report folder $reports: mode $mode, not 700"
  kill -SEGV "$tessmate"
  if wait_until "$tessmate" reporter_runs; then
    report=$(tr '\0' '\n' <"/proc/$reporter_pid/cmdline" | sed -n 2p)
    kill -TERM "$reporter_pid"
  else
    report=
    fail "no crash reporter ran from $programs within $wait_s s of the crash"
  fi
  code=0
  for _ in $(seq 100); do
    kill -0 "$tessmate" 2>/dev/null || break
    sleep 0.2
  done
  kill -KILL "$tessmate" 2>/dev/null || true
  { wait "$tessmate"; } 2>/dev/null || code=$?
  ((code == 128 + 11)) && pass "Tessmate died by SIGSEGV after its report" || fail "Tessmate ended with $code after SIGSEGV, not $((128 + 11))"
  if [[ -n $report && $report == "$reports"/*.dmp && -f $report ]] && grep -q '^signal: 11 SIGSEGV' "$report"; then
    pass "the crash report is ${report#"$work"/}: $(grep -c . "$report") lines"
  else
    ls -la "$reports" >&2 || true
    fail "no report of the SIGSEGV in $reports (the reporter was given '${report}')"
  fi
fi
stop_installed

# ---- nothing written into the tree ------------------------------------------------------------
tree_listing >"$work/tree-after.txt"
if diff "$work/tree-before.txt" "$work/tree-after.txt" >"$work/tree-diff.txt"; then
  pass "nothing in the installed tree changed ($(wc -l <"$work/tree-before.txt") entries)"
else
  fail "the programs changed the installed tree:"$'\n'"$(head -n 40 "$work/tree-diff.txt")"
fi

if ((package)); then
  # ---- the desktop entries and the package itself --------------------------------------------
  for entry in "$prefix"/share/applications/*.desktop; do
    if out=$(desktop-file-validate "$entry" 2>&1) && [[ -z $out ]]; then
      pass "desktop-file-validate ${entry##*/}"
    else
      fail "desktop-file-validate ${entry##*/}:"$'\n'"$out"
    fi
  done
  metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
  if [[ ! -f ${metainfo[0]} ]]; then
    fail "the package holds no metainfo in share/metainfo"
  elif out=$(appstreamcli validate --no-net "${metainfo[@]}" 2>&1); then
    pass "appstreamcli validate ${metainfo[*]##*/}"
  else
    fail "appstreamcli validate:"$'\n'"$out"
  fi
  # Errors and warnings fail, and so do the hardening tags lintian only
  # tells of (-I).
  lintian_code=0
  lintian -I --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_code=$?
  grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/install-test: lintian: /' || true
  if grep -Eq '^(E|W): |^I: [^ ]+ hardening-' "$work/lintian.log" || ((lintian_code != 0)); then
    fail "lintian reports errors, warnings or hardening tags on ${deb##*/} (exit $lintian_code)"
  else
    pass "lintian: no error, warning or hardening tag on ${deb##*/}"
  fi
fi

if ((failed)); then
  echo "install-test: FAILED" >&2
  exit 1
fi
echo "install-test: passed"

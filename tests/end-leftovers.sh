#!/bin/sh
# Ends the processes a test left running (tests/run-private.sh marks every
# process of a test with TESSMATE_TEST_RUN=<wrapper pid>:<runtime folder>):
#   end-leftovers.sh --run <mark>       those of one test, once it has ended
#   end-leftovers.sh --build <folder>   those of the build folder's tests
#                                       whose wrapper is gone (killed at a
#                                       time-out, say)
# SIGTERM first, SIGKILL to what is still there after three seconds; then
# the runtime folders of gone wrappers are removed. Prints what it ended.
case $1 in
  --run) pids=$(grep -lzxF "TESSMATE_TEST_RUN=$2" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3) ;;
  --build)
    pids= folders=
    for pid in $(grep -lzxF "TESSMATE_TEST_BUILD=$2" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
      mark=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | sed -n 's/^TESSMATE_TEST_RUN=//p')
      wrapper=${mark%%:*}
      [ -n "$mark" ] || continue
      # A wrapper still running ends its own test's processes.
      if [ -n "$wrapper" ] && grep -qzF run-private.sh "/proc/$wrapper/cmdline" 2>/dev/null; then
        continue
      fi
      pids="$pids $pid"
      folders="$folders ${mark#*:}"
    done
    ;;
  *)
    echo "usage: end-leftovers.sh --run <mark> | --build <folder>" >&2
    exit 2
    ;;
esac
remove_folders() {
  for folder in $folders; do
    case $folder in /tmp/tessmate-run.*) rm -rf "$folder" ;; esac
  done
}
pids=$(echo $pids)
[ -n "$pids" ] || exit 0
for pid in $pids; do
  # One that is ending already has no command line left.
  what=$(cat "/proc/$pid/cmdline" 2>/dev/null | tr '\0' ' ')
  [ -z "$what" ] || echo "end-leftovers: ending $pid: $what"
done
kill -TERM $pids 2>/dev/null
tries=30
while [ "$tries" -gt 0 ]; do
  alive=
  for pid in $pids; do
    # The state follows the program's name, which may hold spaces.
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)
    [ -n "$state" ] && [ "$state" != Z ] && alive="$alive $pid"
  done
  [ -n "$alive" ] || { remove_folders; exit 0; }
  sleep 0.1
  tries=$((tries - 1))
done
kill -KILL $alive 2>/dev/null
remove_folders
exit 0

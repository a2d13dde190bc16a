#!/bin/sh
# Runs one test program with a runtime folder (XDG_RUNTIME_DIR) of its own.
# The programs keep their configuration (the monitor server's command file
# among it), their sockets and their single-instance locks there, and treat a
# process of the same runtime folder as a sibling; test programs running side
# by side must not meet through it. Short, under /tmp: a local socket's
# address holds at most 107 bytes.
# Every process the test starts inherits TESSMATE_TEST_RUN, also a server
# started detached: whatever is left of them when the test program ends, as
# after a failure or a crash, is ended here (tests/end-leftovers.sh; the
# test "end_leftovers" ends those of a wrapper that was killed itself).
# mktemp -d makes it with mode 0700.
run=$(mktemp -d /tmp/tessmate-run.XXXXXX) || exit 1
mark="$$:$run"
TESSMATE_TEST_RUN=$mark XDG_RUNTIME_DIR=$run "$@"
status=$?
"$(dirname "$0")/end-leftovers.sh" --run "$mark"
rm -rf "$run"
# A program killed by a signal dies of the same signal here, so that ctest
# still reports the crash as one.
if [ "$status" -gt 128 ]; then
  kill -s "$((status - 128))" $$
fi
exit "$status"

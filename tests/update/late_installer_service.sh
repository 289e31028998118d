#!/bin/sh
# Stands in for the installer service beside the release check test, for the
# cases the real one never shows: a service that becomes ready only after
# the desktop gave up on it, and one whose ready marker is empty.
# Arguments as the real service's: --apply <desktop pid> <job file> <installation>.
job=$3
wait_for() {
  tries=0
  while [ "$tries" -lt 600 ]; do
    for marker in "$@"; do
      [ -e "$job.$marker" ] && return 0
    done
    sleep 0.05
    tries=$((tries + 1))
  done
  return 1
}
case "$QRX_TEST_SERVICE_MODE" in
  late)
    wait_for cancel && : > "$job.ready"
    ;;
  empty-ready)
    : > "$job.ready"
    wait_for exit cancel && rm -f "$job" "$job.ready" "$job.exit" "$job.cancel"
    ;;
esac
exit 0

#!/usr/bin/env bash
# The set-up's apt-get waits while another process holds dpkg's frontend lock, even one
# that apt cannot name (an open file description lock, as apt reports a holder in another
# container), and then goes on. Needs root, as the set-up does.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root"; exit 77; }
source "$(dirname "$0")/../../scripts/setup.sh"
WORK=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT

HOLD_SECONDS=8
# the lock taken by waiting for it, should another package manager hold it now, for at most
# TAKE_SECONDS
TAKE_SECONDS=300
python3 - /var/lib/dpkg/lock-frontend "$HOLD_SECONDS" "$TAKE_SECONDS" >"$WORK/held" <<'PYTHON' &
import fcntl, os, signal, struct, sys, time
lock = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
signal.alarm(int(sys.argv[3]))
fcntl.fcntl(lock, fcntl.F_OFD_SETLKW, struct.pack("hhqqi", fcntl.F_WRLCK, 0, 0, 0, 0))
signal.alarm(0)
print("held", flush=True)
time.sleep(float(sys.argv[2]))
PYTHON
holder=$!
until [ -s "$WORK/held" ]; do
    kill -0 "$holder" 2>/dev/null ||
        { echo "FAIL: could not take the package lock within $TAKE_SECONDS s: another package manager kept it"; exit 1; }
    sleep 0.1
done

started=$SECONDS
travolk_apt_get install -y -qq --no-download coreutils >"$WORK/said"
[ $((SECONDS - started)) -ge $((HOLD_SECONDS - 2)) ] || { echo "FAIL: apt did not wait for the lock"; exit 1; }
grep -q "^Waiting up to 10 minutes for another package manager to finish: the package lock is held" "$WORK/said" ||
    { echo "FAIL: said $(cat "$WORK/said")"; exit 1; }
echo "PASS"

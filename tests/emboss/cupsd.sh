#!/usr/bin/env bash
# Starts a cupsd of its own in a fresh folder, runs the CUPS embossing tests
# of TEST_BINARY against it (they add their own raw queues with lpadmin, whose
# device is a raw-port listener of the test's), and stops it again. Skips
# (exit 77) where no cupsd can run here.
# Usage: cupsd.sh TEST_BINARY
set -euo pipefail
binary=$1
cupsd=$(command -v cupsd || true)
[ -x /usr/sbin/cupsd ] && cupsd=/usr/sbin/cupsd
lpadmin=$(command -v lpadmin || true)
[ -x /usr/sbin/lpadmin ] && lpadmin=/usr/sbin/lpadmin
if [ -z "$cupsd" ] || [ -z "$lpadmin" ]; then
  echo "cupsd or lpadmin not installed: CUPS tests skipped"
  exit 77
fi

root=$(mktemp -d /tmp/morisora-cupsd.XXXXXX)
pid=
stop() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap stop EXIT

mkdir -p "$root"/{spool,tmp,state,cache,log,ppd}
chmod 0755 "$root"
chmod 0777 "$root/tmp"
socket=$root/cups.sock
cat >"$root/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/tmp
StateDir $root/state
CacheDir $root/cache
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
CONF
# As root, cupsd runs its jobs as an unprivileged user; as anyone else, as that user.
if [ "$(id -u)" -eq 0 ] && id lp >/dev/null 2>&1; then
  printf 'User lp\nGroup lp\nSystemGroup root\n' >>"$root/cups-files.conf"
fi

"$cupsd" -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$root/log/stdout" 2>&1 &
pid=$!
export CUPS_SERVER=$socket
for _ in $(seq 1 100); do
  [ -S "$socket" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "cupsd did not start here: CUPS tests skipped"
    cat "$root/log/stdout" "$root/log/error_log" 2>/dev/null || true
    exit 77
  fi
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  echo "cupsd did not open its socket: CUPS tests skipped"
  exit 77
fi

export MORISORA_TEST_LPADMIN=$lpadmin
status=0
"$binary" --gtest_filter='Cups.*' || status=$?
if [ $status -ne 0 ]; then
  cat "$root/log/error_log" 2>/dev/null || true
fi
exit $status

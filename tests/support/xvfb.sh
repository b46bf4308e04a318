# Sourced by the test scripts: starts an X server of their own on a free
# display and exports DISPLAY once it answers. Needs $work (a scratch folder)
# and the array pids (what cleanup stops). Two servers started at once can
# pick the same number and one of them then gives up, so a server that does
# not answer is replaced, a few times over.
start_xvfb() {
  local try
  for try in 1 2 3 4 5; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
    local server=$!
    pids+=("$server")
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$work/display" 2>/dev/null)
    for _ in $(seq 50); do
      kill -0 "$server" 2>/dev/null || break
      if xdotool getdisplaygeometry >/dev/null 2>&1; then return 0; fi
      sleep 0.1
    done
    kill "$server" 2>/dev/null
  done
  echo "FAIL: no X server would start"
  return 1
}

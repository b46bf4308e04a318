#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack, unpacked with
# dpkg -x into a fresh root, and its programs run from there. The GUI part
# starts its own X server and runs the program as a user who cannot write
# the program's folder, so the scratch file must go to the cache folder.
# Usage: package_test.sh BUILD-DIR SOURCE-DIR VERSION
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
app_id=org.morisora.Morisora

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

work=$(mktemp -d /tmp/morisora-package.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- The package and its control fields.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(ls "$work"/pkg/*.deb)
pass "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libicu qt6-qpa-plugins libmecab2 \
  open-jtalk-mecab-naist-jdic libcups2 fonts-ipafont-gothic; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
pass "Depends: $depends"

# Only the two programs are installed as commands; nothing outside /usr.
bins=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/bin/.' | sort | tr '\n' ' ')
[ "$bins" = "./usr/bin/morisora ./usr/bin/morisora-convert " ] || fail "commands in the package: $bins"
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -E '^\./$|^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root=$work/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
usr=$root/usr

# --- The data where the program finds it, and the desktop files valid.
for set in $(cd "$build/src" && ls -d ten*); do
  want=$(ls "$build/src/$set" | grep -c '\.bmp$')
  got=$(ls "$usr/share/morisora/$set" 2>/dev/null | grep -c '\.bmp$')
  [ "$want" -gt 0 ] && [ "$got" = "$want" ] || fail "$set: $got cell pictures installed, $want built"
done
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "AppStream metadata"; }
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "icon $size: ${dims:-missing}"
done
manpage=$usr/share/man/man1/morisora-convert.1.gz
if [ -f "$manpage" ]; then
  if command -v man >/dev/null; then
    warnings=$(man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page: $warnings"
  fi
else
  fail "no manual page"
fi
pass "data, desktop entry, metadata, icons, manual page"

# --- The installed converter converts the sample as the built one does.
export LC_ALL=C.UTF-8
convert=$usr/bin/morisora-convert
[ "$("$convert" --version)" = "morisora-convert $version" ] || fail "converter --version"
"$convert" --help | grep -q '^Usage: morisora-convert' || fail "converter --help"
# Every option the converter names in its help is in its manual page.
for option in $("$convert" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  zcat "$manpage" | grep -qF -- "\\-\\-${option#--}" || fail "the manual page lacks $option"
done
(cd "$work" && "$convert" --encoding utf-8 "$source/samples/sample.txt" >"$work/installed.txt") ||
  fail "installed converter exit status"
"$build/src/morisora-convert" --encoding utf-8 "$source/samples/sample.txt" >"$work/built.txt"
[ -s "$work/installed.txt" ] && cmp -s "$work/installed.txt" "$work/built.txt" ||
  fail "installed converter output differs from the built one"
[ "$(printf '\x82\xbd\x81\x60' | "$convert")" = "た波波" ] || fail "converter on code page 932 input"
[ ! -e "$work/morisora.dat" ] || fail "the converter left a scratch file"
pass "installed converter: $(head -1 "$work/installed.txt")"

# --- The application answers --version and --help without a display.
app=$usr/bin/morisora
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --version 2>&1)
[ "$out" = "morisora $version" ] || fail "application --version: $out"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --help 2>&1 | grep -q '^Usage: morisora' ||
  fail "application --help"

# --- F5 in the installed application, run by a user who cannot write /usr/bin.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: the GUI run needs Xvfb and xdotool"
else
  cache=$work/cache
  mkdir -p "$cache"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$cache"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  else
    chmod a-w "$usr/bin"
  fi
  . "$(dirname "$0")/../support/xvfb.sh"
  start_xvfb || exit 1
  env HOME="$work" XDG_CACHE_HOME="$cache" XDG_CONFIG_HOME="$cache/config" \
    XDG_RUNTIME_DIR="$cache" QT_QPA_PLATFORM=xcb "${as_user[@]}" "$app" >"$work/app.log" 2>&1 &
  pids+=($!)
  title='もりそら For Windows'
  frame=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1)
  if [ -z "$frame" ]; then
    cat "$work/app.log"
    fail "the installed application showed no window"
  else
    sleep 0.5
    xdotool windowfocus --sync "$frame" type --delay 20 'abc'
    xdotool key F5
    for _ in $(seq 100); do [ -s "$cache/morisora/morisora.dat" ] && break; sleep 0.1; done
    [ -s "$cache/morisora/morisora.dat" ] || fail "no scratch file in the cache folder"
    [ ! -e "$usr/bin/morisora.dat" ] || fail "a scratch file in the program's folder"
    sleep 1
    # A missing cell picture would have opened a message box of the same title.
    windows=$(xdotool search --onlyvisible --name "$title" | wc -l)
    [ "$windows" = 1 ] || fail "$windows windows named $title after F5 (a message box?)"
    pass "F5 from the installed layout: scratch file in the cache folder, the page drawn"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "package test passed"

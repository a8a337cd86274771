#!/usr/bin/env bash
# Runs one test program in an X server of its own: a fresh Xvfb (the server picks a free display
# number), the openbox window manager (focus, stacking and popups as on a desktop) and Qt's xcb
# platform. Both servers end with the test, whose exit status this script returns. Listing the
# tests (--gtest_list_tests, as CTest's discovery does) needs no display and runs directly.
#
# PHRASEBOOK_TEST_SCREEN sets the screen's size and depth (default 1280x1024x24).
set -u

for arg in "$@"; do
    if [ "$arg" = "--gtest_list_tests" ]; then
        exec "$@"
    fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/phrasebook-x.XXXXXX")"
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 "${PHRASEBOOK_TEST_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "with-x-server: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "with-x-server: Xvfb gave no display number within 10 seconds" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# The window manager announces itself on the root window once it manages windows; the test's
# first window must not appear before, or it would open unmanaged. Its configuration is empty,
# so every setting is openbox's default; a file that is not valid XML would make it open a
# window of its own telling of the parse error, beside the test's windows.
printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$work/openbox.xml"
openbox --sm-disable --config-file "$work/openbox.xml" >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "with-x-server: the window manager did not start:" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer: libxkbcommon-x11 copies the X server's atom names with strndup from
# buffers that end without a NUL; that is correct, but the sanitizer's strndup check with strict
# string checks reads on to a NUL and reports it. The check is left out for the X-server tests.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi
"$@" &
test_pid=$!
wait "$test_pid"

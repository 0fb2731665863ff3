#!/usr/bin/env bash
# Window monkey test, not part of the test suite: builds the editor with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-monkey/, starts it
# on an X server of its own with a copy of a sample crossword and sends random
# clicks, drags, keys and accelerators for SECONDS. Any dialog is answered with
# Escape, or with its close box when it has no cancel button. The editor may close itself (Escape and Ctrl-W close the window); it
# is then started again. Fails when the editor ever ends other than by its own
# close, stops answering, or a sanitizer reports anything.
#   scripts/monkey.sh SECONDS [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:?"usage: scripts/monkey.sh SECONDS [SEED]"}
seed=${2:-1}
build=build-monkey
if [ -z "${MONKEY_NO_BUILD:-}" ]; then
    scripts/setup.sh --monkey "$build" -DCMAKE_BUILD_TYPE=Debug -DVEK2_WERROR=ON \
        -DVEK2_SANITIZE=ON -DVEK2_BUILD_GUI=ON -DVEK2_BUILD_TESTS=OFF -DVEK2_BUILD_BENCH=OFF
fi

if [ -z "${DISPLAY_OF_MONKEY:-}" ]; then
    # Again on a display of its own, where nothing else takes keys or focus.
    export DISPLAY_OF_MONKEY=1
    exec tests/support/own-display.sh "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
logs=$root/$build/monkey
rm -rf "$logs"
mkdir -p "$logs"
# The editor keeps its settings and recent files in its home.
export HOME=$work
export ASAN_OPTIONS=detect_leaks=1:log_path=$logs/asan
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:log_path=$logs/ubsan
RANDOM=$seed

sample=$root/tests/data/puzzles/gnonograms-gnome.vek
[ -f "$sample" ] || sample=$(ls "$root"/tests/data/puzzles/*.vek | head -n 1)

pid="" main="" starts=0 actions=0 failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# xdotool, which waits for the X server: a server held by the editor is a hang.
xdo() {
    local status=0
    timeout 30 xdotool "$@" || status=$?
    if [ $status -eq 124 ]; then
        fail "xdotool $1 waited 30 s after $actions actions"
        import -window root "$logs/hung.png" || true
    fi
    return 0
}

start() {
    cp "$sample" "$work/sample.vek"
    (cd "$work" && exec "$root/$build/vek2" sample.vek >>"$logs/editor.out" 2>&1) &
    pid=$!
    starts=$((starts + 1))
    main=""
    for _ in $(seq 300); do
        main=$(xdotool search --onlyvisible --pid "$pid" --name "sample" 2>/dev/null | head -n 1) || true
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || fail "the editor showed no window (start $starts)"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    left=$X top=$Y width=$WIDTH height=$HEIGHT
}

# Ends the monkey's editor: fine when it closed itself with status 0.
ended() {
    local status=0
    wait "$pid" || status=$?
    [ $status -eq 0 ] || fail "the editor ended with status $status after $actions actions"
}

pick() { # one of the arguments at random
    local choices=("$@")
    echo "${choices[RANDOM % ${#choices[@]}]}"
}

point() { # a random point inside the main window
    echo "$((left + RANDOM % width)) $((top + RANDOM % height))"
}

modifiers() { # Shift or Ctrl held during a click now and then
    case $((RANDOM % 6)) in
    0) echo shift ;;
    1) echo ctrl ;;
    *) echo "" ;;
    esac
}

keys=(Left Right Up Down plus minus equal Return KP_Enter KP_Add KP_Subtract KP_0 KP_Insert
      Insert 0 1 2 3 4 5 6 7 8 9 ctrl+z ctrl+y ctrl+n ctrl+o ctrl+s ctrl+shift+s F1 ctrl+minus
      ctrl+0 ctrl+equal alt+f alt+Down space Tab Escape ctrl+w)

act() {
    local held
    held=$(modifiers)
    case $((RANDOM % 10)) in
    0 | 1 | 2) # a click, mostly with the left button
        local x y
        read -r x y <<<"$(point)"
        [ -n "$held" ] && xdo keydown "$held"
        xdo mousemove "$x" "$y" click "$(pick 1 1 1 3 2)"
        [ -n "$held" ] && xdo keyup "$held"
        ;;
    3 | 4 | 5) # a drag
        local x y x2 y2
        read -r x y <<<"$(point)"
        read -r x2 y2 <<<"$(point)"
        local button
        button=$(pick 1 1 3)
        [ -n "$held" ] && xdo keydown "$held"
        xdo mousemove "$x" "$y" mousedown "$button" mousemove "$(((x + x2) / 2))" \
            "$(((y + y2) / 2))" mousemove "$x2" "$y2" mouseup "$button"
        [ -n "$held" ] && xdo keyup "$held"
        ;;
    6) # the menu bar and the tool bar, where the commands are
        xdo mousemove "$((left + RANDOM % 600))" "$((top + RANDOM % 60))" click 1
        ;;
    *) # a key or an accelerator
        xdo key --clearmodifiers "$(pick "${keys[@]}")"
        ;;
    esac
    actions=$((actions + 1))
}

answer_dialogs() {
    local tries=0 window
    while [ "$(dialogs)" -gt 0 ]; do
        if [ $tries -lt 10 ]; then
            xdo key Escape
        else
            # A dialog without a cancel button ignores Escape, as the toolkit
            # has it; its close box (which the absent window manager would
            # draw) ends it.
            for window in $(dialog_windows); do
                close_box "$window"
            done
        fi
        sleep 0.05
        tries=$((tries + 1))
        if [ $tries -gt 200 ]; then
            fail "a window of the editor did not go with Escape after $actions actions"
            for window in $(dialog_windows); do
                echo "  window $window: $(xdotool getwindowname "$window")," \
                    "$(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')" >&2
            done
            import -window root "$logs/stuck.png" || true
            return 1
        fi
        kill -0 "$pid" 2>/dev/null || return 0
    done
}

# Asks a window to close, as a window manager's close box does.
close_box() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32)
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PYTHON
}

# Visible windows of the editor other than the main window that lie on the
# screen: dialogs and message boxes (GTK's helper windows sit off the screen).
dialog_windows() {
    local window
    for window in $(timeout 30 xdotool search --onlyvisible --pid "$pid" --name "." 2>/dev/null); do
        [ "$window" = "$main" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || continue
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && echo "$window"
    done
    return 0
}
dialogs() { dialog_windows | wc -l; }

# The editor answers when F1 brings up its about box within half a minute
# (which Escape then closes).
responsive() {
    xdo key --clearmodifiers F1
    for _ in $(seq 300); do
        [ "$(dialogs)" -gt 0 ] && return 0
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    import -window root "$logs/unanswered.png" || true
    return 1
}

end=$((SECONDS + seconds))
start
while [ $SECONDS -lt $end ] && [ $failures -eq 0 ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        ended
        start
        continue
    fi
    answer_dialogs || break
    act
    if ((actions % 200 == 0)); then
        responsive || fail "no answer to F1 after $actions actions"
        echo "$actions actions, $starts starts"
    fi
done
if kill -0 "$pid" 2>/dev/null; then
    import -window root "$logs/last.png" || true
    kill "$pid"
    timeout 30 tail --pid="$pid" -f /dev/null || kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
else
    ended
fi

reports=$(ls "$logs" | grep -E "^(asan|ubsan)" || true)
[ -z "$reports" ] || fail "sanitizer reports: $reports (in $logs)"
grep -q "runtime error" "$logs/editor.out" && fail "runtime errors in $logs/editor.out"
echo "$actions actions in $seconds s, the editor started $starts times, $failures failures"
[ $failures -eq 0 ]

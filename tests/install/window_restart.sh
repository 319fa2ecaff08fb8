#!/bin/sh
# The installed window, started from a prefix it may not write with a fresh home, saves a
# design through its own menu and browser, closes with the remember flag on, and shows
# the design again at the next start, where it opens the PDF stamping. It runs under a
# private Xvfb display, driven by xdotool as a user would drive it.
. "$(dirname "$0")/common.sh"
need Xvfb xdotool
install_staged
fresh_home
data="$XDG_DATA_HOME/Orvan"
config="$XDG_CONFIG_HOME/Orvan"
# The remember flag, as the options dialog writes it.
mkdir -p "$config"
printf '[Init]\nInit=1\n' >"$config/orvan.ini"

# Xvfb picks a free display itself and names it on fd 3: no race with other X servers
# started at the same moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "Xvfb did not start"
    sleep 0.1
done
display=$(cat "$work/display")
app=
stop() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
tries=0
until xdotool getmouselocation >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "Xvfb did not start"
    sleep 0.1
done

# wait_window REGEX: the visible window whose caption matches, once it is there.
wait_window() {
    w=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
    [ -n "$w" ] || fail "no window named $1"
    # Without a window manager the keyboard follows the pointer: keep it over the window.
    xdotool mousemove --window "$w" 20 60
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    echo "$w"
}

start() {
    (cd "$root/usr/bin" && exec ./orvan >"$work/orvan.log" 2>&1) &
    app=$!
}

# Ends the window through its menu (File > Exit) and waits for the process to go.
quit() {
    xdotool key --delay 200 alt+f x
    tries=0
    while kill -0 "$app" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -lt 300 ] || fail "the window did not close"
        sleep 0.1
    done
    wait "$app" || fail "orvan ended with status $?"
    app=
}

start
wait_window '^Orvan$' >/dev/null
# The launcher entry finds its window by this class.
class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/org.orvan.Orvan.desktop")
xdotool search --onlyvisible --class "^$class\$" >/dev/null || fail "no window of class $class"
xdotool type --delay 50 'Orvan'
wait_window '^\*Orvan$' >/dev/null
xdotool key --delay 200 alt+f a
wait_window '^Orvanデータの保存$' >/dev/null
xdotool type --delay 50 'first'
xdotool key Return
wait_window '^情報' >/dev/null  # "保存しました"
xdotool key Return
wait_window '^first - Orvan$' >/dev/null
quit

[ -f "$data/orvan.dat" ] || fail "no library in $data"
[ -f "$data/last.dat" ] || fail "no last state in $data"
grep -qi '^EditingNr=0' "$config/orvan.ini" || fail "no record number in $config/orvan.ini"
expect_equal "library" "$(printf '0\tfirst')" "$("$root/usr/bin/orvan-cli" list)"
expect_equal "last state" "Lines=Orvan" "$("$root/usr/bin/orvan-cli" show --last | grep '^Lines=')"

# The next start shows the stored design under its name, unchanged; PDF stamping comes
# from its module, which the installed window finds from its own folder and loads only
# then (the window itself needs no PDF library).
if command -v objdump >/dev/null 2>&1; then
    needed=$(objdump -p "$root/usr/bin/orvan" | sed -n 's/^ *NEEDED *//p')
    case "$needed" in *Pdf* | *qpdf*) fail "the window needs a PDF library at start: $needed" ;; esac
fi
start
wait_window '^first - Orvan$' >/dev/null
xdotool key ctrl+shift+p
wait_window '^PDFに押印$' >/dev/null
xdotool key Escape
wait_window '^first - Orvan$' >/dev/null
quit
root_untouched
echo "installed window: ok"

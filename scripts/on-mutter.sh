#!/usr/bin/env bash
# Runs a command on GNOME's desktop as Debian ships it: mutter as a Wayland
# compositor, headless on a virtual monitor, with the program on the X
# display of its Xwayland. The compositor draws its own surfaces (the
# overview, the dash, the top bar) outside X, so a press there never reaches
# an X client: the program sees the activation that follows and not the
# coach's press, which the desktop on scripts/on-desktop.sh never shows.
# Mutter, its session bus and Xwayland are gone when the command ends.
name=on-mutter
. "$(dirname "$0")/xwayland-session.sh"
start_session mutter

setsid dbus-run-session -- mutter --wayland --headless --virtual-monitor 1280x1024 \
  >"$work/compositor.log" 2>&1 &
compositor_pid=$!

# Mutter names the X display it started Xwayland on.
display=""
for _ in $(seq 200); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/compositor.log" | head -n 1)
  [ -n "$display" ] && break
  kill -0 "$compositor_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || compositor_failed "mutter did not start Xwayland"
export DISPLAY=$display
# Xwayland lets in only the clients that show mutter's key, which it keeps in
# the runtime folder.
auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
if [ -n "$auth" ]; then
  export XAUTHORITY=$auth
fi

run_on_display xwayland "${ON_MUTTER_LOG:-}" "$@"

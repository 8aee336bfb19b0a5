#!/usr/bin/env bash
# Runs a command on GNOME's desktop as Debian ships it: mutter as a Wayland
# compositor, headless on a virtual monitor, with the program on the X
# display of its Xwayland. The compositor draws its own surfaces (the
# overview, the dash, the top bar) outside X, so a press there never reaches
# an X client: the program sees the activation that follows and not the
# coach's press, which the desktop on scripts/on-desktop.sh never shows.
# Mutter, its session bus and Xwayland are gone when the command ends.
set -uo pipefail

for tool in mutter Xwayland dbus-run-session xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "on-mutter: $tool is missing; run scripts/install-deps.sh" >&2
    exit 1
  fi
done

# Xwayland makes its socket there and refuses a folder others cannot write
# to, which a fresh container may have made with the wrong bits.
if [ ! -d /tmp/.X11-unix ] || [ "$(stat -c %a /tmp/.X11-unix)" != 1777 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  else
    echo "on-mutter: /tmp/.X11-unix must be a folder with mode 1777" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
mutter_pid=""
cleanup() {
  # The session bus, mutter and its Xwayland share the process group that
  # setsid made for them.
  if [ -n "$mutter_pid" ]; then
    kill -- "-$mutter_pid" 2>/dev/null
    wait "$mutter_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A runtime folder and a session bus of its own: nothing of a user's
# session, and no other compositor's sockets, are touched.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS
setsid dbus-run-session -- mutter --wayland --headless --virtual-monitor 1280x1024 \
  >"$work/mutter.log" 2>&1 &
mutter_pid=$!

# Mutter names the X display it started Xwayland on.
display=""
for _ in $(seq 200); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log" | head -n 1)
  [ -n "$display" ] && break
  kill -0 "$mutter_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "on-mutter: mutter did not start Xwayland" >&2
  cat "$work/mutter.log" >&2
  exit 1
fi
export DISPLAY=$display
# Xwayland lets in only the clients that show mutter's key, which it keeps in
# the runtime folder.
auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
if [ -n "$auth" ]; then
  export XAUTHORITY=$auth
fi
for _ in $(seq 200); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdpyinfo >/dev/null 2>&1; then
  echo "on-mutter: the X display $DISPLAY never answered" >&2
  cat "$work/mutter.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# The desktop tests that differ by display ask.
export DUGVANE_DESKTOP=xwayland
timeout --kill-after=10 "${DESKTOP_TIMEOUT:-540}" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -n "${ON_MUTTER_LOG:-}" ]; then
  cp "$work/mutter.log" "$ON_MUTTER_LOG"
fi
exit "$status"

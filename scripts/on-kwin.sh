#!/usr/bin/env bash
# Runs a command on KDE's desktop as Debian ships it: KWin as a Wayland
# compositor on a virtual output, with the program on the X display of its
# Xwayland. As under mutter, the compositor's own surfaces are outside X and
# a press there never reaches an X client. KWin, its session bus and
# Xwayland are gone when the command ends.
set -uo pipefail

for tool in kwin_wayland Xwayland dbus-run-session xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "on-kwin: $tool is missing; run scripts/install-deps.sh" >&2
    exit 1
  fi
done

# Xwayland makes its socket there and refuses a folder others cannot write
# to, which a fresh container may have made with the wrong bits.
if [ ! -d /tmp/.X11-unix ] || [ "$(stat -c %a /tmp/.X11-unix)" != 1777 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
  else
    echo "on-kwin: /tmp/.X11-unix must be a folder with mode 1777" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
kwin_pid=""
cleanup() {
  # The session bus, KWin, its Xwayland and the start-up command share the
  # process group that setsid made for them.
  if [ -n "$kwin_pid" ]; then
    kill -- "-$kwin_pid" 2>/dev/null
    wait "$kwin_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A runtime folder and a session bus of its own: nothing of a user's
# session, and no other compositor's sockets, are touched.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS

# Debian gives kwin_wayland a file capability (cap_sys_resource) that a
# container's bounding set may lack, and there the kernel refuses to run it
# at all. A copy carries no file capabilities and runs without it.
kwin=$(command -v kwin_wayland)
if ! probe=$(LC_ALL=C "$kwin" --version 2>&1); then
  if [[ "$probe" == *"Operation not permitted"* ]]; then
    cp "$kwin" "$work/kwin_wayland"
    kwin="$work/kwin_wayland"
  else
    echo "on-kwin: $kwin does not run: $probe" >&2
    exit 1
  fi
fi

# KWin starts its start-up command once Xwayland answers, with the display
# and the key its clients need: the command writes them down.
cat >"$work/kwin-ready" <<EOF
#!/bin/sh
printf '%s\n%s\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"$work/xdisplay.new" && mv "$work/xdisplay.new" "$work/xdisplay"
EOF
chmod +x "$work/kwin-ready"

# Settings of its own, so that a user's KWin settings (focus policy, focus
# stealing prevention) do not change what the tests see; and no screen
# locker, which would take the keyboard from the program: KWin counts none of
# the input the tests make inside Xwayland as the user's.
mkdir "$work/config"
XDG_CONFIG_HOME="$work/config" setsid dbus-run-session -- \
  "$kwin" --virtual --xwayland --width 1280 --height 1024 --no-lockscreen "'$work/kwin-ready'" \
  >"$work/kwin.log" 2>&1 &
kwin_pid=$!

for _ in $(seq 200); do
  [ -s "$work/xdisplay" ] && break
  kill -0 "$kwin_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/xdisplay" ]; then
  echo "on-kwin: KWin did not start Xwayland" >&2
  cat "$work/kwin.log" >&2
  exit 1
fi
display=$(sed -n 1p "$work/xdisplay")
auth=$(sed -n 2p "$work/xdisplay")
export DISPLAY=$display
if [ -n "$auth" ]; then
  export XAUTHORITY=$auth
fi
for _ in $(seq 200); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdpyinfo >/dev/null 2>&1; then
  echo "on-kwin: the X display $DISPLAY never answered" >&2
  cat "$work/kwin.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# The desktop tests that differ by display ask; KWin minimizes other
# windows than mutter does.
export DUGVANE_DESKTOP=xwayland-kwin
timeout --kill-after=10 "${DESKTOP_TIMEOUT:-540}" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -n "${ON_KWIN_LOG:-}" ]; then
  cp "$work/kwin.log" "$ON_KWIN_LOG"
fi
exit "$status"

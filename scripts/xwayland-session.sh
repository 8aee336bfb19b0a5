# Sourced by the scripts that run a command on the Xwayland of a headless
# Wayland compositor (on-mutter.sh, on-kwin.sh): what they share, around the
# compositor each starts in its own way. Set `name` (for messages) and
# call start_session; then start the compositor in the background under
# setsid, with its pid in compositor_pid and its output in
# "$work/compositor.log", and once DISPLAY (and XAUTHORITY, where it needs
# one) is known, call run_on_display.
set -uo pipefail

# Checks the tools (the compositor's own besides those every run needs),
# then makes the work folder, removed at the end with the compositor.
start_session() {
  for tool in "$@" Xwayland dbus-run-session xdpyinfo timeout; do
    if ! command -v "$tool" >/dev/null; then
      echo "$name: $tool is missing; run scripts/install-deps.sh" >&2
      exit 1
    fi
  done

  # Xwayland makes its socket there and refuses a folder others cannot
  # write to, which a fresh container may have made with the wrong bits.
  if [ ! -d /tmp/.X11-unix ] || [ "$(stat -c %a /tmp/.X11-unix)" != 1777 ]; then
    if [ "$(id -u)" -eq 0 ]; then
      mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
    else
      echo "$name: /tmp/.X11-unix must be a folder with mode 1777" >&2
      exit 1
    fi
  fi

  work=$(mktemp -d)
  compositor_pid=""
  trap cleanup EXIT

  # A runtime folder and a session bus of its own: nothing of a user's
  # session, and no other compositor's sockets, are touched.
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  unset WAYLAND_DISPLAY DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
}

cleanup() {
  # The session bus, the compositor and its Xwayland share the process
  # group that setsid made for them.
  if [ -n "$compositor_pid" ]; then
    kill -- "-$compositor_pid" 2>/dev/null
    wait "$compositor_pid" 2>/dev/null
  fi
  rm -rf "$work"
}

# Says why and ends when the compositor never came up.
compositor_failed() {
  echo "$name: $1" >&2
  cat "$work/compositor.log" >&2
  exit 1
}

# Waits for the X display, then runs the command on it; DUGVANE_DESKTOP
# tells the desktop tests that differ by display which one it is. With
# $2 set, the compositor's output is kept there when the command fails.
run_on_display() {
  local desktop=$1 keep_log=$2
  shift 2
  for _ in $(seq 200); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || compositor_failed "the X display $DISPLAY never answered"
  export QT_QPA_PLATFORM=xcb
  export DUGVANE_DESKTOP=$desktop
  timeout --kill-after=10 "${DESKTOP_TIMEOUT:-540}" "$@"
  local status=$?
  if [ "$status" -ne 0 ] && [ -n "$keep_log" ]; then
    cp "$work/compositor.log" "$keep_log"
  fi
  exit "$status"
}

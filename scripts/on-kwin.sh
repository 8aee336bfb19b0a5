#!/usr/bin/env bash
# Runs a command on KDE's desktop as Debian ships it: KWin as a Wayland
# compositor on a virtual output, with the program on the X display of its
# Xwayland. As under mutter, the compositor's own surfaces are outside X and
# a press there never reaches an X client. KWin, its session bus and
# Xwayland are gone when the command ends.
name=on-kwin
. "$(dirname "$0")/xwayland-session.sh"
start_session kwin_wayland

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
  >"$work/compositor.log" 2>&1 &
compositor_pid=$!

for _ in $(seq 200); do
  [ -s "$work/xdisplay" ] && break
  kill -0 "$compositor_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/xdisplay" ] || compositor_failed "KWin did not start Xwayland"
export DISPLAY=$(sed -n 1p "$work/xdisplay")
auth=$(sed -n 2p "$work/xdisplay")
if [ -n "$auth" ]; then
  export XAUTHORITY=$auth
fi

# KWin minimizes other windows than mutter does: the tests that differ ask.
run_on_display xwayland-kwin "${ON_KWIN_LOG:-}" "$@"

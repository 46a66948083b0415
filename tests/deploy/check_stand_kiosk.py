#!/usr/bin/env python3
"""The stand in the kiosk session it ships for: `cage -- zelvar --stand` on Qt's Wayland platform,
with cage on wlroots' headless backend, and the screen as the compositor shows it, taken with grim.
The stand must cover the whole output (no title bar, no border, nothing of cage's black), and the
supervisor and its stand must end with the session.

cage refuses to run as root: as root the session runs as `nobody`. Exits 77 (skipped) where cage
or grim is not installed.

usage: check_stand_kiosk.py ZELVAR_EXECUTABLE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
OUTPUT = (1280, 720)  # wlroots' headless output
TIMEOUT = 30


def as_session_user(command, runtime, env):
    """The command as the session's user: ourselves, or nobody when we are root."""
    if os.geteuid() != 0:
        return command, env
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command, env


def read_ppm(data):
    """Width, height and the RGB bytes of a binary PPM (P6, maxval 255)."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position) + 1
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[position + 1:]


def black_edges(width, height, pixels):
    """The edge points (and the centre) that show cage's black background instead of the stand."""
    found = []
    points = {
        "top left": (2, 2), "top right": (width - 3, 2),
        "bottom left": (2, height - 3), "bottom right": (width - 3, height - 3),
        "left": (2, height // 2), "right": (width - 3, height // 2),
        "top": (width // 2, 2), "bottom": (width // 2, height - 3),
        "centre": (width // 2, height // 2),
    }
    for name, (x, y) in points.items():
        offset = (y * width + x) * 3
        if pixels[offset:offset + 3] == b"\x00\x00\x00":
            found.append(name)
    return found


def main():
    zelvar = os.path.abspath(sys.argv[1])
    for tool in ("cage", "grim"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed: skipped")
            return SKIPPED
    runtime = tempfile.mkdtemp(prefix="zelvar-kiosk-")
    os.chmod(runtime, 0o700)
    if os.geteuid() == 0:
        shutil.chown(runtime, "nobody", "nogroup")
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": runtime,
        "XDG_RUNTIME_DIR": runtime,
        "WLR_BACKENDS": "headless",
        "WLR_LIBINPUT_NO_DEVICES": "1",
        "WLR_RENDERER": "pixman",
        "QT_QPA_PLATFORM": "wayland",
        "LANG": "C.UTF-8",
    }
    # Rotated once (a portrait stand): wlroots' headless backend cannot scan a client's buffer out
    # directly, which cage tries for an unrotated full-screen client, so that only its first frame
    # would ever be shown; a rotated output is always composited, frame by frame.
    command, env = as_session_user(["cage", "-d", "-r", "--", zelvar, "--stand"], runtime, env)
    session = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               start_new_session=True)
    shot = os.path.join(runtime, "screen.ppm")
    try:
        deadline = time.monotonic() + TIMEOUT
        problem = "no screenshot"
        while time.monotonic() < deadline:
            time.sleep(1)
            if session.poll() is not None:
                print("cage ended:", session.stderr.read().decode(errors="replace")[-2000:])
                return 1
            grim, grim_env = as_session_user(["grim", "-t", "ppm", shot], runtime,
                                             dict(env, WAYLAND_DISPLAY="wayland-0"))
            if subprocess.run(grim, env=grim_env, capture_output=True).returncode != 0:
                continue
            with open(shot, "rb") as image:
                width, height, pixels = read_ppm(image.read())
            if (width, height) != (OUTPUT[1], OUTPUT[0]):
                problem = f"a {width}x{height} screen, not the rotated output"
                continue
            edges = black_edges(width, height, pixels)
            if not edges:
                print(f"the stand covers the {width}x{height} output")
                break
            problem = "cage's black shows at " + ", ".join(edges)
        else:
            print(problem)
            return 1
    finally:
        os.killpg(session.pid, 15)
        try:
            session.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(session.pid, 9)
            session.wait()
    # The session's end takes the supervisor and its stand with it (this session's: other tests
    # may run stands of their own meanwhile).
    time.sleep(1)
    left = subprocess.run(["pgrep", "-s", str(session.pid), "-f", zelvar], capture_output=True,
                          text=True).stdout.split()
    if left:
        print("still running after the session ended:", left)
        subprocess.run(["kill", "-9"] + left)
        return 1
    shutil.rmtree(runtime, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

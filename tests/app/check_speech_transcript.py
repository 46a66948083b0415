#!/usr/bin/env python3
"""The stand as a visitor who cannot see meets it, checked from outside through the transcript:
the real `zelvar --stand` (its supervisor and stand) on a real X display, its real voice into
ALSA's null device (this machine has no sound card), keys through XTEST as a keyboard's would
come. Any key turns speech on and the stand says how to choose each language in that language;
Tab, pressed until "Polski" is heard as the greeting says, says each control on its way; Enter
starts in Polish and the first step is said. Each line of the transcript is a language code, a tab and the text, written as it is said.
Without ZELVAR_SPEECH_TRANSCRIPT nothing is written. With no session bus running, the stand starts
none: no bus launcher is run (a stand-in for dbus-launch, first on the path, says so), nothing is
left running and nothing written into the stand user's home.

usage: check_speech_transcript.py ZELVAR_EXECUTABLE   (under xvfb-run)
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TIMEOUT = 30


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def lines_of(path):
    if not path.exists():
        return []
    return [line.split("\t", 1) for line in path.read_text(encoding="utf-8").splitlines()]


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    fail(f"no {what} within {TIMEOUT} s")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def stand(zelvar, env):
    process = subprocess.Popen([zelvar, "--stand", "--lang", "pl"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, start_new_session=True)
    # The stand's window, mapped: then it takes the keys.
    wait_for("stand window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "Zelvar"], capture_output=True).returncode == 0)
    time.sleep(0.5)
    return process


def stop(process):
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def left_running(home):
    """The processes still running with the stand's home in their environment: whatever the stand
    started and left behind."""
    marker = f"HOME={home}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            if marker in (entry / "environ").read_bytes().split(b"\0"):
                found.append((entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace"))
        except OSError:
            pass
    return found


def main():
    zelvar = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        alsa = work / "asound.conf"
        alsa.write_text("pcm.!default { type null }\n")
        # The stand's user: a home of its own, which only the stand writes to; the system's
        # libraries keep their caches and settings in their folders beside it.
        home = work / "home"
        home.mkdir()
        runtime = work / "runtime"
        runtime.mkdir(mode=0o700)
        # A session bus launcher that records being asked: libdbus runs dbus-launch from its own
        # folder, or else from the path, when no bus is known.
        tools = work / "bin"
        tools.mkdir()
        launched = work / "bus-launched"
        launcher = tools / "dbus-launch"
        launcher.write_text(f"#!/bin/sh\necho \"$@\" >> '{launched}'\nexit 1\n")
        launcher.chmod(0o755)
        env = {name: value for name, value in os.environ.items() if name != "DBUS_SESSION_BUS_ADDRESS"}
        env.update(QT_QPA_PLATFORM="xcb", ALSA_CONFIG_PATH=str(alsa), HOME=str(home),
                   XDG_CONFIG_HOME=str(work / "config"), XDG_CACHE_HOME=str(work / "cache"),
                   XDG_DATA_HOME=str(work / "data"), XDG_RUNTIME_DIR=str(runtime),
                   PATH=f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}")

        # Without the variable: speech on and said, nothing of the stand's own written anywhere.
        process = stand(zelvar, env)
        key("5")
        time.sleep(1)
        stop(process)
        written = [path for path in home.rglob("*")]
        if written:
            fail(f"written into the stand's home: {written}")
        if launched.exists():
            fail(f"a session bus launched: dbus-launch {launched.read_text().strip()}")
        # The supervisor is reaped first; the stand, killed with it, may take a moment more to go.
        deadline = time.monotonic() + 5
        behind = left_running(home)
        while behind and time.monotonic() < deadline:
            time.sleep(0.05)
            behind = left_running(home)
        if behind:
            fail(f"left running after the stand: {behind}")

        transcript = work / "transcript.txt"
        process = stand(zelvar, dict(env, ZELVAR_SPEECH_TRANSCRIPT=str(transcript)))
        try:
            key("5")
            greeting = wait_for("greeting in the three languages", lambda: (lambda lines: lines if len(
                lines) >= 4 else None)(lines_of(transcript)))
            languages = [line[0] for line in greeting[:3]]
            if languages != ["pl", "en", "uk"]:
                fail(f"the greeting's languages: {languages}")
            if "English" not in greeting[1][1] or "Українська" not in greeting[2][1]:
                fail(f"each language names its own button: {greeting[:3]}")
            print("greeting:", *("\t".join(line) for line in greeting[:3]), sep="\n  ")

            # As the greeting says: Tab until "Polski" is heard, each press heard first.
            polish = ["pl", "Polski: stuknij dwukrotnie, aby wybrać"]
            for press in range(6):
                count = len(lines_of(transcript))
                key("Tab")
                said = wait_for("a Tab said", lambda: (lambda lines: lines if len(lines) > count else None)(
                    lines_of(transcript)))
                print("Tab:", "\t".join(said[-1]))
                if said[-1] == polish:
                    break
            else:
                fail("Tab never reached the Polish button")
            key("Return")
            step = wait_for("the first step", lambda: next(
                (line for line in lines_of(transcript) if line[0] == "pl" and line[1].startswith("Krok 1 z 8")), None))
            print("first step:", "\t".join(step))
        finally:
            stop(process)
        for line in lines_of(transcript):
            if len(line) != 2 or line[0] not in ("pl", "en", "uk") or not line[1]:
                fail(f"a line not of the form language, tab, text: {line}")
    print("speech transcript: passed")


if __name__ == "__main__":
    main()

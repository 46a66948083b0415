#!/usr/bin/env python3
"""The stand as a visitor who cannot see meets it, checked from outside through the transcript:
the real `zelvar --stand` (its supervisor and stand) on a real X display, its real voice into
ALSA's null device (this machine has no sound card), keys through XTEST as a keyboard's would
come. Any key turns speech on and the stand says how to choose each language in that language;
Tab, pressed until "Polski" is heard as the greeting says, says each control on its way; Enter
starts in Polish and the first step is said. Each line of the transcript is a language code, a tab and the text, written as it is said.
Without ZELVAR_SPEECH_TRANSCRIPT nothing is written.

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


def main():
    zelvar = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        alsa = work / "asound.conf"
        alsa.write_text("pcm.!default { type null }\n")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", ALSA_CONFIG_PATH=str(alsa), HOME=str(work),
                   XDG_CONFIG_HOME=str(work / "config"))

        # Without the variable: speech on and said, nothing written anywhere of ours.
        process = stand(zelvar, env)
        key("5")
        time.sleep(1)
        stop(process)
        written = [path for path in work.rglob("*") if path.is_file() and path != alsa]
        written = [path for path in written if "config" not in path.parts]
        if written:
            fail(f"written without the variable: {written}")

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

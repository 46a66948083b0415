#!/usr/bin/env python3
"""zelvar-server.exe, cross-built for Windows, run under Wine and checked from Linux against
the Linux build of the same service: its help text, every answer byte for byte, its refusals,
the stands' counts in an SQLite file (a stand added, a batch taken once, a bad token refused), the
exclusive port, and both ways Windows asks a console program to stop (Ctrl+C, and WM_CLOSE
as taskkill sends it).

Usage: check_server.py WINDOWS_SERVER_EXE LINUX_SERVER [BODY_LIMIT_KIB]
Needs an X display (xvfb-run): Wine makes no windows without one, and WM_CLOSE needs a window.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "deploy"))
from check_nginx import ask, questionnaire  # noqa: E402  the same visitors and requests as the nginx check

STARTUP_SECONDS = 60  # Wine's first start in a fresh prefix takes a while


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wine_environment(work):
    env = dict(os.environ)
    env.setdefault("WINEPREFIX", str(Path(work) / "wineprefix"))
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml="  # no Mono or Gecko dialogs in a new prefix
    env["WINEPATH"] = ";".join(["/usr/lib/gcc/x86_64-w64-mingw32/12-posix", "/usr/x86_64-w64-mingw32/lib"])
    return env


def start(command, log_path, env=None):
    log = open(log_path, "wb")
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log, env=env)
    deadline = time.monotonic() + STARTUP_SECONDS
    while time.monotonic() < deadline:
        match = re.search(rb"127\.0\.0\.1:(\d+)/", Path(log_path).read_bytes())
        if match:
            return process, int(match.group(1))
        if process.poll() is not None:
            fail(f"{command[-3]} ended at start: {Path(log_path).read_bytes()!r}")
        time.sleep(0.05)
    fail(f"{command} did not start")


def wait_for_exit(process, seconds, what):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        fail(f"{what}: the server did not stop")


def main():
    exe, linux_server = sys.argv[1], sys.argv[2]
    body_limit = int(sys.argv[3]) * 1024 if len(sys.argv) > 3 else 16 * 1024
    work = tempfile.mkdtemp()
    env = wine_environment(work)
    wine = ["wine", exe]
    processes = []
    try:
        # Polish help, in UTF-8, with plain line feeds.
        help_text = subprocess.run(wine + ["--help"], capture_output=True, env=env, timeout=STARTUP_SECONDS).stdout
        if not help_text.startswith("Użycie: zelvar-server".encode()) or b"\r\n" in help_text:
            fail(f"--help: {help_text[:80]!r}")

        server, port = start(wine + ["--port", "0", "--rate-limit", "0"], f"{work}/windows.log", env)
        reference, reference_port = start([linux_server, "--port", "0", "--rate-limit", "0"], f"{work}/linux.log")
        processes += [server, reference]

        # The same answers as the Linux build, byte for byte: the scoring core and the wire format.
        count = 200
        for i in range(count):
            body = json.dumps(questionnaire(i), separators=(",", ":"))
            windows, linux = ask(port, "POST", "/api/zelvar", body, timeout=10), ask(reference_port, "POST", "/api/zelvar", body)
            if windows != linux:
                fail(f"questionnaire {i}: {windows} against {linux}")
        refusals = [("POST", "/api/zelvar", "{", 400), ("POST", "/api/zelvar", '{"age":40}', 400),
                    ("GET", "/api/zelvar", None, 405), ("GET", "/other", None, 404),
                    ("POST", "/api/zelvar", " " * (body_limit + 1), 413), ("GET", "/healthz", None, 200)]
        for method, path, body, status in refusals:
            got = ask(port, method, path, body, timeout=10)
            if got[0] != status or got != ask(reference_port, method, path, body):
                fail(f"{method} {path}: {got[0]}, expected {status} as on Linux")

        # The stands' counts in a file of SQLite compiled into the program: a stand and its token,
        # a batch taken, the same again counted once, a wrong token refused.
        database = f"{work}/stats.db"
        token = subprocess.run(wine + ["--stats-db", database, "--add-stand", "Hala A"], capture_output=True, env=env,
                               timeout=STARTUP_SECONDS).stdout.decode().strip()
        if not re.fullmatch(r"[0-9a-f]{64}", token):
            fail(f"--add-stand: {token!r}")
        stats, stats_port = start(wine + ["--port", "0", "--stats-db", database], f"{work}/stats.log", env)
        processes.append(stats)
        counts = {"started.pl": 5, "finished": 5, "band.3": 5}
        for step in range(1, 9):
            counts[f"reached.{step}"] = 5
        for habit in ["sleep", "exercise", "smoking", "alcohol", "breakfast", "snacking"]:
            counts[f"answer.{habit}.1"] = 5
        # A quarter of two hours ago: the service takes a stand's batches of the last month only.
        begins = int(time.time()) // 900 * 900 - 7200
        batch = json.dumps({"batch": "0123456789abcdef0123456789abcdef", "from": begins, "to": begins + 900,
                            "counts": counts})
        for duplicate in ["false", "true"]:
            got = ask(stats_port, "POST", "/api/stats", batch, {"Authorization": f"Bearer {token}"}, timeout=10)
            if got != (200, f'{{"duplicate":{duplicate}}}'.encode()):
                fail(f"a batch: {got}")
        if ask(stats_port, "POST", "/api/stats", batch, {"Authorization": "Bearer " + "0" * 64}, timeout=10)[0] != 401:
            fail("a wrong token was not refused")
        stats.terminate()
        stats.wait()

        # A second server on the same port is refused, not let in beside the first.
        second = subprocess.run(wine + ["--port", str(port)], capture_output=True, env=env, timeout=STARTUP_SECONDS)
        if second.returncode != 1 or "port jest już zajęty".encode() not in second.stderr:
            fail(f"a second server on the port: {second.returncode} {second.stderr!r}")

        # Ctrl+C (Wine hands SIGINT to the console program as one): a graceful stop.
        server.send_signal(2)
        if wait_for_exit(server, 20, "Ctrl+C") != 0 or b"zatrzymany" not in Path(f"{work}/windows.log").read_bytes():
            fail(f"Ctrl+C: {Path(f'{work}/windows.log').read_bytes()[-200:]!r}")

        # WM_CLOSE, as taskkill without /F sends it to the process's windows.
        server, port = start(wine + ["--port", "0"], f"{work}/windows2.log", env)
        processes.append(server)
        if ask(port, "GET", "/healthz", timeout=10)[0] != 200:
            fail("the second start does not answer")
        subprocess.run(["wine", "taskkill", "/IM", Path(exe).name], capture_output=True, env=env, timeout=60)
        if wait_for_exit(server, 20, "WM_CLOSE") != 0 or b"zatrzymany" not in Path(f"{work}/windows2.log").read_bytes():
            fail(f"WM_CLOSE: {Path(f'{work}/windows2.log').read_bytes()[-200:]!r}")
        print(f"windows server ok: {count} answers as on Linux, refusals, the stands' counts, exclusive port, "
              "Ctrl+C, WM_CLOSE")
        print("1 passed, 0 failed")
    finally:
        for process in processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)


if __name__ == "__main__":
    main()

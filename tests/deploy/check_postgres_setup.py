#!/usr/bin/env python3
"""PostgreSQL set up as the README says, on a server started here that asks for passwords as
Debian's does (scram-sha-256 over TCP): a role made with createuser --pwprompt, its database, the
password in a file of its own (0600). A stand is added with the file named by PGPASSFILE, and an
instance started as the systemd unit starts it, with the password file and the organiser's password
as its credentials (a folder named by CREDENTIALS_DIRECTORY, each file 0400, as systemd makes it),
takes the stand's batch; the password is on no command line and in no output. A password file
others may read, a missing one and a wrong password are each refused with a message, and never
with the password.

Usage: check_postgres_setup.py BUILD_DIR
"""
import json
import os
import secrets
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_nginx import fail, free_port  # noqa: E402
from check_stats_scale import as_postgres, postgres_binaries  # noqa: E402


def start_postgres(work):
    """A server whose superuser comes in by its socket, and everyone else by TCP with a password."""
    binaries = postgres_binaries()
    folder = Path(work, "pg")
    folder.mkdir()
    if os.geteuid() == 0:
        shutil.chown(folder, "postgres")
    data, port = folder / "data", free_port()
    subprocess.run(as_postgres([str(binaries / "initdb"), "-D", str(data), "-U", "postgres", "--auth-local=trust",
                                "--auth-host=scram-sha-256", "-E", "UTF8", "--no-sync"]),
                   check=True, capture_output=True)
    subprocess.run(as_postgres([str(binaries / "pg_ctl"), "-D", str(data), "-l", str(folder / "log"), "-w",
                                "-o", f"-c listen_addresses=127.0.0.1 -c port={port} "
                                      f"-c unix_socket_directories={folder} -c fsync=off",
                                "start"]), check=True, capture_output=True)
    stop = as_postgres([str(binaries / "pg_ctl"), "-D", str(data), "-m", "fast", "-w", "stop"])
    return binaries, folder, port, stop


def counts_batch():
    counts = {"started.pl": 5, "finished": 5, "band.0": 5}
    for step in range(1, 9):
        counts[f"reached.{step}"] = 5
    for habit in ["sleep", "exercise", "smoking", "alcohol", "breakfast", "snacking"]:
        counts[f"answer.{habit}.1"] = 5
    now = int(time.time()) // 900 * 900
    return json.dumps({"batch": secrets.token_hex(16), "from": now - 900, "to": now, "counts": counts}).encode()


def main():
    build = Path(sys.argv[1]).resolve()
    server = str(build / "src" / "server" / "zelvar-server")
    work = tempfile.mkdtemp()
    os.chmod(work, 0o755)
    binaries, socket_folder, port, stop_postgres = start_postgres(work)
    service = None
    try:
        password = secrets.token_hex(24)
        superuser = ["-h", str(socket_folder), "-p", str(port), "-U", "postgres"]
        # createuser asks on the terminal; without one (a session of its own) it reads standard input.
        made = subprocess.run(as_postgres([str(binaries / "createuser"), *superuser, "--pwprompt", "zelvar"]),
                              input=f"{password}\n{password}\n", capture_output=True, text=True,
                              start_new_session=True)
        if made.returncode != 0:
            fail(f"createuser: {made.stderr}")
        subprocess.run(as_postgres([str(binaries / "createdb"), *superuser, "--owner=zelvar", "zelvar"]),
                       check=True, capture_output=True)
        # A batch refused or sent again is an error in the database's terms, which its log would keep
        # with the batch's id and the time to the millisecond, for every one of a flood.
        subprocess.run(as_postgres([str(binaries / "psql"), *superuser, "-c",
                                    "ALTER ROLE zelvar SET log_min_messages = fatal"]),
                       check=True, capture_output=True)

        address = f"postgresql://zelvar@localhost:{port}/zelvar"
        password_file = Path(work, "pgpass")
        password_file.write_text(f"localhost:{port}:zelvar:zelvar:{password}\n")
        password_file.chmod(0o600)
        environment = dict(os.environ, PGPASSFILE=str(password_file))

        def add_stand(name, env, token_file):
            return subprocess.run([server, "--stats-db", address, "--add-stand", name, "--token-file",
                                   str(token_file)], env=env, capture_output=True, text=True, timeout=30)

        token_file = Path(work, "hala-a.token")
        added = add_stand("Hala A", environment, token_file)
        if added.returncode != 0:
            fail(f"a stand added with the password file: {added.stderr}")
        token = token_file.read_text().strip()

        # The unit's credentials, as systemd hands them to the instance.
        credentials = Path(work, "credentials")
        credentials.mkdir(mode=0o700)
        shutil.copy(password_file, credentials / "pgpass")
        subprocess.run([server, "--set-stats-password", str(credentials / "stats-password")],
                       input="hasło organizatora\n" * 2, check=True, capture_output=True, text=True)
        for credential in credentials.iterdir():
            credential.chmod(0o400)
        unit_environment = {name: value for name, value in os.environ.items() if name != "PGPASSFILE"}
        unit_environment["CREDENTIALS_DIRECTORY"] = str(credentials)
        log_path = Path(work, "service.log")
        with open(log_path, "w") as log:
            service = subprocess.Popen([server, "--port", "0", "--stats-db", address], env=unit_environment,
                                       stdout=subprocess.DEVNULL, stderr=log)
        for _ in range(400):
            listening = [line for line in log_path.read_text().splitlines() if "127.0.0.1:" in line]
            if listening or service.poll() is not None:
                break
            time.sleep(0.025)
        if not listening:
            fail(f"the service did not start: {log_path.read_text()}")
        service_port = int(listening[0].split("127.0.0.1:")[1].split("/")[0])
        batch = counts_batch()
        request = urllib.request.Request(f"http://127.0.0.1:{service_port}/api/stats", data=batch,
                                         method="POST", headers={"Authorization": f"Bearer {token}",
                                                                 "Content-Type": "application/json"})
        if urllib.request.urlopen(request, timeout=10).status != 200:
            fail("the batch was not taken")
        again = json.loads(urllib.request.urlopen(request, timeout=10).read())
        if again != {"duplicate": True}:
            fail(f"the batch sent again: {again}")
        database_log = (socket_folder / "log").read_text(errors="replace")
        if json.loads(batch)["batch"] in database_log:
            fail(f"the batch sent again is in the database's log: {database_log[-400:]}")
        if "stats-password" in log_path.read_text():
            fail(f"the instance did not take the organiser's password from its credential: {log_path.read_text()}")
        command_line = Path(f"/proc/{service.pid}/cmdline").read_bytes().decode(errors="replace")
        if password in command_line:
            fail("the database's password is on the service's command line")

        # What an organiser may get wrong: each refused, with a message, never with the password.
        wrong = secrets.token_hex(24)
        others_may_read = Path(work, "pgpass-0644")
        others_may_read.write_text(password_file.read_text())
        others_may_read.chmod(0o644)
        wrong_password = Path(work, "pgpass-wrong")
        wrong_password.write_text(f"localhost:{port}:zelvar:zelvar:{wrong}\n")
        wrong_password.chmod(0o600)
        for what, file in [("a password file others may read", others_may_read),
                           ("no password file", Path(work, "missing")),
                           ("a wrong password", wrong_password)]:
            refused = add_stand(f"Hala {what[:20]}", dict(os.environ, PGPASSFILE=str(file)), Path(work, "refused"))
            said = refused.stdout + refused.stderr
            if refused.returncode == 0 or not refused.stderr.strip():
                fail(f"{what}: status {refused.returncode}, {said!r}")
            if password in said or wrong in said:
                fail(f"{what}: the password in the output: {said!r}")
        service.terminate()
        service.wait(timeout=10)
        logged = log_path.read_text()
        if password in logged:
            fail("the database's password in the service's log")
        service = None
        print("PostgreSQL as the README sets it up: a role with a password file of its own, a stand added, "
              "an instance on the unit's credentials taking its batch once and the database's log without it, the password on no command line and "
              "in no output; three mistakes refused")
    finally:
        if service:
            service.kill()
            service.wait()
        subprocess.run(stop_postgres, capture_output=True)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The stands' counts at scale: two zelvar-server instances behind the shipped nginx site, on one
PostgreSQL started here (initdb into a temporary folder, a free port on loopback). A hundred
simulated stands send a day's batches, each stand its own token, some batches twice and out of
order, some while an instance is killed; the sums in the database are exactly what was sent once.
Then the organiser's page through the edge: the session cookie Secure over TLS, and a login on one
instance known to the other.

Usage: check_stats_scale.py BUILD_DIR
"""
import json
import os
import random
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_nginx import HOST, fail, free_port, start_edge, start_instance, stop_started  # noqa: E402

STANDS = 100
QUARTERS = 36            # nine hours of a day
# Yesterday's local midnight: a stand's batches are of the last month, never older.
DAY = int(time.mktime(time.localtime(time.time() - 86400)[:3] + (0, 0, 0, 0, 0, -1)))
STEPS = 8
HABITS = {"sleep": 4, "exercise": 3, "smoking": 4, "alcohol": 4, "breakfast": 3, "snacking": 3}


def postgres_binaries():
    root = Path("/usr/lib/postgresql")
    versions = sorted((p for p in root.iterdir() if (p / "bin" / "initdb").exists()), key=lambda p: int(p.name))
    if not versions:
        fail("PostgreSQL's server is not installed (Debian's postgresql)")
    return versions[-1] / "bin"


def as_postgres(command):
    return ["runuser", "-u", "postgres", "--", *command] if os.geteuid() == 0 else command


def start_postgres(work):
    binaries = postgres_binaries()
    folder = Path(work, "pg")
    folder.mkdir()
    if os.geteuid() == 0:
        shutil.chown(folder, "postgres")
    data, port = folder / "data", free_port()
    subprocess.run(as_postgres([str(binaries / "initdb"), "-D", str(data), "-U", "zelvar", "-A", "trust",
                                "-E", "UTF8", "--no-sync"]), check=True, capture_output=True)
    subprocess.run(as_postgres([str(binaries / "pg_ctl"), "-D", str(data), "-l", str(folder / "log"), "-w",
                                "-o", f"-c listen_addresses=127.0.0.1 -c port={port} "
                                      f"-c unix_socket_directories={folder} -c fsync=off -c max_connections=100",
                                "start"]), check=True, capture_output=True)
    subprocess.run([str(binaries / "createdb"), "-h", "127.0.0.1", "-p", str(port), "-U", "zelvar", "zelvar"],
                   check=True, capture_output=True)
    stop = as_postgres([str(binaries / "pg_ctl"), "-D", str(data), "-m", "fast", "-w", "stop"])
    return f"postgresql://zelvar@127.0.0.1:{port}/zelvar", stop


def batch(stand, quarter, rng):
    """A quarter's sums at one stand: five to nine finished, a few who left on the way."""
    finished = rng.randint(5, 9)
    left = rng.randint(0, 3)
    counts = {}

    def add(name, value):
        if value:
            counts[name] = counts.get(name, 0) + value

    languages = ["pl", "en", "uk"]
    for i in range(finished + left):
        add(f"started.{languages[(stand + i) % 3]}", 1)
    for step in range(1, STEPS + 1):
        add(f"reached.{step}", finished + (left if step <= 3 else 0))
    add("finished", finished)
    add("idle", left)
    add("code", finished // 2)
    for i in range(finished):
        add(f"band.{rng.randint(-10, 10)}", 1)
        for habit, highest in HABITS.items():
            add(f"answer.{habit}.{rng.randint(1, highest)}", 1)
    add("improve.weight", finished // 3)
    add("improve.smoking", finished // 4)
    start = DAY + 8 * 3600 + quarter * 900
    return {"batch": secrets.token_hex(16), "from": start, "to": start + 900, "counts": counts}


def main():
    build = Path(sys.argv[1]).resolve()
    server = str(build / "src" / "server" / "zelvar-server")
    nginx = shutil.which("nginx") or "/usr/sbin/nginx"
    work = tempfile.mkdtemp()
    os.chmod(work, 0o755)
    processes = []
    database, stop_postgres = start_postgres(work)
    try:
        tokens = []
        for stand in range(STANDS):
            made = subprocess.run([server, "--stats-db", database, "--add-stand", f"Stoisko {stand:03d}"],
                                  check=True, capture_output=True, text=True)
            tokens.append(made.stdout.strip())
        # The stands were made the day before: what each may add by now is not that of a stand
        # made this minute (whose periods cannot be older than it).
        subprocess.run(["psql", database, "-c", "UPDATE stands SET ledger_quarter = 0"], check=True,
                       capture_output=True)
        password = Path(work, "password")
        subprocess.run([server, "--set-stats-password", str(password)], input="hasło organizatora\n" * 2,
                       check=True, capture_output=True, text=True)
        extra = ["--stats-db", database, "--stats-password-file", str(password)]
        a, port_a = start_instance(server, work, "a", extra)
        b, port_b = start_instance(server, work, "b", extra)
        processes += [a, b]
        edge = start_edge(build, work, nginx, port_a, port_b)

        rng = random.Random(20260103)
        batches = [(stand, batch(stand, quarter, rng)) for stand in range(STANDS) for quarter in range(QUARTERS)]
        expected = {}
        for stand, sent in batches:
            for name, value in sent["counts"].items():
                expected[name] = expected.get(name, 0) + value
        # A day's batches in no order, a tenth of them twice (an answer lost on the way).
        sending = batches + rng.sample(batches, len(batches) // 10)
        rng.shuffle(sending)
        statuses = {}
        lock = threading.Lock()

        def send(part):
            for stand, sent in part:
                # Each stand from an address of its own, as stands at different events are.
                source = f"127.0.{3 + stand // 200}.{1 + stand % 200}"
                body = json.dumps(sent, separators=(",", ":"))
                for _ in range(20):
                    status, _ = edge.ask(source, "POST", "/api/stats", body,
                                         {"Authorization": f"Bearer {tokens[stand]}"})
                    if status != 429:
                        break
                    time.sleep(0.2)
                with lock:
                    statuses[status] = statuses.get(status, 0) + 1

        threads = [threading.Thread(target=send, args=(sending[i::16],)) for i in range(16)]
        # Instance b is killed a second in: what it had taken stays, what it had not goes to a, and a
        # batch it took without answering is counted once when a takes it again.
        killer = threading.Timer(1.0, b.kill)
        started = time.monotonic()
        killer.start()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        elapsed = time.monotonic() - started
        if set(statuses) != {200}:
            fail(f"statuses {statuses}", work)

        query = subprocess.run(["psql", database, "-At", "-F", "\t", "-c",
                                "SELECT metric, key, SUM(value) FROM counts GROUP BY metric, key"],
                               check=True, capture_output=True, text=True).stdout
        stored = {}
        for line in query.splitlines():
            metric, key, value = line.split("\t")
            stored[f"{metric}.{key}" if key else metric] = int(value)
        if stored != expected:
            differing = {k: (stored.get(k), expected.get(k)) for k in set(stored) | set(expected)
                         if stored.get(k) != expected.get(k)}
            fail(f"the sums differ from what was sent once: {dict(list(differing.items())[:10])}", work)
        taken = subprocess.run(["psql", database, "-At", "-c", "SELECT COUNT(*) FROM batches"],
                               check=True, capture_output=True, text=True).stdout.strip()
        if int(taken) != len(batches):
            fail(f"{taken} batches taken, {len(batches)} sent once", work)
        logged = Path(work, "a.log").read_text() + Path(work, "b.log").read_text()
        through_a = len(re.findall(r"POST /api/stats 200", Path(work, "a.log").read_text()))
        through_b = len(re.findall(r"POST /api/stats 200", Path(work, "b.log").read_text()))
        if through_b == 0 or through_a < len(sending) // 2:
            fail(f"balancing: {through_a} and {through_b} of {len(sending)} before and after b went", work)
        if any(token in logged for token in tokens[:5]):
            fail("a stand's token in an instance's log", work)

        # b back. The organiser signs in through the edge: Secure over TLS, and the next page, from
        # whichever instance, knows the session.
        b, port_b_again = start_instance(server, work, "b2", extra + ["--port", str(port_b)])
        processes.append(b)
        status, reply, headers = edge.ask_with_headers("127.0.4.1", "POST", "/stats/login",
                                                       "password=has%C5%82o+organizatora",
                                                       {"Content-Type": "application/x-www-form-urlencoded"})
        cookie = headers.get("Set-Cookie", "")
        if status != 303 or "; Secure" not in cookie or "HttpOnly" not in cookie:
            fail(f"login through the edge: {status} {cookie!r}", work)
        session = cookie.split(";")[0]
        for i in range(4):
            status, page, _ = edge.ask_with_headers("127.0.4.1", "GET", "/stats/csv?day=" + time.strftime("%Y-%m-%d", time.localtime(DAY + 12 * 3600)), None,
                                                    {"Cookie": session})
            if status != 200 or not page.startswith(b"day,hour,stand,metric,key,value"):
                fail(f"the CSV through the edge, request {i}: {status} {page[:200]!r}", work)
        rows = page.decode().splitlines()[1:]
        if sum(int(row.split(",")[-1]) for row in rows if ",finished,," in row) != expected["finished"]:
            fail("the CSV's finished differ from the sums", work)
        # A store grown large in other hours (a million sums of a month before): the page's query
        # reads that day through the hour's index, not the whole table.
        subprocess.run(["psql", database, "-c",
                        f"INSERT INTO counts SELECT 'Stoisko 000', {DAY} - h * 3600 - 86400, 'answer', 'k' || k, 1 "
                        "FROM generate_series(1, 10000) h, generate_series(1, 100) k; ANALYZE counts"],
                       check=True, capture_output=True)
        plan = subprocess.run(["psql", database, "-At", "-c",
                               f"EXPLAIN SELECT stand, hour, metric, key, value FROM counts WHERE hour >= {DAY} "
                               f"AND hour < {DAY + 86400} ORDER BY hour, stand, metric, key"],
                              check=True, capture_output=True, text=True).stdout
        if "counts_by_hour" not in plan:
            fail(f"the page's query does not use the hour's index: {plan}", work)
        times = []
        for _ in range(5):
            began = time.monotonic()
            status, page, _ = edge.ask_with_headers("127.0.4.1", "GET", "/stats?day=" + time.strftime(
                "%Y-%m-%d", time.localtime(DAY + 12 * 3600)), None, {"Cookie": session})
            times.append(time.monotonic() - began)
            if status != 200:
                fail(f"the page over a large store: {status}", work)
        print(f"{len(sending)} batches from {STANDS} stands in {elapsed:.1f} s "
              f"({len(sending) / elapsed:.0f} a second): the sums exact; the day's page beside a million other "
              f"sums in {sorted(times)[2] * 1000:.0f} ms")
    finally:
        stop_started(processes, work)
        subprocess.run(stop_postgres, capture_output=True)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

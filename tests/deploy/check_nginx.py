#!/usr/bin/env python3
"""The shipped nginx site in front of two zelvar-server instances, on loopback: TLS,
balancing, the per-client rate limit, the body limit, the client named to the instances,
a client holding many connections, an IPv6 client counted by its /64, and an instance killed
mid-way.

Usage: check_nginx.py BUILD_DIR BODY_LIMIT_KIB RATE_BURST
"""
import http.client
import json
import os
import re
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HOST = "zelvar.example.org"


def stop_started(processes, work):
    """Ends what a check started: its processes (killed if one outlives ten seconds) and the edge
    whose pid file is in `work`."""
    for process in processes:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    pid = Path(work, "nginx.pid")
    if pid.exists():
        os.kill(int(pid.read_text()), signal.SIGTERM)


def fail(message, work=None):
    print(f"FAIL: {message}")
    if work:
        for log in sorted(Path(work).glob("*.log")):
            print(f"--- {log.name}")
            print("\n".join(log.read_text(errors="replace").splitlines()[-20:]))
    sys.exit(1)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_nginx(nginx, work, name, configure, port=None):
    """nginx started with the configuration configure(port) writes to {work}/{name}.conf, on the
    given port or on a free one: the port it listens on. A port found free and let go may be
    taken by another test before nginx binds it (a busy machine did), so a free one is found
    again rather than failing."""
    for _ in range(5):
        listening = port or free_port()
        configure(listening)
        conf = f"{work}/{name}.conf"
        check = subprocess.run([nginx, "-t", "-p", work, "-c", conf], capture_output=True, text=True)
        if check.returncode != 0:
            fail(f"nginx rejects the site: {check.stderr}")
        started = subprocess.run([nginx, "-p", work, "-c", conf], capture_output=True, text=True)
        if started.returncode == 0:
            for _ in range(200):
                try:
                    socket.create_connection(("127.0.0.1", listening), timeout=1).close()
                    break
                except OSError:
                    time.sleep(0.025)
            return listening
        if port or "Address already in use" not in started.stderr:
            fail(f"nginx did not start: {started.stderr}", work)
    fail("nginx found no free port in five tries", work)


def start_instance(server, work, name, extra=()):
    log = open(Path(work) / f"{name}.log", "w")
    # As the systemd unit starts them: no limit of their own, the edge trusted to name the client.
    process = subprocess.Popen([server, "--port", "0", "--rate-limit", "0", "--trusted-proxy", "127.0.0.1", *extra],
                               stdout=subprocess.DEVNULL, stderr=log)
    for _ in range(200):
        match = re.search(r"127\.0\.0\.1:(\d+)", (Path(work) / f"{name}.log").read_text())
        if match:
            return process, int(match.group(1))
        time.sleep(0.025)
    fail(f"instance {name} did not start", work)


def questionnaire(i):
    return {"age": 20 + i % 60, "sex": "M" if i % 2 == 0 else "K", "weight": 50.0 + i % 50,
            "height": 150.0 + i % 40, "fat": None if i % 3 else 20.0 + i % 10, "sleep": 1 + i % 4,
            "exercise": 1 + i % 3, "smoking": 1 + (i // 2) % 4, "alcohol": 1 + (i // 4) % 4,
            "breakfast": 1 + (i // 3) % 3, "snacking": 1 + (i // 5) % 3}


class Edge:
    """Requests through nginx, each from a loopback address of its own choosing."""

    def __init__(self, port, certificate):
        self.port = port
        self.context = ssl.create_default_context(cafile=certificate)

    def ask(self, source, method, path, body=None, headers=None):
        status, body, _ = self.ask_with_headers(source, method, path, body, headers)
        return status, body

    def ask_with_headers(self, source, method, path, body=None, headers=None):
        raw = socket.create_connection(("127.0.0.1", self.port), timeout=10, source_address=(source, 0))
        # http.client writes the head and the body apart: without this, each waits out a delayed ACK.
        raw.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        connection = http.client.HTTPSConnection(HOST, self.port, context=self.context, timeout=10)
        connection.sock = self.context.wrap_socket(raw, server_hostname=HOST)
        sent = {"Content-Type": "application/json"} if body is not None else {}
        sent.update(headers or {})
        connection.request(method, path, body=body, headers=sent)
        reply = connection.getresponse()
        result = reply.status, reply.read(), dict(reply.getheaders())
        connection.close()
        return result


def ask(port, method, path, body=None, headers=None, timeout=5):
    """One request on a connection of its own to a server on loopback: its status and body."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    sent = dict(headers or {})
    if body is not None:
        sent.setdefault("Content-Type", "application/json")
    connection.request(method, path, body=body, headers=sent)
    reply = connection.getresponse()
    result = reply.status, reply.read()
    connection.close()
    return result


def direct(port, body):
    return ask(port, "POST", "/api/zelvar", body)


def answered(work, name, client=r"\S+"):
    return len(re.findall(client + r" POST /api/zelvar \d+", (Path(work) / f"{name}.log").read_text()))


def answered_when_logged(work, expected, client=r"\S+"):
    """The requests both instances logged (of one client, or of all), once they have logged as many
    as expected or ten seconds have passed: they write their lines on a thread of their own."""
    deadline = time.monotonic() + 10
    while True:
        counts = answered(work, "a", client), answered(work, "b", client)
        if sum(counts) >= expected or time.monotonic() > deadline:
            return counts
        time.sleep(0.05)


def check_client_map(nginx, work):
    """The site's own map from an address to a client, in a second nginx that shows what it makes of
    addresses it is told (loopback has no other IPv6 addresses to come from)."""
    site = Path(work, "zelvar.conf").read_text()
    start = site.index("map $remote_addr $zelvar_client")
    client_map = site[start:site.index("\n}", start) + 2]
    def configure(port):
        Path(work, "map.conf").write_text(f"""worker_processes 1;
pid {work}/map.pid;
error_log {work}/map.log warn;
events {{ worker_connections 16; }}
http {{
    client_body_temp_path {work}/temp/body;
    proxy_temp_path {work}/temp/proxy;
    fastcgi_temp_path {work}/temp/fastcgi;
    uwsgi_temp_path {work}/temp/uwsgi;
    scgi_temp_path {work}/temp/scgi;
    {client_map}
    server {{
        listen 127.0.0.1:{port};
        set_real_ip_from 127.0.0.1;
        real_ip_header X-Real-IP;
        location / {{ return 200 "$zelvar_client"; }}
    }}
}}
""")
    port = start_nginx(nginx, work, "map", configure)
    try:
        for address, client in [("203.0.113.7", "203.0.113.7"),
                                ("2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"),
                                ("2001:db8:1:2::1", "2001:db8:1:2::/64"),
                                ("2001:db8::5", "2001:db8::/64"),
                                ("2001:db8:0:3::7", "2001:db8:0:3::/64"),
                                ("2001::1", "2001::/64"),
                                ("::1", "::/64"),
                                ("fe80:1:2:3:4::5", "fe80:1:2:3::/64")]:
            seen = ask(port, "GET", "/", headers={"X-Real-IP": address})[1].decode()
            if seen != client:
                fail(f"the site counts {address} as {seen!r}, not {client!r}", work)
    finally:
        os.kill(int(Path(work, "map.pid").read_text()), signal.SIGTERM)


def check_forged_hosts(edge, work):
    """The instances are told the host the client names, so only this site's own name passes the
    edge: another name, an address, none at all or two are refused there and never reach an
    instance, and a handshake for another name (or for none) fails."""
    client = "127.0.13.1"

    def raw(head, server_name=HOST, context=edge.context):
        with socket.create_connection(("127.0.0.1", edge.port), timeout=10, source_address=(client, 0)) as plain:
            with context.wrap_socket(plain, server_hostname=server_name) as tls:
                tls.sendall(head.encode())
                reply = b""
                while b"\r\n" not in reply:
                    chunk = tls.recv(4096)
                    if not chunk:
                        break
                    reply += chunk
        return int(reply.split(b" ")[1]) if reply.startswith(b"HTTP/") else reply

    body = json.dumps(questionnaire(7))
    request = "POST /api/zelvar HTTP/1.1\r\n{}Content-Type: application/json\r\nContent-Length: {}\r\n" \
              "Connection: close\r\n\r\n{}"
    for what, hosts, expected in [("another name", ["attacker.example"], 421),
                                  ("another name and this port", [f"attacker.example:{edge.port}"], 421),
                                  ("this name inside another", [f"{HOST}.attacker.example:{edge.port}"], 421),
                                  ("this name with a prefix", [f"evil{HOST}"], 421),
                                  ("an address", [f"127.0.0.1:{edge.port}"], 421),
                                  ("two hosts", [f"{HOST}:{edge.port}", "attacker.example"], 400),
                                  ("this site", [f"{HOST}:{edge.port}"], 200)]:
        head = "".join(f"Host: {host}\r\n" for host in hosts)
        status = raw(request.format(head, len(body), body))
        if status != expected:
            fail(f"a request naming {what} ({hosts}): {status!r}, not {expected}", work)
    status = raw(f"POST /api/zelvar HTTP/1.0\r\nContent-Length: {len(body)}\r\n\r\n{body}")
    if status != 421:
        fail(f"a request naming no host: {status!r}", work)
    if sum(answered_when_logged(work, 1, re.escape(client))) != 1:
        fail("a request for another host reached an instance", work)
    # Whatever certificate came back: the edge must end the handshake itself.
    trusting = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    trusting.check_hostname = False
    trusting.verify_mode = ssl.CERT_NONE
    for server_name in ["attacker.example", None]:
        try:
            raw(request.format(f"Host: {HOST}\r\n", len(body), body), server_name, trusting)
        except ssl.SSLError:
            continue
        fail(f"a TLS handshake for {server_name or 'no name'} was taken", work)


def start_edge(build, work, nginx, port_a, port_b, edge_port=None):
    """The shipped site in front of the two instances, with this machine's ports, certificate and
    paths, started: the edge to ask. It listens on edge_port, or on a free port (never 443): the
    organiser's browser names the port in the host and the origin alike."""
    # An ECDSA key, as a certificate authority issues today: it is made at once, and each of
    # the check's several hundred handshakes costs nginx a fraction of what RSA would.
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "1",
                    "-subj", f"/CN={HOST}", "-addext", f"subjectAltName=DNS:{HOST}",
                    "-keyout", f"{work}/privkey.pem", "-out", f"{work}/fullchain.pem"],
                   check=True, capture_output=True)
    temp = Path(work, "temp")
    temp.mkdir()
    os.chmod(temp, 0o777)
    shipped_site = (build / "deploy" / "zelvar.conf").read_text()

    def configure(edge_port):
        # The site as the build generates it from the protocol's values, with this machine's
        # ports, certificate and paths.
        site = shipped_site
        for shipped, here in [("listen 443 ssl http2 default_server;",
                               f"listen 127.0.0.1:{edge_port} ssl http2 default_server;"),
                              ("    listen [::]:443 ssl http2 default_server;\n", ""),
                              ("listen 443 ssl http2;", f"listen 127.0.0.1:{edge_port} ssl http2;"),
                              ("    listen [::]:443 ssl http2;\n", ""),
                              ("127.0.0.1:8081", f"127.0.0.1:{port_a}"),
                              ("127.0.0.1:8082", f"127.0.0.1:{port_b}"),
                              ("/etc/ssl/zelvar/", f"{work}/")]:
            if shipped not in site:
                fail(f"the site no longer holds {shipped!r}")
            site = site.replace(shipped, here)
        Path(work, "zelvar.conf").write_text(site)
        Path(work, "nginx.conf").write_text(f"""worker_processes 1;
pid {work}/nginx.pid;
error_log {work}/nginx.log warn;
events {{ worker_connections 256; }}
http {{
client_body_temp_path {temp}/body;
proxy_temp_path {temp}/proxy;
fastcgi_temp_path {temp}/fastcgi;
uwsgi_temp_path {temp}/uwsgi;
scgi_temp_path {temp}/scgi;
include {work}/zelvar.conf;
}}
""")

    return Edge(start_nginx(nginx, work, "nginx", configure, edge_port), f"{work}/fullchain.pem")


def main():
    build = Path(sys.argv[1]).resolve()
    body_limit, burst = int(sys.argv[2]) * 1024, int(sys.argv[3])
    server = str(build / "src" / "server" / "zelvar-server")
    nginx = shutil.which("nginx") or "/usr/sbin/nginx"
    work = tempfile.mkdtemp()
    os.chmod(work, 0o755)
    processes = []
    try:
        a, port_a = start_instance(server, work, "a")
        b, port_b = start_instance(server, work, "b")
        reference, port_reference = start_instance(server, work, "reference")
        processes += [a, b, reference]

        edge = start_edge(build, work, nginx, port_a, port_b)

        # A few hundred visitors, each from an address of their own: every result as the
        # service computes it directly.
        visitors = 300
        for i in range(visitors):
            body = json.dumps(questionnaire(i), separators=(",", ":"))
            status, reply = edge.ask(f"127.0.{1 + i // 200}.{1 + i % 200}", "POST", "/api/zelvar", body)
            if (status, reply) != direct(port_reference, body):
                fail(f"visitor {i}: {status} {reply!r}", work)
        through_a, through_b = answered_when_logged(work, visitors)
        if through_a + through_b != visitors or min(through_a, through_b) < visitors // 4:
            fail(f"balancing: {through_a} and {through_b} of {visitors}", work)
        # The instances log the visitor the edge names, not the edge.
        logged = (Path(work) / "a.log").read_text() + (Path(work) / "b.log").read_text()
        if "127.0.0.1 POST" in logged or "127.0.1.1 POST /api/zelvar 200" not in logged:
            fail("the instances do not log the client the edge names", work)

        # One client opens 48 connections to the health probe at once, again and again, while
        # five visitors come at a human pace: the client meets its own limits (429), the
        # instances stay in, and no visitor ever meets a 502.
        import threading
        stop = threading.Event()
        flood_statuses = []

        def flood_one():
            while not stop.is_set():
                try:
                    flood_statuses.append(edge.ask("127.0.11.1", "GET", "/healthz")[0])
                except OSError:
                    flood_statuses.append(0)

        flooders = [threading.Thread(target=flood_one) for _ in range(48)]
        for thread in flooders:
            thread.start()
        visitor_statuses = []
        for i in range(10):
            body = json.dumps(questionnaire(i), separators=(",", ":"))
            visitor_statuses.append(edge.ask(f"127.0.12.{1 + i % 5}", "POST", "/api/zelvar", body)[0])
            visitor_statuses.append(edge.ask(f"127.0.12.{1 + i % 5}", "GET", "/healthz")[0])
            time.sleep(0.2)
        stop.set()
        for thread in flooders:
            thread.join()
        if any(status != 200 for status in visitor_statuses):
            fail(f"visitors during a flood of 48 connections: {visitor_statuses}", work)
        if 502 in flood_statuses or 429 not in flood_statuses:
            fail(f"the flooding client: {sorted(set(flood_statuses))}", work)
        # Refusals are the limits working: logged below the error level nginx logs by default.
        refusals_as_errors = [line for line in (Path(work) / "nginx.log").read_text().splitlines()
                              if "limiting" in line and "[error]" in line]
        if refusals_as_errors:
            fail(f"refusals fill the error log: {refusals_as_errors[0]}", work)

        # A flood from one address: the rate's one and the burst pass, then the edge answers as
        # the service would.
        body = json.dumps(questionnaire(1))
        started = time.monotonic()
        flood = [edge.ask("127.0.9.1", "POST", "/api/zelvar", body) for _ in range(20)]
        answered_now = sum(1 for status, _ in flood if status == 200)
        if time.monotonic() - started < 1 and answered_now != 1 + burst:
            fail(f"a flood of 20: {answered_now} answered, expected {1 + burst}", work)
        # On a busy machine the flood may take seconds, and the bucket refills meanwhile: whatever
        # the pace, most are refused, in the service's words.
        refused = [reply for status, reply in flood if status == 429]
        if len(refused) < len(flood) // 2 or any("Za szybko".encode() not in reply for reply in refused):
            fail(f"past the limit: {[status for status, _ in flood]} {refused[:1]!r}", work)
        status, reply = edge.ask("127.0.9.2", "POST", "/api/zelvar", " " * (body_limit + 1))
        if status != 413:
            fail(f"past {body_limit} bytes: {status} {reply!r}", work)
        # A head past the instances' limit, in one header or in several, or a request line too
        # long: the protocol's 431 and its words, as an instance would answer; a head within it
        # passes.
        head_limit = 8 * 1024
        big_heads = [("one header", "/api/zelvar", {"X-Padding": "a" * head_limit}),
                     ("several headers", "/api/zelvar",
                      {f"X-Padding-{n}": "a" * (head_limit // 4) for n in range(5)}),
                     ("a long request line", "/api/zelvar?" + "a" * head_limit, {})]
        for n, (what, path, headers) in enumerate(big_heads):
            status, reply = edge.ask(f"127.0.9.{20 + n}", "POST", path, body, headers)
            if status != 431 or json.loads(reply) != {"message": "Nagłówki żądania są zbyt duże."}:
                fail(f"a head past {head_limit} bytes, {what}: {status} {reply!r}", work)
        status, reply = edge.ask("127.0.9.30", "POST", "/api/zelvar", body, {"X-Padding": "a" * (head_limit // 2)})
        if status != 200:
            fail(f"a head of {head_limit // 2} bytes: {status} {reply!r}", work)
        check_forged_hosts(edge, work)
        for source, method, path, expected in [("127.0.9.3", "GET", "/api/zelvar", 405),
                                               ("127.0.9.4", "GET", "/other", 404),
                                               ("127.0.9.5", "GET", "/healthz", 200),
                                               ("127.0.9.6", "GET", "/.zelvar/head-too-large", 404)]:
            status, reply = edge.ask(source, method, path)
            if status != expected:
                fail(f"{method} {path}: {status}", work)

        # An instance dies: every visitor is still answered, by the other.
        a.send_signal(signal.SIGKILL)
        a.wait()
        for i in range(30):
            body = json.dumps(questionnaire(i), separators=(",", ":"))
            status, reply = edge.ask(f"127.0.10.{1 + i}", "POST", "/api/zelvar", body)
            if (status, reply) != direct(port_reference, body):
                fail(f"after the kill, visitor {i}: {status} {reply!r}", work)
        check_client_map(nginx, work)
        print(f"nginx edge ok: {through_a} + {through_b} of {visitors} balanced; 429, 413, 431, 405, 404, "
              "another host refused, the client named, a 48-connection flood, IPv6 by /64, failover")
    finally:
        stop_started(processes, work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

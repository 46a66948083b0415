#!/usr/bin/env python3
"""The organiser signs in through the shipped nginx site on a port other than 443, as a browser
does: Debian's headless Chromium opens https://zelvar.example.org:PORT/stats (the name mapped to
loopback, the site's own certificate trusted by its key), types the password into the form and
sends it. The browser's Origin names the port; the edge must tell the instance the host with that
same port, or the instance takes its own form for another site's. The cookie it gets is Secure and
out of scripts' reach, and a form sent from another site through the same edge is still refused.

Usage: check_edge_login.py BUILD_DIR
"""
import base64
import hashlib
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_nginx import HOST, fail, start_edge, start_instance, stop_started  # noqa: E402
from check_stats_page import start_chromium  # noqa: E402

PASSWORD = "hasło organizatora"


def key_pin(certificate):
    """The base64 SHA-256 of the certificate's public key, as Chromium names a key it is told to trust."""
    der = ssl.PEM_cert_to_DER_cert(Path(certificate).read_text())
    public_key = subprocess.run(["openssl", "x509", "-inform", "DER", "-pubkey", "-noout"], input=der,
                                capture_output=True, check=True).stdout
    spki = subprocess.run(["openssl", "pkey", "-pubin", "-outform", "DER"], input=public_key,
                          capture_output=True, check=True).stdout
    return base64.b64encode(hashlib.sha256(spki).digest()).decode()


def start_browser(chromium, work, certificate):
    return start_chromium(chromium, work, [f"--host-resolver-rules=MAP {HOST} 127.0.0.1",
                                           f"--ignore-certificate-errors-spki-list={key_pin(certificate)}"])


def main():
    build = Path(sys.argv[1]).resolve()
    server = str(build / "src" / "server" / "zelvar-server")
    nginx = shutil.which("nginx") or "/usr/sbin/nginx"
    chromium = shutil.which("chromium")
    if not chromium:
        fail("Debian's chromium is not installed")
    work = tempfile.mkdtemp()
    os.chmod(work, 0o755)
    processes = []
    try:
        subprocess.run([server, "--set-stats-password", f"{work}/password"], input=f"{PASSWORD}\n" * 2,
                       check=True, capture_output=True, text=True)
        instance, port = start_instance(server, work, "a", ["--stats-db", f"{work}/stats.db",
                                                            "--stats-password-file", f"{work}/password"])
        processes.append(instance)
        edge = start_edge(build, work, nginx, port, port)
        if edge.port == 443:
            fail("the edge must listen on a port other than 443 here")
        browser, tools = start_browser(chromium, work, f"{work}/fullchain.pem")
        processes.append(browser)
        tools.call("Page.enable")
        tools.call("Runtime.enable")
        tools.call("Network.enable")

        site = f"https://{HOST}:{edge.port}"
        tools.load(f"{site}/stats?lang=en")
        if tools.evaluate("document.querySelector('#password') !== null") is not True:
            fail(f"no login form at {site}/stats: {tools.evaluate('document.body.innerText')!r}", work)
        tools.evaluate(f"document.querySelector('#password').value = {json.dumps(PASSWORD)};"
                       "document.querySelector('form').submit(); true")
        tools.wait_for("document.readyState === 'complete' && document.querySelector('#password') === null"
                       " && document.body !== null && document.body.innerText.length > 0")
        if tools.evaluate("location.pathname === '/stats' && document.querySelector('main h1') !== null") is not True:
            fail(f"the login through the edge on port {edge.port} ended at {tools.evaluate('location.href')}: "
                 f"{tools.evaluate('document.body.innerText')!r}", work)
        cookies = tools.call("Network.getCookies", urls=[f"{site}/stats"])["cookies"]
        if len(cookies) != 1 or not cookies[0]["secure"] or not cookies[0]["httpOnly"]:
            fail(f"the session's cookie through the edge: {cookies}", work)

        # The same form sent from another site, through the same edge, with the browser's cookie:
        # the instance still tells it apart by its origin.
        session = f"{cookies[0]['name']}={cookies[0]['value']}"
        for origin, expected in [("https://attacker.example", 403), (f"https://{HOST}:{edge.port + 1}", 403),
                                 (f"https://{HOST}", 403), (f"http://{HOST}:{edge.port}", 403),
                                 (f"https://{HOST}:{edge.port}", 303)]:
            status, _, _ = edge.ask_with_headers("127.0.5.1", "POST", "/stats/login",
                                                 "password=" + urllib.parse.quote_plus(PASSWORD),
                                                 {"Content-Type": "application/x-www-form-urlencoded",
                                                  "Origin": origin, "Cookie": session})
            if status != expected:
                fail(f"a login form from {origin} through the edge: {status}, not {expected}", work)
        print(f"the organiser signs in through the shipped site on port {edge.port} in Chromium; "
              "another site's form is refused")
    finally:
        stop_started(processes, work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

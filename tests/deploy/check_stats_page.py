#!/usr/bin/env python3
"""The organiser's page in a real browser: Debian's headless Chromium, driven through its DevTools
protocol, signs in with the form as a person would, opens a day in each language and reads the
DOM: every chart has its table of numbers, nothing runs a script, the page names its language.
A screenshot of each is saved for the eye (ZELVAR_STATS_SHOTS=folder).

Usage: check_stats_page.py BUILD_DIR
"""
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_nginx import fail  # noqa: E402


class DevTools:
    """A WebSocket client of the least kind, enough for DevTools' JSON messages."""

    def __init__(self, url):
        match = re.match(r"ws://([^:/]+):(\d+)(/.*)", url)
        self.sock = socket.create_connection((match.group(1), int(match.group(2))), timeout=30)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {match.group(3)} HTTP/1.1\r\nHost: {match.group(1)}:{match.group(2)}\r\n"
                           f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            head += self.sock.recv(1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            fail(f"DevTools refused the connection: {head!r}")
        self.next_id = 0

    def _send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        length = len(data)
        header = bytes([0x81]) + (bytes([0x80 | length]) if length < 126 else
                                  bytes([0x80 | 126]) + struct.pack(">H", length) if length < 65536 else
                                  bytes([0x80 | 127]) + struct.pack(">Q", length))
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _exactly(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                fail("DevTools closed the connection")
            data += chunk
        return data

    def _receive(self):
        message = b""
        while True:
            first, second = self._exactly(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._exactly(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._exactly(8))[0]
            message += self._exactly(length)
            if first & 0x80:
                return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    fail(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        return self.call("Runtime.evaluate", expression=expression, returnByValue=True)["result"].get("value")

    def load(self, url):
        self.call("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete' && location.href.length > 0")

    def wait_for(self, expression, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.1)
        fail(f"the page never came to: {expression}; it is {self.evaluate('location.href')}: "
             f"{self.evaluate('document.body && document.body.innerText')!r}")


def main():
    build = Path(sys.argv[1]).resolve()
    server = str(build / "src" / "server" / "zelvar-server")
    chromium = shutil.which("chromium")
    if not chromium:
        fail("Debian's chromium is not installed")
    work = tempfile.mkdtemp()
    shots = os.environ.get("ZELVAR_STATS_SHOTS")
    processes = []
    try:
        database = f"{work}/stats.db"
        token = subprocess.run([server, "--stats-db", database, "--add-stand", "Hala <A> & \"B\""],
                               capture_output=True, text=True)
        if token.returncode == 0:
            fail("a stand name with markup was taken")
        token = subprocess.run([server, "--stats-db", database, "--add-stand", "Hala A"], check=True,
                               capture_output=True, text=True).stdout.strip()
        subprocess.run([server, "--set-stats-password", f"{work}/password"], input="hasło organizatora\n" * 2,
                       check=True, capture_output=True, text=True)
        log = open(f"{work}/server.log", "w")
        service = subprocess.Popen([server, "--port", "0", "--stats-db", database, "--stats-password-file",
                                    f"{work}/password"], stderr=log)
        processes.append(service)
        for _ in range(200):
            match = re.search(r"127\.0\.0\.1:(\d+)", Path(work, "server.log").read_text())
            if match:
                break
            time.sleep(0.025)
        port = int(match.group(1))
        base = f"http://127.0.0.1:{port}"
        counts = {"started.pl": 4, "started.en": 2, "started.uk": 1, "finished": 6, "code": 3, "idle": 1,
                  "band.-2": 1, "band.3": 4, "band.8": 1, "improve.weight": 4, "improve.smoking": 2}
        for step in range(1, 9):
            counts[f"reached.{step}"] = 7 if step < 4 else 6
        for habit, highest in {"sleep": 4, "exercise": 3, "smoking": 4, "alcohol": 4, "breakfast": 3,
                               "snacking": 3}.items():
            counts[f"answer.{habit}.1"] = 4
            counts[f"answer.{habit}.{highest}"] = 2
        # A quarter of two hours ago: the service takes a stand's batches of the last month only.
        start = int(time.time()) // 900 * 900 - 7200
        day = time.strftime("%Y-%m-%d", time.localtime((start + 899) // 3600 * 3600))
        body = json.dumps({"batch": "0123456789abcdef0123456789abcdef", "from": start, "to": start + 900,
                           "counts": counts}).encode()
        request = urllib.request.Request(f"{base}/api/stats", data=body, method="POST",
                                         headers={"Authorization": f"Bearer {token}",
                                                  "Content-Type": "application/json"})
        if urllib.request.urlopen(request).status != 200:
            fail("the batch was not taken")

        debug_port = socket.socket()
        debug_port.bind(("127.0.0.1", 0))
        devtools_port = debug_port.getsockname()[1]
        debug_port.close()
        browser = subprocess.Popen([chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
                                    f"--remote-debugging-port={devtools_port}", f"--user-data-dir={work}/profile",
                                    "--window-size=1280,2400", "--no-first-run", "about:blank"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(browser)
        for _ in range(200):
            try:
                targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{devtools_port}/json"))
                page = next(t for t in targets if t["type"] == "page")
                break
            except (OSError, StopIteration):
                time.sleep(0.1)
        else:
            fail("Chromium did not start")
        tools = DevTools(page["webSocketDebuggerUrl"])
        tools.call("Page.enable")
        tools.call("Runtime.enable")

        # Signed in as a person signs in: the form, typed and sent.
        tools.load(f"{base}/stats?lang=en")
        if tools.evaluate("document.querySelector('input[type=password]') !== null") is not True:
            fail("no login form")
        tools.evaluate("document.querySelector('#password').value = 'hasło organizatora';"
                       "document.querySelector('form').submit(); true")
        tools.wait_for("location.pathname === '/stats' && document.querySelector('main h1') !== null "
                       "&& document.querySelector('#password') === null")
        for language, heading in [("pl", "Do którego kroku doszli"), ("en", "How far they got"),
                                  ("uk", "До якого кроку дійшли")]:
            tools.load(f"{base}/stats?lang={language}&day={day}")
            facts = tools.evaluate("""(() => ({
                lang: document.documentElement.lang,
                headings: [...document.querySelectorAll('h2')].map(h => h.textContent),
                charts: document.querySelectorAll('section svg[aria-hidden=true]').length,
                tables: document.querySelectorAll('section table caption').length,
                scripts: document.scripts.length,
                funnel: [...document.querySelectorAll('section')].find(s => s.querySelector('h2').textContent
                        === %s).querySelector('table').innerText,
                cookieVisible: document.cookie,
            }))()""" % json.dumps(heading))
            if facts["lang"] != language or heading not in facts["headings"]:
                fail(f"{language}: {facts}")
            if facts["charts"] != 6 or facts["tables"] != 6:
                fail(f"{language}: {facts['charts']} charts and {facts['tables']} tables")
            if facts["scripts"] != 0 or facts["cookieVisible"] != "":
                fail(f"{language}: scripts {facts['scripts']}, the cookie seen by a script {facts['cookieVisible']!r}")
            if "7" not in facts["funnel"] or "6" not in facts["funnel"]:
                fail(f"{language}: the funnel's table {facts['funnel']!r}")
            if shots:
                Path(shots).mkdir(parents=True, exist_ok=True)
                picture = tools.call("Page.captureScreenshot", format="png", captureBeyondViewport=True)
                Path(shots, f"stats-{language}.png").write_bytes(base64.b64decode(picture["data"]))
        print("the page signs in, reads in three languages, every chart with its table, no script")
    finally:
        for process in processes:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

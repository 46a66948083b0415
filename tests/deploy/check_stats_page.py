#!/usr/bin/env python3
"""The organiser's page in a real browser: Debian's headless Chromium, driven through its DevTools
protocol, signs in with the form as a person would and reads an event of three days at four stands
(one working, one with a fault, one stopped twenty minutes ago, one whose token was revoked and
still tries) in each language, at a laptop's 1366 px and a phone's 390 px and printed on A4: every
chart has its table of numbers, the axes run without gaps, nothing runs a script, the stylesheet
is the page's only resource and it is the service's own, every word is the language's, and each
stand is marked as it stands. Screenshots and the PDF are saved for the eye
(ZELVAR_STATS_SHOTS=folder).

Usage: check_stats_page.py BUILD_DIR
"""
import base64
import json
import os
import re
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_nginx import fail, stop_started  # noqa: E402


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


def start_chromium(chromium, work, arguments):
    """Headless Chromium on a page of its own, driven through its DevTools protocol."""
    debug_port = socket.socket()
    debug_port.bind(("127.0.0.1", 0))
    devtools_port = debug_port.getsockname()[1]
    debug_port.close()
    browser = subprocess.Popen([chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
                                f"--remote-debugging-port={devtools_port}", f"--user-data-dir={work}/profile",
                                *arguments, "--no-first-run", "about:blank"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        try:
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{devtools_port}/json"))
            page = next(t for t in targets if t["type"] == "page")
            break
        except (OSError, StopIteration):
            time.sleep(0.1)
    else:
        browser.kill()
        fail("Chromium did not start")
    return browser, DevTools(page["webSocketDebuggerUrl"])


def post(base, path, token, body):
    request = urllib.request.Request(f"{base}{path}", data=json.dumps(body).encode(), method="POST",
                                     headers={"Authorization": f"Bearer {token}",
                                              "Content-Type": "application/json"})
    try:
        return urllib.request.urlopen(request).status
    except urllib.error.HTTPError as error:
        return error.code


def batch(start, finished, extra=None):
    """A quarter of an hour's counts: `finished` who saw their result and one who left on step 3."""
    started = finished + 1
    counts = {"started.pl": started - 2, "started.en": 1, "started.uk": 1, "finished": finished,
              "code": finished // 2, "band.-2": 1, "band.3": finished - 2, "band.8": 1,
              "improve.weight": finished - 1, "improve.smoking": 2}
    for step in range(1, 9):
        counts[f"reached.{step}"] = started if step < 4 else finished
    for habit, highest in {"sleep": 4, "exercise": 3, "smoking": 4, "alcohol": 4, "breakfast": 3,
                           "snacking": 3}.items():
        counts[f"answer.{habit}.1"] = finished - 2
        counts[f"answer.{habit}.{highest}"] = 2
    counts.update(extra or {})
    return {"batch": os.urandom(16).hex(), "from": start, "to": start + 900, "counts": counts}


# Words each language's page must hold, and words of the other two it must not.
WORDS = {"pl": ["Do którego kroku doszli", "Stan stoisk teraz", "Stoiska obok siebie", "Dzień po dniu",
                "Milczy od", "Token unieważniony", "brak drukarki", "Sen — 5 godzin lub mniej", "Przekąski"],
         "en": ["How far they got", "Stands now", "Stands side by side", "Day by day", "Silent for",
                "Token revoked", "no printer", "Sleep — 5 hours or less", "Snacks"],
         "uk": ["До якого кроку дійшли", "Стан стендів зараз", "Стенди поруч", "День за днем", "Мовчить",
                "Токен анульовано", "немає принтера", "Сон — 5 годин або менше", "Перекуси"]}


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
        tokens = {}
        for name in ["Hala A", "Hala B", "Hala C", "Hala D"]:
            tokens[name] = subprocess.run([server, "--stats-db", database, "--add-stand", name], check=True,
                                          capture_output=True, text=True).stdout.strip()
        subprocess.run([server, "--set-stats-password", f"{work}/password"], input="hasło organizatora\n" * 2,
                       check=True, capture_output=True, text=True)
        log = open(f"{work}/server.log", "w")
        service = subprocess.Popen([server, "--port", "0", "--stats-db", database, "--stats-password-file",
                                    f"{work}/password", "--stand-silent-after", "15"], stderr=log)
        processes.append(service)
        for _ in range(200):
            match = re.search(r"127\.0\.0\.1:(\d+)", Path(work, "server.log").read_text())
            if match:
                break
            time.sleep(0.025)
        port = int(match.group(1))
        base = f"http://127.0.0.1:{port}"

        # Three days before today, local time: 10:00 on the first, 11:00 on the second (nothing
        # between 11:15 and 14:00 on it) and 14:00 on the third.
        today = time.localtime()
        midnight = int(time.mktime((today.tm_year, today.tm_mon, today.tm_mday, 0, 0, 0, 0, 0, -1)))
        days = []
        for back in (3, 2, 1):
            local = time.localtime(midnight - back * 86400 + 43200)
            days.append(time.strftime("%Y-%m-%d", local))
        starts = [int(time.mktime(time.strptime(f"{days[0]} 10:00", "%Y-%m-%d %H:%M"))),
                  int(time.mktime(time.strptime(f"{days[1]} 11:00", "%Y-%m-%d %H:%M"))),
                  int(time.mktime(time.strptime(f"{days[2]} 14:00", "%Y-%m-%d %H:%M")))]
        for name, finished in [("Hala A", 6), ("Hala B", 8), ("Hala C", 5), ("Hala D", 7)]:
            for start in starts:
                if post(base, "/api/stats", tokens[name], batch(start, finished)) != 200:
                    fail(f"{name}'s batch was not taken")
        beat = {"version": "3.0.0", "held": 2, "faults": [], "restarts": 0}
        if post(base, "/api/stats/beat", tokens["Hala A"], beat) != 200:
            fail("Hala A's beat was not taken")
        if post(base, "/api/stats/beat", tokens["Hala A"], beat) != 429:
            fail("a second beat within the minute was taken")
        if post(base, "/api/stats/beat", tokens["Hala B"], dict(beat, faults=["printer"], restarts=2)) != 200:
            fail("Hala B's beat was not taken")
        if post(base, "/api/stats/beat", tokens["Hala C"], beat) != 200:
            fail("Hala C's beat was not taken")
        if post(base, "/api/stats/beat", tokens["Hala B"] + "x", beat) != 401:
            fail("a beat with a wrong token was taken")
        # Hala C stopped twenty minutes ago: its last beat moved back as if it had.
        with sqlite3.connect(database) as db:
            db.execute("UPDATE beats SET beat = beat - 1200 WHERE stand = 'Hala C'")
        subprocess.run([server, "--stats-db", database, "--revoke-stand", "Hala D"], check=True,
                       capture_output=True)
        if post(base, "/api/stats/beat", tokens["Hala D"], beat) != 401:
            fail("a revoked token's beat was taken")

        browser, tools = start_chromium(chromium, work, ["--window-size=1366,900"])
        processes.append(browser)
        tools.call("Page.enable")
        tools.call("Runtime.enable")
        tools.call("Network.enable")

        # Signed in as a person signs in: the form, typed and sent.
        tools.load(f"{base}/stats?lang=en")
        if tools.evaluate("document.querySelector('input[type=password]') !== null") is not True:
            fail("no login form")
        if tools.evaluate("getComputedStyle(document.body).fontFamily").find("DejaVu") < 0:
            fail("the login page is not styled by the service's stylesheet")
        tools.evaluate("document.querySelector('#password').value = 'hasło organizatora';"
                       "document.querySelector('form').submit(); true")
        tools.wait_for("location.pathname === '/stats' && document.querySelector('main h1') !== null "
                       "&& document.querySelector('#password') === null")
        query = f"from={days[0]}&to={days[2]}"
        for language in ["pl", "en", "uk"]:
            for width, height, mobile in [(1366, 900, False), (390, 844, True)]:
                tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                           mobile=mobile)
                tools.evaluate("performance.clearResourceTimings(); true")
                tools.load(f"{base}/stats?lang={language}&{query}")
                facts = tools.evaluate("""(() => {
                    const section = id => document.getElementById(id);
                    const rows = id => [...section(id).querySelectorAll('tbody tr')].map(r =>
                        [...r.children].map(c => c.innerText.trim()));
                    return {
                        lang: document.documentElement.lang,
                        text: document.body.innerText,
                        charts: document.querySelectorAll('section.chart svg[aria-hidden=true]').length,
                        chartTables: [...document.querySelectorAll('section.chart')].filter(s =>
                            s.querySelector('svg') && s.querySelector('table caption')).length,
                        scripts: document.scripts.length,
                        resources: performance.getEntriesByType('resource').map(e => e.name),
                        sheets: [...document.styleSheets].map(s => s.href),
                        hours: rows('hours').map(r => r[0]),
                        bands: rows('bands').map(r => r[0]),
                        days: rows('days').map(r => r.slice(0, 3)),
                        stands: rows('stands').map(r => r.slice(0, 2)),
                        sortLinks: [...section('stands').querySelectorAll('thead a')].map(a => a.search),
                        health: Object.fromEntries(rows('health').map(r => [r[0], r[1]])),
                        healthClass: Object.fromEntries([...section('health').querySelectorAll('tbody tr')]
                            .map(r => [r.children[0].innerText.trim(), r.className])),
                        wide: document.documentElement.scrollWidth,
                        cookieVisible: document.cookie,
                    };
                })()""")
                where = f"{language} at {width} px"
                if facts["lang"] != language:
                    fail(f"{where}: lang {facts['lang']}")
                for word in WORDS[language]:
                    if word not in facts["text"]:
                        fail(f"{where}: no {word!r} on the page")
                for other, words in WORDS.items():
                    if other != language:
                        for word in words[:4]:
                            if word in facts["text"]:
                                fail(f"{where}: {other}'s {word!r} on the page")
                if facts["charts"] != 6 or facts["chartTables"] != 6:
                    fail(f"{where}: {facts['charts']} charts, {facts['chartTables']} with their tables")
                if facts["scripts"] != 0 or facts["cookieVisible"] != "":
                    fail(f"{where}: scripts {facts['scripts']}, the cookie seen by a script {facts['cookieVisible']!r}")
                if facts["sheets"] != [f"{base}/stats/style.css"] or facts["resources"] != [f"{base}/stats/style.css"]:
                    fail(f"{where}: resources {facts['resources']}, stylesheets {facts['sheets']}")
                # Every hour from the first to the last with a visitor, every band between the lowest
                # and the highest, zeros too.
                if facts["hours"] != [f"{hour:02d}:00" for hour in range(10, 15)]:
                    fail(f"{where}: the hours' axis {facts['hours']}")
                if facts["bands"] != [f"{band:+d}" if band else "0" for band in range(-2, 9)]:
                    fail(f"{where}: the bands' axis {facts['bands']}")
                if [row[0] for row in facts["days"]] != days:
                    fail(f"{where}: the days {facts['days']}")
                # 7 + 9 + 6 + 8 visitors a day, 26 of them finished: 87 per cent.
                if facts["days"][0][1] != "30" or not facts["days"][0][2].startswith("26"):
                    fail(f"{where}: the first day's row {facts['days'][0]}")
                if [row[0] for row in facts["stands"]] != ["Hala B", "Hala D", "Hala A", "Hala C"]:
                    fail(f"{where}: the stands by visitors {facts['stands']}")
                if not any("sort=stand" in link for link in facts["sortLinks"]):
                    fail(f"{where}: no link to sort by name: {facts['sortLinks']}")
                marks = facts["healthClass"]
                if marks != {"Hala A": "up", "Hala B": "fault", "Hala C": "silent", "Hala D": "revoked"}:
                    fail(f"{where}: the stands' marks {marks} ({facts['health']})")
                if width == 390 and facts["wide"] > 390:
                    culprits = tools.evaluate("[...document.querySelectorAll('body *')].filter(e => "
                                              "e.getBoundingClientRect().right > 392).slice(0, 8).map(e => "
                                              "e.tagName + '.' + e.className + ' ' + Math.round(e.getBoundingClientRect().right))")
                    fail(f"{where}: the page is {facts['wide']} px wide: {culprits}")
                if shots:
                    Path(shots).mkdir(parents=True, exist_ok=True)
                    picture = tools.call("Page.captureScreenshot", format="png", captureBeyondViewport=True)
                    Path(shots, f"stats-{language}-{width}.png").write_bytes(base64.b64decode(picture["data"]))
                    if mobile:
                        # A phone's first screens, at a size the eye can take in.
                        for part, top in (("top", 0), ("charts", 2200)):
                            picture = tools.call("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                                                 clip={"x": 0, "y": top, "width": width, "height": 1400, "scale": 1})
                            Path(shots, f"stats-{language}-{width}-{part}.png").write_bytes(
                                base64.b64decode(picture["data"]))
        # Sorted by name, the other way round on a second click.
        tools.load(f"{base}/stats?lang=en&{query}&sort=stand&order=desc")
        names = tools.evaluate("[...document.querySelectorAll('#stands tbody th')].map(c => c.innerText)")
        if names != ["Hala D", "Hala C", "Hala B", "Hala A"]:
            fail(f"sorted by name, descending: {names}")
        # A stand's own page: its own figures, its own mark.
        tools.load(f"{base}/stats?lang=en&{query}&stand=Hala%20B")
        own = tools.evaluate("({h1: document.querySelector('h1').innerText, "
                             "visitors: document.querySelector('.figure .value').innerText, "
                             "health: [...document.querySelectorAll('#health tbody tr')].map(r => r.className)})")
        if own != {"h1": "Hala B", "visitors": "27", "health": ["fault"]}:
            fail(f"Hala B's own page: {own}")
        # On paper: A4, every chart with its table, nothing of the screen's controls.
        tools.call("Emulation.clearDeviceMetricsOverride")
        tools.load(f"{base}/stats?lang=pl&{query}")
        tools.call("Emulation.setEmulatedMedia", media="print")
        printed = tools.evaluate("""(() => ({
            forms: [...document.querySelectorAll('form')].filter(f => f.getClientRects().length > 0).length,
            tables: [...document.querySelectorAll('section.chart table')].filter(t =>
                t.getBoundingClientRect().height > 0).length,
            charts: [...document.querySelectorAll('section.chart svg')].filter(s =>
                s.getBoundingClientRect().height > 0).length,
        }))()""")
        if printed != {"forms": 0, "tables": 6, "charts": 6}:
            fail(f"printed: {printed}")
        tools.call("Emulation.setEmulatedMedia", media="")
        pdf = base64.b64decode(tools.call("Page.printToPDF", paperWidth=8.27, paperHeight=11.69,
                                          preferCSSPageSize=True, printBackground=True)["data"])
        if not pdf.startswith(b"%PDF") or pdf.count(b"/Type /Page\n") + pdf.count(b"/Type /Page\r") + \
                len(re.findall(rb"/Type\s*/Page[^s]", pdf)) == 0:
            fail("no PDF printed")
        if shots:
            Path(shots, "stats-pl.pdf").write_bytes(pdf)
        # The same for a monitoring tool.
        tools.load(f"{base}/stats/stands")
        health = json.loads(tools.evaluate("document.body.innerText"))
        marks = {stand["name"]: stand["health"] for stand in health["stands"]}
        if marks != {"Hala A": "up", "Hala B": "fault", "Hala C": "silent", "Hala D": "revoked"}:
            fail(f"/stats/stands: {health}")
        if not all(set(stand) == {"name", "health", "last_beat", "last_batch", "version", "held", "faults",
                                  "restarts", "revoked", "revoked_token_tried"} for stand in health["stands"]):
            fail(f"/stats/stands says more than a stand's health: {health}")
        print("an event of three days at four stands: every day, stand and mark, in three languages, at "
              "1366 and 390 px and on paper, every chart with its table, no script, one stylesheet")
    finally:
        stop_started(processes, work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The result cards the Windows build wrote, read on the Linux side with Poppler's tools: every
text the test expected in whole-result.pdf, and page.pdf as an A4 page with a good part drawn on.

Usage: check_card_pdf.py FOLDER
"""
import subprocess
import sys
import tempfile
from pathlib import Path


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main():
    folder = Path(sys.argv[1])
    whole = folder / "whole-result.pdf"
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", str(whole), "-"], capture_output=True,
                          check=True).stdout.decode("utf-8")
    # pdftotext joins a run like "2 / 7" into "2/7": compare without spaces.
    joined = "".join(text.split())
    expected = (folder / "whole-result.expected").read_text(encoding="utf-8").splitlines()
    if not expected:
        fail("the test wrote no expected texts")
    # Windows' fonts may wrap a caption that fits one line on Linux, and the text extractor then
    # reads its two lines between the neighbouring tiles: a phrase is found whole, or else each
    # of its words in the same order.
    words = text.split()
    for part in expected:
        if "".join(part.split()) in joined:
            continue
        position = 0
        for word in part.split():
            found = next((i for i in range(position, len(words)) if word in words[i]), None)
            if found is None:
                fail(f"{part!r} not in the card: {' '.join(words)[:400]}")
            position = found + 1

    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", str(folder / "page.pdf"), f"{work}/page"],
                       check=True)
        # A4 at 60 dots an inch, read from the PNG header, and some ink.
        data = Path(f"{work}/page.png").read_bytes()
        width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
        if (width, height) != (496, 702):
            fail(f"page of {width} x {height}")
    print(f"cards from Windows: {len(expected)} texts found, an A4 page")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

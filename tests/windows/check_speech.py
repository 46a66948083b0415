#!/usr/bin/env python3
"""The stand's voice as the Windows build has it, under Wine: speech_check.exe synthesises a
sentence in each language with espeak-ng cross-built from Debian's source and the data shipped
beside it, checks a cut-off, and plays through the wave-out API, which Wine hands to ALSA, here
ALSA's file plugin (this machine has no sound card): what was played must reach the file.

Usage: check_speech.py SPEECH_CHECK_EXE FOLDER_HOLDING_ESPEAK_NG_DATA
Needs an X display (xvfb-run), as Wine does.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_server import wine_environment  # noqa: E402  one Wine set-up for the Windows checks

TONE_BYTES = 22050 // 5 * 2  # the check's first block of 0.2 s, 16-bit mono at espeak-ng's rate


def main():
    exe, data = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        played = Path(work) / "played.raw"
        config = Path(work) / "asound.conf"
        config.write_text(
            'pcm.!default { type file slave { pcm { type null } } file "%s" format "raw" }\n' % played)
        env = wine_environment(Path(exe).resolve().parents[2])
        env["ALSA_CONFIG_PATH"] = str(config)
        windows_data = subprocess.run(["winepath", "-w", data], env=env, capture_output=True,
                                      text=True, check=True).stdout.strip()
        result = subprocess.run(["wine", exe, windows_data], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True, timeout=300)
        print(result.stdout, end="")
        if result.returncode != 0:
            print(f"FAIL: speech_check exited with {result.returncode}")
            return 1
        if "wave-out: played" not in result.stdout:
            print("FAIL: the wave-out output did not open through Wine's ALSA driver")
            return 1
        size = played.stat().st_size if played.exists() else 0
        if size < TONE_BYTES:
            print(f"FAIL: {size} bytes reached the device, less than the {TONE_BYTES} drained")
            return 1
        print(f"speech: {size} bytes reached ALSA through wave-out")
    print("speech check: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Synthesises the program's jingle "Data/vornik.mp3" (the splash's and the about box's sound).

Four rising notes of a major chord and a held final chord, each a few harmonics under a short
attack and an exponential decay, written as 22050 Hz mono WAV and encoded with lame:

    python3 scripts/make-jingle.py data/Data/vornik.mp3
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def note(freq, start, length, volume, out):
    """Adds one note into out (a list of floats), from start seconds for length seconds."""
    first = int(start * RATE)
    count = int(length * RATE)
    attack = int(0.01 * RATE)
    for i in range(count):
        if first + i >= len(out):
            break
        t = i / RATE
        envelope = min(1.0, i / attack) * math.exp(-3.2 * t / length)
        value = (math.sin(2 * math.pi * freq * t)
                 + 0.35 * math.sin(4 * math.pi * freq * t)
                 + 0.12 * math.sin(6 * math.pi * freq * t))
        out[first + i] += volume * envelope * value


def jingle():
    length = 2.4
    out = [0.0] * int(length * RATE)
    # C5, E5, G5, C6 rising, then C major over the octave held.
    for k, freq in enumerate((523.25, 659.25, 783.99, 1046.50)):
        note(freq, 0.14 * k, 0.45, 0.30, out)
    for freq in (523.25, 659.25, 783.99, 1046.50):
        note(freq, 0.62, 1.75, 0.16, out)
    peak = max(abs(v) for v in out) or 1.0
    return [v / peak * 0.85 for v in out]


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "data/Data/vornik.mp3"
    samples = jingle()
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, "vornik.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(v * 32767)) for v in samples))
        subprocess.run(["lame", "--quiet", "-b", "64", "-m", "m", "--tt", "Vornik", wav, target], check=True)


if __name__ == "__main__":
    main()

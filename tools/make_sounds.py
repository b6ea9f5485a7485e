#!/usr/bin/env python3
"""Synthesises the game's sound effects into the folder 効果音.

Every effect is built from decaying sine partials (a small bell or marimba
voice), so the files are our own and the same on every run. Usage:
    tools/make_sounds.py [output folder]   (default: 効果音 beside tools/)
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def note(freq, start, length, volume=0.5, decay=6.0, partials=((1, 1.0), (2, 0.3), (3, 0.12))):
    """One struck tone: fast attack, exponential decay, a few harmonics."""
    return (freq, start, length, volume, decay, partials)


def glide(f0, f1, start, length, volume=0.5):
    """A tone whose pitch slides from f0 to f1, fading out."""
    return ("glide", f0, f1, start, length, volume)


def render(events, total):
    samples = [0.0] * int(total * RATE)
    for ev in events:
        if ev[0] == "glide":
            _, f0, f1, start, length, volume = ev
            phase = 0.0
            first = int(start * RATE)
            n = int(length * RATE)
            for i in range(n):
                t = i / n
                phase += 2 * math.pi * (f0 * (f1 / f0) ** t) / RATE
                env = min(1.0, i / (0.004 * RATE)) * (1 - t) ** 1.5
                if first + i < len(samples):
                    samples[first + i] += volume * env * (math.sin(phase) + 0.2 * math.sin(2 * phase))
            continue
        freq, start, length, volume, decay, partials = ev
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            env = min(1.0, t / 0.004) * math.exp(-decay * t)
            v = sum(a * math.sin(2 * math.pi * freq * k * t) * math.exp(-decay * (k - 1) * t)
                    for k, a in partials)
            if first + i < len(samples):
                samples[first + i] += volume * env * v
    # A short fade at the end, so no file stops with a click.
    fade = int(0.01 * RATE)
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return samples


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 * 32767 / peak
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))


C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.00
C6, E6, G6, C7 = 1046.50, 1318.51, 1567.98, 2093.00

EFFECTS = {
    # Program start: a rising major arpeggio that rings out.
    "起動音.WAV": ([note(C5, 0.00, 1.1, decay=3.5), note(E5, 0.12, 1.0, decay=3.5),
                    note(G5, 0.24, 0.9, decay=3.5), note(C6, 0.36, 0.9, decay=3.0, volume=0.6)], 1.3),
    # About box: a soft two-note chime.
    "バージョン情報.WAV": ([note(E6, 0.00, 0.6, 0.4, 7), note(A5, 0.10, 0.6, 0.4, 6)], 0.7),
    # About box closed: a short low tap.
    "空.WAV": ([note(G5 / 2, 0.0, 0.15, 0.6, 30, ((1, 1.0), (2, 0.2)))], 0.16),
    # Quit: a falling triad, short enough to end within the half second the game waits.
    "終了音.WAV": ([note(G5, 0.00, 0.45, decay=8), note(E5, 0.12, 0.35, decay=8),
                    note(C5, 0.24, 0.24, decay=9)], 0.48),
    # The other quit sound: a gentle downward slide.
    "終了音２.WAV": ([glide(G5, C5 / 2, 0.0, 0.45)], 0.47),
    # A molecule made: a quick bubbly blip going up.
    "作成.wav": ([glide(D5, A5 * 1.5, 0.0, 0.12, 0.5), note(C7, 0.08, 0.15, 0.25, 25)], 0.24),
    # A long chain: a sparkling run of bells.
    "たくさん作成.wav": ([note(C6, 0.00, 0.4, 0.4, 9), note(E6, 0.06, 0.4, 0.4, 9),
                          note(G6, 0.12, 0.4, 0.4, 9), note(C7, 0.18, 0.45, 0.45, 8)], 0.62),
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "効果音"
    out.mkdir(parents=True, exist_ok=True)
    for name, (events, total) in EFFECTS.items():
        write(out / name, render(events, total))


if __name__ == "__main__":
    main()

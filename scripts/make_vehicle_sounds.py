#!/usr/bin/env python3
"""Synthesises content/sounds/vehicle. Every run writes the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 16000  # Hz
FOLDER = Path(__file__).resolve().parent.parent / "content/sounds/vehicle"


def tone(seconds, partials):
    """A sum of (Hz, level) sines. It loops without a click when each fits a whole number of times."""
    phased = [(hertz, level, random.uniform(0, math.tau)) for hertz, level in partials]
    return [
        sum(level * math.sin(math.tau * hertz * i / RATE + phase) for hertz, level, phase in phased)
        for i in range(int(seconds * RATE))
    ]


def noise(seconds, low, high):
    """Noise between two frequencies, made of tones so that it loops too."""
    cycles = range(math.ceil(low * seconds), int(high * seconds))
    chosen = random.sample(cycles, min(len(cycles), 200))
    return scaled(tone(seconds, [(count / seconds, count**-0.5) for count in chosen]), 1)


def engine(firing, brightness):
    """The harmonics of the firing rate, with weaker ones between them for the unevenness of the cylinders."""
    return tone(0.5, [(firing * n / 2, (0.35 if n % 2 else 1) * brightness**n) for n in range(1, 40)])


def scaled(samples, peak):
    factor = peak / max(map(abs, samples))
    return [sample * factor for sample in samples]


def mixed(*layers):
    return [sum(samples) for samples in zip(*layers)]


def shaped(samples, envelope):
    return [sample * envelope(i / len(samples)) for i, sample in enumerate(samples)]


def struck(samples, decay=5):
    return shaped(samples, lambda t: min(t * 200, 1) * math.exp(-decay * t) * (1 - t))


def save(name, peak, samples, folder=FOLDER):
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(sample)) for sample in scaled(samples, peak * 32767)))


def main():
    random.seed(1)
    FOLDER.mkdir(parents=True, exist_ok=True)

    save("engine-low", 0.45, engine(80, 0.8))
    save("engine-high", 0.45, engine(80, 0.88))
    save("turbo", 0.15, tone(0.25, [(2400, 1), (2412, 0.5), (4800, 0.2)]))
    save("roll", 0.2, noise(1, 40, 500))
    save("gravel", 0.3, noise(1, 80, 3500))
    save("wind", 0.5, noise(1, 100, 1500))
    save("skid", 0.25, mixed(noise(1, 820, 900), scaled(noise(1, 1640, 1800), 0.4), scaled(noise(1, 200, 3000), 0.3)))
    save("scrape", 0.5, noise(0.5, 900, 5000))

    save("starter", 0.4, shaped(noise(0.5, 90, 900), lambda t: math.sin(5 * math.pi * t) ** 2))
    save("knock", 0.5, struck(noise(0.2, 50, 220)))
    save("backfire", 0.6, struck(noise(0.2, 60, 1800), 9))
    save("blow-off", 0.4, struck(noise(0.4, 2500, 7000), 3))
    save("crash", 0.95, struck(mixed(noise(0.6, 40, 300), scaled(noise(0.6, 300, 4000), 0.7))))
    save("shards", 0.5, struck(tone(0.5, [(random.uniform(2500, 7500), 1) for _ in range(30)])))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesises content/sounds/combat. Every run writes the same files."""

import random

from make_vehicle_sounds import FOLDER, mixed, noise, save, scaled, struck

COMBAT = FOLDER.parent / "combat"


def main():
    random.seed(1)
    COMBAT.mkdir(parents=True, exist_ok=True)

    save("shot", 0.7, struck(mixed(noise(0.3, 70, 400), noise(0.3, 400, 6000)), 14), COMBAT)
    save("launch", 0.6, struck(noise(0.6, 200, 3000), 3), COMBAT)
    save("explosion", 0.95, struck(mixed(noise(1.5, 25, 160), scaled(noise(1.5, 160, 1500), 0.4)), 4), COMBAT)


if __name__ == "__main__":
    main()

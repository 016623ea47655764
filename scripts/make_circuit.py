#!/usr/bin/env python3
"""Writes the track's two courses: for each the waypoints, and a road that follows the drivers' spline."""
import json
import math
import pathlib

TEMPLATES = pathlib.Path(__file__).resolve().parent.parent / "content/templates/track"
COLUMNS = 120
STEPS = 5  # of road between two waypoints
KERB_WIDTH = 0.8

# x, z and the speed limit in m/s
CIRCUIT = [(0, 0, 40), (0, 30, 40), (0, 60, 34), (2, 90, 22), (16, 113, 17), (42, 120, 18), (66, 110, 19),
           (80, 88, 19), (96, 68, 19), (122, 62, 21), (148, 56, 18), (166, 36, 18), (168, 8, 24), (164, -22, 28),
           (154, -52, 24), (134, -78, 24), (106, -94, 26), (74, -100, 26), (42, -98, 19), (16, -86, 18),
           (2, -60, 24), (0, -30, 40)]
DRIFT_COURSE = [(0, 0, 30), (0, 18, 30), (5, 34, 30), (20, 40, 30), (35, 34, 30), (40, 18, 30), (40, 0, 30),
                (40, -18, 30), (35, -34, 30), (20, -40, 30), (5, -34, 30), (0, -18, 30)]


def layout(value, indent=0, lead=0):
    """JSON that is broken into lines only where it has to be."""
    flat = json.dumps(value)
    if indent + lead + len(flat) < COLUMNS or not isinstance(value, (dict, list)):
        return flat
    if isinstance(value, dict):
        items = [f'"{key}": {layout(item, indent + 2, len(key) + 4)}' for key, item in value.items()]
    else:
        items = [layout(item, indent + 2) for item in value]
    lines = []
    for item in items:
        fits = lines and "\n" not in lines[-1] + item and indent + len(lines[-1]) + len(item) + 5 <= COLUMNS
        if fits and not item.startswith("{"):
            lines[-1] += ", " + item
        else:
            lines.append(item)
    margin = "\n" + " " * indent
    return flat[0] + ",".join(margin + "  " + line for line in lines) + margin + flat[-1]


def spline(points, at):
    index, t = int(at // 1), at % 1
    around = [points[(index + offset) % len(points)] for offset in (-1, 0, 1, 2)]
    return [b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
            for a, b, c, d in list(zip(*around))[:2]]


def ribbon(points, half_width):
    vertices, triangles = [], []
    count = len(points) * STEPS
    for step in range(count):
        (x, z), (ahead_x, ahead_z) = spline(points, step / STEPS), spline(points, step / STEPS + 0.01)
        heading = math.atan2(ahead_x - x, ahead_z - z)
        for side in (-half_width, half_width):
            vertices.append([round(x + side * math.cos(heading), 2), 0, round(z - side * math.sin(heading), 2)])
        left, next_left = 2 * step, 2 * ((step + 1) % count)
        triangles += [left, next_left, left + 1, left + 1, next_left, next_left + 1]
    return {"Vertices": vertices, "Triangles": triangles}


def course(name, points, half_width, zone, config):
    def surface(width, material):
        return {"type": "MeshRenderer", "Mesh": ribbon(points, width), "Materials": [f"materials/track/{material}"],
                "CastsShadow": False}

    waypoints = [{"Point": f"./Waypoints/{i}", "OvertakeZoneLeft": zone, "OvertakeZoneRight": zone, "SpeedLimit": limit}
                 for i, (_, _, limit) in enumerate(points)]
    return {"name": name, "components": [{"type": "AIPath", "AIConfigAsset": config, "Waypoints": waypoints}],
            "children": [
                {"name": "Waypoints",
                 "children": [{"name": str(i), "position": [x, 0, z]} for i, (x, z, _) in enumerate(points)]},
                {"name": "Road", "components": [surface(half_width, "asphalt"), {"type": "MeshCollider"},
                                                {"type": "ObjectGroundEntity", "GroundType": "Asphalt"}]},
                {"name": "Kerb", "position": [0, -0.02, 0],
                 "components": [surface(half_width + KERB_WIDTH, "marking")]}]}


if __name__ == "__main__":
    (TEMPLATES / "circuit.json").write_text(layout(course("Circuit", CIRCUIT, 8, 3.5, "drivers/race")) + "\n")
    (TEMPLATES / "drift-course.json").write_text(
        layout(course("DriftCourse", DRIFT_COURSE, 10, 0, "drivers/drift")) + "\n")

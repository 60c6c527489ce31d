#!/usr/bin/env python3
"""Writes a gesture pattern for every path of the shipped stick assets (AutoPitcher_Stick*) and links it.

The stick plays every path of its picture's asset, the pouring one included, and under gesture control each
path waits for its own drawing. Each path's waypoints (x, z over the drink, in the pitcher root's local units) become one line of points
normalised to the drink's square: (0, 0) at its bottom-left, (1, 1) at its top-right, x to the right and z up,
as the gestures screen's finger draws it. Run by hand when a stick path changes:
    tools/gesturegen/generate-gestures.py [assets/Resources]
"""
import json
import pathlib
import sys

# Half the drink's width in the paths' units: the surface data's surfaceRadius.
SURFACE_RADIUS = 5.0
PATTERN_FOLDER = "Data/Gestures"


def normalised(point):
    u = (point["x"] + SURFACE_RADIUS) / (2 * SURFACE_RADIUS)
    v = (point["z"] + SURFACE_RADIUS) / (2 * SURFACE_RADIUS)
    return {"x": round(min(max(u, 0.0), 1.0), 4), "y": round(min(max(v, 0.0), 1.0), 4)}


def main():
    resources = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "assets/Resources")
    (resources / PATTERN_FOLDER).mkdir(parents=True, exist_ok=True)
    written = 0
    for asset in sorted((resources / "Data/Pitchers").glob("AutoPitcher_Stick*.json")):
        data = json.loads(asset.read_text())
        for number, part in enumerate(data.get("pitcherPaths", [])):
            name = f"Gesture_{asset.stem.removeprefix('AutoPitcher_')}_{number + 1}"
            points = [normalised(waypoint["point"]) for waypoint in part["trajectoryMovement"]]
            pattern = {"$type": "GesturePattern", "lines": [points]}
            (resources / PATTERN_FOLDER / f"{name}.json").write_text(json.dumps(pattern, indent=2) + "\n")
            part["gesturePattern"] = f"{PATTERN_FOLDER}/{name}"
            written += 1
        asset.write_text(json.dumps(data, indent=2) + "\n")
    print(f"{written} gesture patterns in {resources / PATTERN_FOLDER}")


if __name__ == "__main__":
    main()

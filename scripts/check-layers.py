#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or of a sibling family.

The layers, lowest first (a file may include its own folder, any lower layer, and the shared
folder of its own area):
  engine/*                         the engine layer, knows nothing of the application
  app/state                        application state
  device, net                      the device link; sockets and the game-client core
  app/kit                          what every screen builds on
  app/backend                      the web back-end client
  app/views, games/common          the application scene's views; the game kit
  training/*, games/*, community/* the families (games/rooms/common and games/solo/common shared)
  apps/scenes                      the composition root
  apps                             the executables
Stand-ins may include the engine, net and their own common folders, never the application; a
family's header that includes nothing of the tree (a shared table, such as a road's centre line)
may also be read by the stand-in server of that family.
Tests, benchmarks and fuzz targets may include anything.
"""
import pathlib
import re
import subprocess
import sys

LAYERS = [
    ("engine/", 0),
    ("app/state/", 1),
    ("device/", 2),
    ("net/", 2),
    ("app/kit/", 3),
    ("app/backend/", 4),
    ("app/views/", 5),
    ("games/common/", 5),
    ("games/rooms/common/", 6),
    ("games/solo/common/", 6),
    ("games/online/common/", 6),
    ("training/", 7),
    ("games/", 7),
    ("community/", 7),
    ("apps/scenes/", 8),
    ("apps/", 9),
]
FREE = ("tests/", "bench/", "fuzz/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    for prefix, layer in LAYERS:
        if path.startswith(prefix):
            return prefix, layer
    return None, None


def family_of(path):
    """The folder that is one unit of its layer: engine/web, training/rowing, games/solo/shark."""
    parts = path.split("/")
    depth = {"engine": 2, "app": 2, "training": 2, "community": 2, "games": 3, "standins": 2}.get(parts[0], 1)
    if parts[0] == "games" and len(parts) > 1 and parts[1] == "common":
        depth = 2
    if parts[0] == "standins" and len(parts) > 2 and parts[1] == "gameservers":
        depth = 3
    return "/".join(parts[:depth])


def dependency_free(header):
    """A header that includes only the standard library (no quoted include)."""
    try:
        lines = pathlib.Path(header).read_text(encoding="utf-8", errors="replace").splitlines()
    except FileNotFoundError:
        return False
    return not any(INCLUDE.match(line) for line in lines)


def allowed(source, header):
    if source.startswith(FREE):
        return True
    if source.startswith("standins/"):
        if header.startswith("games/") and dependency_free(header):
            return True
        return header.startswith(("engine/", "net/")) or family_of(header) in (
            family_of(source),
            "standins/gameservers/common",
        )
    if header.startswith(("standins/", "tests/")):
        return source.startswith("apps/")
    source_prefix, source_layer = layer_of(source)
    header_prefix, header_layer = layer_of(header)
    if source_layer is None or header_layer is None:
        return True
    if family_of(source) == family_of(header):
        return True
    if source_layer == 0:
        return header_layer == 0
    return header_layer < source_layer


def main():
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], capture_output=True, text=True, check=True)
    bad = []
    for source in files.stdout.split():
        try:
            lines = pathlib.Path(source).read_text(encoding="utf-8", errors="replace").splitlines()
        except FileNotFoundError:
            continue
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match and not allowed(source, match.group(1)):
                bad.append(f"{source}:{number}: includes {match.group(1)} against the layer order")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

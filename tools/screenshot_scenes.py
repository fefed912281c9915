"""Screenshots of the thirteen scenes from the start camera, for docs/scenes/.

    python3 tools/screenshot_scenes.py [path/to/vendrasso] [output directory]

Runs the viewer windowed in an Xvfb of its own (through the end-to-end
harness), selects each scene with its key and saves the 800 x 600 window as
sceneNN-name.png. Needs Xvfb, xdotool and ImageMagick. Defaults: build/vendrasso
and docs/scenes.
"""

import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from harness import Session  # noqa: E402

SCENES = [  # key, file name
    ("a", "scene00-gallery"),
    ("1", "scene01-bezier"),
    ("2", "scene02-circle"),
    ("3", "scene03-ellipse"),
    ("4", "scene04-parabola"),
    ("5", "scene05-hyperbola"),
    ("6", "scene06-cycloids"),
    ("7", "scene07-epicycloids"),
    ("8", "scene08-involute"),
    ("9", "scene09-lemniscate"),
    ("0", "scene10-folium"),
    ("q", "scene11-spiral"),
    ("w", "scene12-spinning-spiral"),
]


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "vendrasso"))
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "scenes"))
    os.makedirs(out, exist_ok=True)
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        time.sleep(0.5)
        for key, name in SCENES:
            # Held over several frames: the scene keys act while they are down.
            s.key_down(key)
            time.sleep(0.2)
            s.key_up(key)
            time.sleep(0.5)
            shot = s.screenshot()
            path = os.path.join(out, name + ".png")
            # The window sits at the screen's top-left corner.
            s.x("convert", shot, "-crop", "800x600+0+0", "+repage", "-strip", path)
            print(path)
        s.key("Escape")
        s.wait_exit()


main()

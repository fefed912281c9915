"""Decode an animated PNG with Pillow (a decoder that is not ours): prints
{"frames": n, "durations": [...], "loop": l} as JSON and writes each frame as
viewers show it (composed over the ones before) in RGB bytes into
<folder>/<k>.rgb. Run with an interpreter that has Pillow."""

import json
import os
import sys

from PIL import Image


def main(path, folder):
    with Image.open(path) as image:
        durations = []
        for frame in range(getattr(image, "n_frames", 1)):
            image.seek(frame)
            durations.append(image.info.get("duration"))
            with open(os.path.join(folder, "%d.rgb" % frame), "wb") as f:
                f.write(image.convert("RGB").tobytes())
        print(json.dumps({"frames": len(durations), "durations": durations,
                          "loop": image.info.get("loop"), "size": list(image.size)}))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

"""The GL subset draws in Chromium what Mesa draws on Linux.

    test_render_scenes.py RENDER_SCENE_HTML

Loads the page program (render_scene.cpp) in headless Chromium, WebGL on
SwiftShader, once per scene, takes an 800 x 600 screenshot and compares it
with the Linux program's picture of the same scene in docs/scenes/, in grey
levels (the blue construction lines are grey 18 there). The frame-rate
readout differs between the two and is left out. Two rasterisers light the
edge pixels of a line differently, so a few per cent of the lit pixels may
differ; a wrong transform, primitive or colour moves far more. Scene 12
spins at its own speed, so its picture is compared by its lit area, which
the five-pixel-wide lines set.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT = 800, 600
LIT = 12            # a grey level above this is a drawn pixel
READOUT = (66, 16)  # the readout's cells (columns 0-5 of row 0) at the top left
MAX_DIFFERING = lambda lit: 100 + lit * 4 // 100
MAX_AREA_CHANGE = 0.03  # scene 12: lit area within 3 % of the Linux picture's


def screenshot(page, scene, work):
    """The page's screenshot for one scene, as grey levels, row by row."""
    png = os.path.join(work, f"scene{scene:02d}.png")
    profile = tempfile.mkdtemp(dir=work)
    command = [shutil.which("chromium") or "chromium", "--headless", "--no-sandbox",
               f"--user-data-dir={profile}", "--use-angle=swiftshader",
               "--enable-unsafe-swiftshader", f"--window-size={WIDTH},{HEIGHT}",
               "--hide-scrollbars", "--virtual-time-budget=5000", f"--screenshot={png}",
               f"file://{page}?scene={scene}"]
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               start_new_session=True)
    try:
        _, err = browser.communicate(timeout=120)
    finally:
        # Chromium's own process group: its helpers go with it.
        try:
            os.killpg(browser.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        browser.wait()
    if browser.returncode != 0 or not os.path.exists(png):
        sys.exit(f"chromium failed on scene {scene} ({browser.returncode}): "
                 f"{err.decode(errors='replace')[-2000:]}")
    return grey(png)


def grey(png):
    raw = subprocess.run(["convert", png, "-colorspace", "Gray", "-depth", "8", "gray:-"],
                         stdout=subprocess.PIPE, check=True).stdout
    if len(raw) != WIDTH * HEIGHT:
        sys.exit(f"{png}: {len(raw)} grey bytes, not {WIDTH} x {HEIGHT}")
    return raw


def compared(image):
    """The pixels outside the readout."""
    return [image[y * WIDTH + x] for y in range(HEIGHT) for x in range(WIDTH)
            if not (x < READOUT[0] and y < READOUT[1])]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    page = os.path.abspath(sys.argv[1])
    references = sorted(glob.glob(os.path.join(ROOT, "docs", "scenes", "scene*.png")))
    if len(references) != 13:
        sys.exit(f"expected 13 pictures in docs/scenes, found {len(references)}")
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for scene, reference in enumerate(references):
            linux = compared(grey(reference))
            web = compared(screenshot(page, scene, work))
            linux_lit = sum(1 for v in linux if v > LIT)
            web_lit = sum(1 for v in web if v > LIT)
            name = os.path.basename(reference)
            if scene == 12:
                change = abs(web_lit - linux_lit) / linux_lit
                ok = change <= MAX_AREA_CHANGE
                print(f"{name}: lit {web_lit}, Linux {linux_lit} ({change:.1%} apart) "
                      f"{'ok' if ok else 'FAIL'}")
            else:
                differing = sum(1 for a, b in zip(linux, web) if abs(a - b) > LIT)
                ok = differing <= MAX_DIFFERING(linux_lit)
                print(f"{name}: {differing} of {linux_lit} lit pixels differ "
                      f"(at most {MAX_DIFFERING(linux_lit)}) {'ok' if ok else 'FAIL'}")
            failures += not ok
    print(f"{13 - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

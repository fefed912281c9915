"""Scene keys and camera in the running viewer: each of 1-9, 0, Q, W and A, and
keypad + and -, selects its scene, recognised from screenshots at points where
the scene's curves must be white and its construction lines blue; the mouse
and the arrow keys move the picture the way the camera should, and R puts it
back."""

import math
import time

from harness import Session, TestFailure, check, pixel, run

# The start camera looks at the origin from z = 7 through a 45 degree field of
# view, so the curve plane shows at this many pixels per unit about (400, 300).
SCALE = 300.0 / math.tan(math.radians(22.5)) / 7.0
TOP = 17  # rows above this hold the overlay text


def white(r, g, b):
    return r > 180 and g > 180 and b > 180


def blue(r, g, b):
    return b > 150 and r < 90 and g < 90


def screen(x, y):
    return int(round(400 + x * SCALE)), int(round(300 - y * SCALE))


def near(image, x, y, predicate, reach=3):
    """Whether a pixel within reach of the screen point of (x, y) passes predicate."""
    sx, sy = screen(x, y)
    for py in range(sy - reach, sy + reach + 1):
        for px in range(sx - reach, sx + reach + 1):
            if TOP <= py < 600 and 0 <= px < 800 and predicate(*pixel(image, px, py)):
                return True
    return False


def pixels_where(image, predicate):
    """Window pixels below the overlay for which predicate holds, as (x, y)."""
    found = []
    width, _, raw = image
    for y in range(TOP, 600):
        row = y * width * 3
        for x in range(800):
            i = row + x * 3
            if predicate(raw[i], raw[i + 1], raw[i + 2]):
                found.append((x, y))
    return found


R45 = math.sqrt(0.5)

# Scene id: (key, points that must be white, points that must be blue, blue
# expected at all). From the second frame on the depth test hides a blue line
# where a curve drawn before it lies, so the blue points avoid the curves.
SCENES = {
    0: ("a", [(-2.5, 2.0),                        # circle, right end
              (-1.3, 2.0),                        # ellipse, right end
              (-2.5, 1.0),                        # parabola, vertex
              (-1.9, 0.5 + 0.3 * math.sqrt(3)),   # hyperbola, right branch
              (-1.0 + math.pi / 4, 2.5),          # first cycloid arch, apex
              (-1.0 + math.pi + math.pi / 4, 2.5),  # third arch, apex
              (0.2667, 0.5),                      # first hypocycloid, start
              (2.2, 0.5),                         # involute at t = 0
              (-2.4 + math.sqrt(2), -2.0),        # lemniscate, tip
              (0.45, -1.05),                      # folium, apex
              (3.005, -1.8),                      # spiral, end
              (-3.8, -1.0), (-0.5, -2.6)],        # Bezier curves C and D, starts
        [], False),
    1: ("1", [(-2.3, -2.0), (2.3, -2.0), (0.0, 2.725)], [(0.75, 2.0), (1.25, 1.75), (0.0, 0.5)], True),
    2: ("2", [(R45, R45), (-R45, -R45), (-R45, R45)], [(0.5, 0.0), (0.0, -0.5)], True),
    3: ("3", [(3 * R45, R45), (-3 * R45, -R45), (3.0, 0.0)], [(2.0, 0.0), (0.0, 0.5)], True),
    4: ("4", [(1.0, -1.0), (-1.5, 0.25), (0.0, -2.0)], [(1.0, -2.0), (0.0, 0.0)], True),
    5: ("5", [(2.0, math.sqrt(3)), (-2.0, -math.sqrt(3)), (1.0, 0.0)], [(1.5, 1.5), (-1.5, 1.5)], True),
    6: ("6", [(math.pi / 2 - 1 - math.pi, 1.0), (0.0, 2.0), (0.0, 2.6), (0.0, 1.4)],
        [(1.5, 0.0), (-math.pi + R45, 1 + R45)], True),
    7: ("7", [(2.31, 0.0), (0.8, 0.0)], [(2.2 * R45, 2.2 * R45), (2.42, 0.22)], True),
    8: ("8", [(-0.5, -math.pi / 2), (-0.5, math.pi / 2)], [(0.0, -0.5), (0.5 * R45, -0.5 * R45)], True),
    9: ("9", [(2.5 * math.sqrt(2), 0.0), (-2.5 * math.sqrt(2), 0.0), (3.0, -1.0), (-3.0, 1.0)], [], False),
    10: ("0", [(1.5, 1.5), (-1.5 / 0.875, 0.75 / 0.875), (0.75 / 0.875, -1.5 / 0.875)], [(-0.5, -0.5), (1.0, -2.0)], True),
    11: ("q", [(2.827, 0.0), (-1.414, 0.0)], [], False),
}


def select(s, key, hold=0.2):
    """Press a key long enough for frames to see it, then release it."""
    s.key_down(key)
    time.sleep(hold)
    s.key_up(key)
    time.sleep(0.25)


def check_scene(s, scene_id):
    key, whites, blues, any_blue = SCENES[scene_id]
    image = s.pixels()
    for point in whites:
        check(near(image, *point, white), "scene %d: no white curve at %r" % (scene_id, point))
    for point in blues:
        check(near(image, *point, blue), "scene %d: no blue line at %r" % (scene_id, point))
    blue_count = len(pixels_where(image, blue))
    if any_blue:
        check(blue_count > 50, "scene %d: only %d blue pixels" % (scene_id, blue_count))
    else:
        check(blue_count == 0, "scene %d: %d blue pixels" % (scene_id, blue_count))
    return image


def circle_geometry(s):
    """Centre and radius in pixels of scene 2's circle, from its blue diameters."""
    points = pixels_where(s.pixels(), blue)
    check(points, "no blue diameters on the screen")
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return (min(xs) + max(xs)) / 2.0, (min(ys) + max(ys)) / 2.0, (max(xs) - min(xs)) / 2.0


def look_with_pointer(s, x, y):
    """Move the pointer to (x, y) and return the circle geometry once the view has
    turned. The program reads the pointer once per frame and then warps it back;
    a move that lands between that read and the warp is overwritten unseen, so a
    move that leaves the view unchanged is sent again."""
    for _ in range(5):
        s.mouse_move(x, y)
        time.sleep(0.3)
        cx, cy, radius = circle_geometry(s)
        if abs(cx - 400) > 3 or abs(cy - 300) > 3:
            return cx, cy, radius
    raise TestFailure("the view did not turn after five pointer moves to (%d, %d)" % (x, y))


def turn_with_key(s, key):
    """Tap a turning key and return the circle geometry once the view has turned.
    The keys turn one degree per frame, so the tap is short to keep the circle
    on the screen; a tap whose press and release fall between two frames turns
    nothing and is repeated."""
    for _ in range(5):
        select(s, key, hold=0.02)
        cx, cy, radius = circle_geometry(s)
        if abs(cx - 400) > 3:
            return cx, cy, radius
    raise TestFailure("the view did not turn after five taps of %s" % key)


def test(binary):
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        time.sleep(0.5)
        check_scene(s, 0)  # the gallery at start

        for scene_id in list(range(1, 12)) + [0]:
            select(s, SCENES[scene_id][0])
            check_scene(s, scene_id)

        # Scene 12: the spiral of scene 11 five pixels wide, turning.
        select(s, "q")
        thin = len(pixels_where(s.pixels(), white))
        select(s, "w")
        first = s.pixels()
        thick = len(pixels_where(first, white))
        check(thick > 3 * thin, "scene 12 not thick: %d white pixels against %d" % (thick, thin))
        check(len(pixels_where(first, blue)) == 0, "scene 12 shows blue")
        time.sleep(0.13)  # a quarter of a half turn at 720 degrees per second
        check(pixels_where(s.pixels(), white) != pixels_where(first, white), "scene 12 not spinning")

        # Keypad + and - step through the scenes.
        select(s, "a")
        select(s, "KP_Add", hold=0.05)
        check_scene(s, 1)
        select(s, "KP_Add", hold=0.05)
        check_scene(s, 2)
        select(s, "KP_Subtract", hold=0.05)
        check_scene(s, 1)
        select(s, "KP_Add", hold=0.05)
        check_scene(s, 2)

        # Camera, on the circle of scene 2: centred with radius SCALE at start.
        cx, cy, radius = circle_geometry(s)
        check(abs(cx - 400) <= 2 and abs(cy - 300) <= 2 and abs(radius - SCALE) <= 2,
              "start camera circle at (%g, %g) radius %g" % (cx, cy, radius))

        # The mouse 50 pixels right turns the view 5 degrees right: the picture
        # moves left by tan(5 degrees) of the focal length.
        cx, cy, radius = look_with_pointer(s, 450, 300)
        shift = 300.0 / math.tan(math.radians(22.5)) * math.tan(math.radians(5.0))
        check(abs(cx - (400 - shift)) <= 4 and abs(cy - 300) <= 3,
              "after 5 degrees right the circle is at (%g, %g), expected (%g, 300)"
              % (cx, cy, 400 - shift))
        select(s, "r", hold=0.1)
        cx, cy, radius = circle_geometry(s)
        check(abs(cx - 400) <= 2 and abs(cy - 300) <= 2, "R did not recentre: (%g, %g)" % (cx, cy))

        # The mouse 40 pixels down looks 4 degrees down: the picture moves up.
        cx, cy, radius = look_with_pointer(s, 400, 340)
        shift = 300.0 / math.tan(math.radians(22.5)) * math.tan(math.radians(4.0))
        check(abs(cy - (300 - shift)) <= 4 and abs(cx - 400) <= 3,
              "after 4 degrees down the circle is at (%g, %g), expected (400, %g)"
              % (cx, cy, 300 - shift))
        select(s, "r", hold=0.1)

        # Right arrow turns right (picture moves left), Left turns left.
        cx, _, _ = turn_with_key(s, "Right")
        check(cx < 397, "Right did not turn right: circle centre x %g" % cx)
        select(s, "r", hold=0.1)
        cx, _, _ = turn_with_key(s, "Left")
        check(cx > 403, "Left did not turn left: circle centre x %g" % cx)
        select(s, "r", hold=0.1)

        # Up flies forward (slowly with Shift): the circle grows and stays centred;
        # Down flies back and it shrinks.
        s.key_down("Shift_L")
        select(s, "Up", hold=0.3)
        s.key_up("Shift_L")
        cx, cy, radius = circle_geometry(s)
        check(radius > SCALE + 10 and abs(cx - 400) <= 2 and abs(cy - 300) <= 2,
              "after flying forward the circle is at (%g, %g) radius %g" % (cx, cy, radius))
        select(s, "r", hold=0.1)
        s.key_down("Shift_L")
        select(s, "Down", hold=0.3)
        s.key_up("Shift_L")
        cx, cy, radius = circle_geometry(s)
        check(radius < SCALE - 5 and abs(cx - 400) <= 2 and abs(cy - 300) <= 2,
              "after flying back the circle is at (%g, %g) radius %g" % (cx, cy, radius))

        # R restores the start camera exactly.
        select(s, "r", hold=0.1)
        cx, cy, radius = circle_geometry(s)
        check(abs(cx - 400) <= 2 and abs(cy - 300) <= 2 and abs(radius - SCALE) <= 2,
              "after R the circle is at (%g, %g) radius %g" % (cx, cy, radius))

        s.key("Escape")
        check(s.wait_exit() == 0, "exit status after Esc")


run(test)

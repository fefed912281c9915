"""Scene keys and camera in the running viewer: each of 1-9, 0, Q, W and A, and
keypad + and -, selects its scene, recognised from screenshots at points where
the scene's curves must be white and its construction lines blue; the mouse
and the arrow keys move the picture the way the camera should, and R puts it
back."""

import math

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


def scene_problem(image, scene_id):
    """What in the picture is not scene_id's, or None when it all is."""
    _, whites, blues, any_blue = SCENES[scene_id]
    for point in whites:
        if not near(image, *point, white):
            return "scene %d: no white curve at %r" % (scene_id, point)
    for point in blues:
        if not near(image, *point, blue):
            return "scene %d: no blue line at %r" % (scene_id, point)
    blue_count = len(pixels_where(image, blue))
    if any_blue and blue_count <= 50:
        return "scene %d: only %d blue pixels" % (scene_id, blue_count)
    if not any_blue and blue_count != 0:
        return "scene %d: %d blue pixels" % (scene_id, blue_count)
    return None


def select(s, scene_id):
    """Hold the scene's key until its picture is on the screen; returns the picture."""
    return s.hold_until([SCENES[scene_id][0]], lambda image: scene_problem(image, scene_id))


def step(s, key, scene_id):
    """Keypad + or -: the program takes one press once, so with the key
    auto-repeat off the key is held until the scene it leads to shows."""
    return s.hold_until([key], lambda image: scene_problem(image, scene_id))


def circle_geometry(image):
    """Centre and radius in pixels of scene 2's circle, from its blue diameters;
    None when none of them is on the screen."""
    points = pixels_where(image, blue)
    if not points:
        return None
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return (min(xs) + max(xs)) / 2.0, (min(ys) + max(ys)) / 2.0, (max(xs) - min(xs)) / 2.0


def circle_where(test, expected):
    """A picture problem: the circle's geometry fails test(cx, cy, radius)."""
    def problem(image):
        geometry = circle_geometry(image)
        if geometry is None:
            return "no blue diameters on the screen"
        if not test(*geometry):
            return "circle at (%g, %g) radius %g, expected %s" % (geometry + (expected,))
        return None
    return problem


def centred(cx, cy, radius):
    return abs(cx - 400) <= 2 and abs(cy - 300) <= 2 and abs(radius - SCALE) <= 2


def reset(s):
    """R, held until the start camera shows the circle centred again."""
    s.hold_until(["r"], circle_where(centred, "centred with radius %g" % SCALE))


def look_with_pointer(s, x, y):
    """Move the pointer to (x, y) and return the circle geometry once the view has
    turned. The program reads the pointer once per frame and then warps it back;
    a move that lands between that read and the warp is overwritten unseen, so a
    move that leaves the view unchanged is sent again."""
    moved = circle_where(lambda cx, cy, r: abs(cx - 400) > 3 or abs(cy - 300) > 3, "moved")
    for _ in range(5):
        s.mouse_move(x, y)
        try:
            return circle_geometry(s.wait_picture(moved, timeout=3))
        except TestFailure:
            pass
    raise TestFailure("the view did not turn after five pointer moves to (%d, %d)" % (x, y))


def turn_with_key(s, key):
    """Tap a turning key and return the circle geometry once the view has turned.
    The keys turn one degree per frame, so how far a tap turns depends on how
    many frames see it: a tap that no frame sees is repeated longer, one that
    turns the circle off the screen is repeated shorter, from the start camera."""
    hold = 0.02
    for _ in range(8):
        s.tap(key, hold)
        try:
            image = s.wait_picture(circle_where(lambda cx, cy, r: abs(cx - 400) > 3, "moved"),
                                   timeout=3)
            return circle_geometry(image)
        except TestFailure:
            if circle_geometry(s.pixels()) is None:
                reset(s)
                hold /= 2
            else:
                hold = min(hold * 2, 0.2)
    raise TestFailure("no tap of %s turned the view and kept the circle on the screen" % key)


def fly(s, key, reached, expected):
    """Fly slowly (Shift held) with key until the circle's geometry passes
    reached; returns that geometry. Each flight is a tap: one that no frame
    sees, or too short, is followed by a longer one; one that carries the
    camera past the plane of the curves (a frame after a long stall covers
    the stall's distance at once) starts again from the start camera with a
    shorter one."""
    hold = 0.3
    for _ in range(8):
        s.xinput().key_down("Shift_L")
        s.tap(key, hold)
        s.xinput().key_up("Shift_L")
        try:
            return circle_geometry(s.wait_picture(circle_where(reached, expected), timeout=3))
        except TestFailure:
            if circle_geometry(s.pixels()) is None:
                reset(s)
                hold /= 2
            else:
                hold = min(hold * 2, 1.0)
    raise TestFailure("no flight with %s left the circle %s" % (key, expected))


def test(binary):
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        s.no_key_repeat()
        s.wait_picture(lambda image: scene_problem(image, 0))  # the gallery at start

        for scene_id in list(range(1, 12)) + [0]:
            select(s, scene_id)

        # Scene 12: the spiral of scene 11 five pixels wide, turning.
        thin = len(pixels_where(select(s, 11), white))

        def thick(image):
            count = len(pixels_where(image, white))
            if count <= 3 * thin:
                return "scene 12 not thick: %d white pixels against %d" % (count, thin)
            return None

        first = s.hold_until(["w"], thick)
        check(len(pixels_where(first, blue)) == 0, "scene 12 shows blue")
        first_white = pixels_where(first, white)
        s.wait_picture(lambda image: None if pixels_where(image, white) != first_white
                       else "scene 12 not spinning")

        # Keypad + and - step through the scenes.
        select(s, 0)
        step(s, "KP_Add", 1)
        step(s, "KP_Add", 2)
        step(s, "KP_Subtract", 1)
        step(s, "KP_Add", 2)

        # Camera, on the circle of scene 2: centred with radius SCALE at start.
        s.wait_picture(circle_where(centred, "centred with radius %g" % SCALE))

        # The mouse 50 pixels right turns the view 5 degrees right: the picture
        # moves left by tan(5 degrees) of the focal length.
        cx, cy, radius = look_with_pointer(s, 450, 300)
        shift = 300.0 / math.tan(math.radians(22.5)) * math.tan(math.radians(5.0))
        check(abs(cx - (400 - shift)) <= 4 and abs(cy - 300) <= 3,
              "after 5 degrees right the circle is at (%g, %g), expected (%g, 300)"
              % (cx, cy, 400 - shift))
        reset(s)

        # The mouse 40 pixels down looks 4 degrees down: the picture moves up.
        cx, cy, radius = look_with_pointer(s, 400, 340)
        shift = 300.0 / math.tan(math.radians(22.5)) * math.tan(math.radians(4.0))
        check(abs(cy - (300 - shift)) <= 4 and abs(cx - 400) <= 3,
              "after 4 degrees down the circle is at (%g, %g), expected (400, %g)"
              % (cx, cy, 300 - shift))
        reset(s)

        # Right arrow turns right (picture moves left), Left turns left.
        cx, _, _ = turn_with_key(s, "Right")
        check(cx < 397, "Right did not turn right: circle centre x %g" % cx)
        reset(s)
        cx, _, _ = turn_with_key(s, "Left")
        check(cx > 403, "Left did not turn left: circle centre x %g" % cx)
        reset(s)

        # Up flies forward (slowly with Shift): the circle grows and stays centred;
        # Down flies back and it shrinks.
        cx, cy, radius = fly(s, "Up", lambda cx, cy, r: r > SCALE + 10, "grown")
        check(abs(cx - 400) <= 2 and abs(cy - 300) <= 2,
              "after flying forward the circle is at (%g, %g) radius %g" % (cx, cy, radius))
        reset(s)
        cx, cy, radius = fly(s, "Down", lambda cx, cy, r: r < SCALE - 5, "shrunk")
        check(abs(cx - 400) <= 2 and abs(cy - 300) <= 2,
              "after flying back the circle is at (%g, %g) radius %g" % (cx, cy, radius))

        # R restores the start camera exactly.
        reset(s)

        s.key("Escape")
        check(s.wait_exit() == 0, "exit status after Esc")


run(test)

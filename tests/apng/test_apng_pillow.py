"""The animated PNG as another decoder sees it: Pillow (python3-pil) reads
what apng_writer.cpp saved through the Linux backend's file of a save; the
frame count, each frame's duration, the looping and every frame's pixels must
be the ones written, and the file with its animation chunks taken out must
still be a PNG showing the first frame. Then failing saves: a folder that
cannot be written and a full disk leave no file and give the reason."""
import io
import os
import resource
import signal
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image

WIDTH, HEIGHT, FRAMES = 64, 48, 10


def square_at(frame):
    step = frame - 1 if frame > 4 else 3 if frame == 4 else frame
    moved = step - 1 if frame >= 6 else step
    return 1 + 6 * moved, 2 + 4 * moved


def frame_pixels(frame):
    x, y = square_at(frame)
    pixels = bytearray()
    for row in range(HEIGHT):
        for column in range(WIDTH):
            if x <= column < x + 9 and y <= row < y + 7:
                pixels += bytes((250, 240, 230))
            else:
                pixels += bytes((column * 4, row * 5, 60))
    if frame >= 6:
        pixels[(WIDTH * HEIGHT - 1) * 3] = frame * 25
    return bytes(pixels)


def chunks(data):
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at:at + 12 + length]
        at += 12 + length


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def run_writer(writer, folder, limit=None):
    def limited():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.run([writer, folder], stdout=subprocess.PIPE, text=True,
                          preexec_fn=limited, timeout=60)


def main():
    writer = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="vendrasso-apng-") as root:
        folder = os.path.join(root, "pictures")
        os.mkdir(folder)
        done = run_writer(writer, folder)
        check(done.returncode == 0, "the save failed: " + done.stdout)
        name = done.stdout.strip()
        check(name == "vendrasso-7-20260101-000000.png", name)
        check(os.listdir(folder) == [name], str(os.listdir(folder)))
        path = os.path.join(folder, name)

        with Image.open(path) as image:
            check(image.format == "PNG", image.format)
            check(getattr(image, "is_animated", False), "not animated")
            check(image.n_frames == FRAMES, "frames: %d" % image.n_frames)
            check(image.info.get("loop") == 0, "loop: %r" % image.info.get("loop"))
            check(image.info.get("Title") == "Moving square", repr(image.info.get("Title")))
            for frame in range(FRAMES):
                image.seek(frame)
                check(image.info.get("duration") == 100,
                      "frame %d lasts %r ms" % (frame, image.info.get("duration")))
                check(image.size == (WIDTH, HEIGHT), "frame %d size %r" % (frame, image.size))
                check(image.convert("RGB").tobytes() == frame_pixels(frame),
                      "frame %d differs from the one written" % frame)

        # Without the animation chunks: an ordinary PNG, the first frame.
        data = open(path, "rb").read()
        plain = data[:8] + b"".join(chunk for kind, chunk in chunks(data)
                                    if kind in (b"IHDR", b"tEXt", b"IDAT", b"IEND"))
        with Image.open(io.BytesIO(plain)) as image:
            check(not getattr(image, "is_animated", False), "still animated")
            check(image.convert("RGB").tobytes() == frame_pixels(0), "plain image is not frame 0")
        # Every chunk's CRC holds.
        for kind, chunk in chunks(data):
            check(struct.unpack(">I", chunk[-4:])[0] == zlib.crc32(chunk[4:-4]),
                  "CRC of %r" % kind)

        # A folder no one can write into, root included (a path through a
        # file), and a full disk (a file-size limit below the file's size).
        os.remove(path)
        blocker = os.path.join(root, "file")
        open(blocker, "w").close()
        done = run_writer(writer, os.path.join(blocker, "pictures"))
        check(done.returncode == 1 and done.stdout.strip() == "failed %d" % 20,
              "through a file: " + done.stdout)  # ENOTDIR
        done = run_writer(writer, folder, limit=len(data) // 2)
        check(done.returncode == 1 and done.stdout.strip() == "failed %d" % 27,
              "full disk: " + done.stdout)  # EFBIG
        check(os.listdir(folder) == [], "left behind: %r" % os.listdir(folder))
        check(sorted(os.listdir(root)) == ["file", "pictures"], str(os.listdir(root)))
    print("ok: %d frames decoded by Pillow %s" % (FRAMES, Image.__version__))


if __name__ == "__main__":
    main()

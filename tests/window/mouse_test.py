#!/usr/bin/python3
"""A trip through the desktop game with a real mouse in a real window.

    mouse_test.py GAME REPLAY RESOURCES [--shots DIR]

(--shots keeps the screenshot of each step, and of a failure.)

The game runs on a virtual display and is played with X's own pointer and
keyboard (xdotool): from the home room by the play button into the choice
scene, by a baby's need cloud into its activity, a little drag there, the
home button back to the choice scene, Escape (the back key) home again, and
then the window is closed as a window manager would close it. The game must
exit with status 0.

Where a thing is comes from the window's pixels: its picture from RESOURCES
is searched for in a screenshot. Only the size that the picture is drawn at,
and the boxes of the babies (which are animated), come from the game itself:
the replay tool REPLAY reports them for the same scenes when the test starts.
"""
import argparse
import ctypes
import ctypes.util
import functools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np

DESIGN_W, DESIGN_H = 768.0, 1024.0  # the design frame, y up
SHRINK = 2  # screenshots and pictures are compared at half size
SCALES = tuple(0.9 + 0.02 * k for k in range(12))  # the buttons pulse by a tenth
SEEN_RMS = 25  # at most this mean colour distance (0 to 255): the picture is drawn
CLOUDS = [f"ChooseLevel_Cloud{n}.png" for n in range(1, 7)]
WAIT = 40  # seconds for a scene to show (the sanitized game is slow)
TOUCH_END = re.compile(r"Vec2\(POSX\*(-?[\d.]+),POSY\*(-?[\d.]+)\)")
ARRIVAL = 2.5  # design points; a window pixel is about 1.4 of them


class Failure(Exception):
    pass


# --- what the game reports of its layout ------------------------------------------


def layout(replay, resources):
    """Boxes (design points) by file name, for each scene the trip passes."""
    script = ["wait 5.5", "look", "open choice 1", "wait 3", "look",
              "open bath 1", "wait 3", "look"]
    out = subprocess.run([replay, "--resources", resources], input="\n".join(script) + "\n",
                         capture_output=True, text=True, timeout=300, check=True).stdout
    scenes, current = [], None
    for line in out.splitlines():
        parts = line.split(" ")
        if parts[1] in ("sprite", "skeleton"):
            if current is None:
                current = {}
                scenes.append(current)
            box = tuple(float(v) for v in parts[2:6])
            current.setdefault(parts[-1], []).append(box)
        elif parts[1] == "input":
            current = None
    if len(scenes) != 3:
        raise Failure(f"the replay showed {len(scenes)} scenes, not 3:\n{out}")
    return dict(zip(("home", "choice", "activity"), scenes))


def size_of(scene, name):
    if name not in scene:
        raise Failure(f"the replay does not show {name} where the trip needs it")
    x0, y0, x1, y1 = scene[name][0]
    return x1 - x0, y1 - y0


# --- pictures ----------------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def picture(path, w, h):
    """The picture as RGB and its opaque part as a mask, w x h pixels."""
    raw = subprocess.run(["convert", path, "-background", "none", "-resize", f"{w}x{h}!",
                          "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    rgba = np.frombuffer(raw, np.uint8).reshape(h, w, 4).astype(np.float64)
    return rgba[..., :3], (rgba[..., 3] > 128).astype(np.float64)


class Shot:
    """A screenshot, ready to be searched for pictures.

    The mean squared difference of a picture placed on the shot, over its opaque
    part, is (sum of mask * shot^2 - 2 sum of mask * picture * shot + sum of
    mask * picture^2) / opaque pixels; the two sums over the shot are
    correlations, done as products of spectra for every place at once."""

    kernels = {}  # (picture, w, h, shot shape): its spectra, made once

    def __init__(self, rgb):
        self.shape = rgb.shape[:2]
        self.planes = [np.fft.rfft2(rgb[..., c]) for c in range(3)]
        self.squares = np.fft.rfft2((rgb * rgb).sum(2))

    def kernel(self, path, w, h):
        key = (path, w, h, self.shape)
        if key not in Shot.kernels:
            rgb, mask = picture(path, w, h)
            flip = lambda k: np.fft.rfft2(k[::-1, ::-1], self.shape)
            Shot.kernels[key] = (flip(mask), [flip(rgb[..., c] * mask) for c in range(3)],
                                 (rgb * rgb * mask[..., None]).sum(), 3 * mask.sum())
        return Shot.kernels[key]

    def best_place(self, path, w, h):
        """(rms, top, left) of the place where the picture differs least."""
        (H, W) = self.shape
        if h > H or w > W:
            return float("inf"), 0, 0
        mask, planes, constant, count = self.kernel(path, w, h)
        cross = sum(p * k for p, k in zip(self.planes, planes))
        ssd = np.fft.irfft2(self.squares * mask - 2 * cross, self.shape)[h - 1:H, w - 1:W]
        mean = (ssd + constant) / count
        top, left = np.unravel_index(np.argmin(mean), mean.shape)
        return float(np.sqrt(max(mean[top, left], 0))), int(top), int(left)


# --- the display and the window ----------------------------------------------------


class Display:
    """A virtual X display of its own (Xvfb picks a free number)."""

    def __init__(self, work):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(work, "xvfb.log"), "w"))
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Window:
    """The game's window, looked at and touched through X."""

    def __init__(self, display, game, resources, work):
        self.env = dict(os.environ, DISPLAY=display.name, SDL_VIDEODRIVER="x11",
                        SDL_AUDIODRIVER="dummy")
        # The game appends; the test reads through a handle of its own, whose
        # place in the file the game's writes do not share.
        self.log = os.path.join(work, "game.log")
        with open(self.log, "a") as log:
            self.proc = subprocess.Popen([game, "--verbose", "--resources", resources,
                                          "--data", os.path.join(work, "data")],
                                         env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.resources = resources
        try:
            self.x, self.y, self.w, self.h = self.find_window()
        except BaseException:
            self.proc.kill()
            self.proc.wait()
            raise
        self.surface = letterbox(self.w, self.h)
        self.last_shot = None

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True, timeout=30).stdout

    def window_id(self):
        ids = self.xdotool("search", "--onlyvisible", "--name", "^Quendrel$").split()
        return ids[0] if ids else None

    def find_window(self):
        """Its place and size on the screen, once it is there to stay (the
        renderer may make the window anew)."""
        deadline, seen = time.time() + WAIT, None
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise Failure(f"the game ended at once with status {self.proc.returncode}:\n"
                              + self.output())
            found = self.window_id()
            shell = self.xdotool("getwindowgeometry", "--shell", found) if found else ""
            geometry = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            now = tuple(int(geometry.get(k, -1)) for k in ("WINDOW", "X", "Y", "WIDTH", "HEIGHT"))
            if -1 not in now and now == seen:
                return now[1:]
            seen = now
            time.sleep(0.5)
        raise Failure("no window named Quendrel appeared")

    # Design points and window pixels (top left, y down).
    def pixels(self, point):
        sx, sy, sw, sh = self.surface
        return sx + point[0] / DESIGN_W * sw, sy + (1 - point[1] / DESIGN_H) * sh

    def design(self, pixels):
        sx, sy, sw, sh = self.surface
        return (pixels[0] - sx) / sw * DESIGN_W, (1 - (pixels[1] - sy) / sh) * DESIGN_H

    def shot(self):
        raw = subprocess.run(["import", "-window", "root", "-crop",
                              f"{self.w}x{self.h}+{self.x}+{self.y}", "+repage", "-depth", "8",
                              "rgb:-"], env=self.env, capture_output=True, check=True).stdout
        self.last_shot = raw
        image = np.frombuffer(raw, np.uint8).reshape(self.h, self.w, 3).astype(np.float64)
        h, w = self.h // SHRINK * SHRINK, self.w // SHRINK * SHRINK
        return Shot(image[:h, :w].reshape(h // SHRINK, SHRINK, w // SHRINK, SHRINK, 3).mean((1, 3)))

    def save_shot(self, path):
        if self.last_shot:
            subprocess.run(["convert", "-size", f"{self.w}x{self.h}", "-depth", "8",
                            "rgb:-", path], input=self.last_shot, check=True)

    def find(self, shot, name, design_size):
        """The box (design points) where the picture is drawn, or None."""
        best = None
        for scale in SCALES:
            w = max(1, round(design_size[0] * scale * self.surface[2] / DESIGN_W / SHRINK))
            h = max(1, round(design_size[1] * scale * self.surface[3] / DESIGN_H / SHRINK))
            rms, top, left = shot.best_place(os.path.join(self.resources, name), w, h)
            if best is None or rms < best[0]:
                best = (rms, top, left, w, h)
        rms, top, left, w, h = best
        if rms > SEEN_RMS:
            return None
        x0, y1 = self.design((left * SHRINK, top * SHRINK))
        x1, y0 = self.design(((left + w) * SHRINK, (top + h) * SHRINK))
        return (x0, y0, x1, y1)

    def wait_for(self, names, design_size, seconds=WAIT):
        """(name, box) of the first of the pictures seen, as soon as one shows."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise Failure(f"the game ended with status {self.proc.returncode}")
            shot = self.shot()
            for name in names:
                box = self.find(shot, name, design_size)
                if box:
                    return name, box
            time.sleep(0.1)
        return None

    # The pointer and the keyboard, as X delivers them.
    def point_at(self, point):
        px, py = self.pixels(point)
        x, y = round(self.x + px), round(self.y + py)
        # Not --sync: it waits for a motion that never comes when the pointer is there.
        self.xdotool("mousemove", x, y)
        for _ in range(100):
            where = dict(kv.split(":") for kv in self.xdotool("getmouselocation").split())
            if (int(where["x"]), int(where["y"])) == (x, y):
                return
            time.sleep(0.01)
        raise Failure(f"the pointer did not go to {x} {y}")

    def click(self, point):
        self.point_at(point)
        self.xdotool("mousedown", 1)
        time.sleep(0.08)
        self.xdotool("mouseup", 1)

    def touch_ends(self):
        """The design points where the scenes saw touches end, from the log."""
        return [(float(x), float(y)) for x, y in TOUCH_END.findall(self.output())]

    def click_where_logged(self, point, tries=4):
        """Clicks until the scene logs where the touch ended (it may still be
        coming in); that must be where the pointer was, within a pixel or two."""
        for _ in range(tries):
            before = len(self.touch_ends())
            self.click(point)
            deadline = time.time() + 1
            while time.time() < deadline:
                ends = self.touch_ends()
                if len(ends) > before:
                    got = ends[-1]
                    if max(abs(got[0] - point[0]), abs(got[1] - point[1])) > ARRIVAL:
                        raise Failure("a click at %.0f %.0f reached the game at %.0f %.0f"
                                      % (*point, *got))
                    return got
                time.sleep(0.05)
        raise Failure("clicks at %.0f %.0f never reached the scene" % point)

    def drag(self, start, end, steps=20):
        self.point_at(start)
        self.xdotool("mousedown", 1)
        for k in range(1, steps + 1):
            f = k / steps
            self.point_at((start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f))
            time.sleep(0.03)
        self.xdotool("mouseup", 1)

    def press_escape(self):
        self.xdotool("windowfocus", "--sync", self.window_id())
        self.xdotool("key", "Escape")

    def close(self, display):
        """What a window manager's close button does: WM_DELETE_WINDOW."""
        send_delete_window(display.name, int(self.window_id()))

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()


def letterbox(w, h):
    """The 3:5 surface centred in the window, as the host draws it."""
    if w * 5 >= h * 3:
        sw = round(h * 3 / 5)
        return (w - sw) // 2, 0, sw, h
    sh = round(w * 5 / 3)
    return 0, (h - sh) // 2, w, sh


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 24)]  # an XEvent is 24 longs


def send_delete_window(display_name, window):
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display_name.encode())
    if not dpy:
        raise Failure("cannot open the display to close the window")
    event = ClientMessage(type=33, window=window, format=32,  # 33: ClientMessage
                          message_type=x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0))
    event.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))  # no mask: to the window's owner
    x11.XCloseDisplay(dpy)


# --- the trip ----------------------------------------------------------------------


def overlap(a, b):
    x0, y0, x1, y1 = max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])
    return (x0, y0, x1, y1) if x0 < x1 and y0 < y1 else None


def area(box):
    return (box[2] - box[0]) * (box[3] - box[1]) if box else 0


def middle(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


class Trip:
    def __init__(self, window, scenes, shots):
        self.window, self.scenes, self.shots = window, scenes, shots
        self.play = size_of(scenes["home"], "MS_play.png")
        self.back = size_of(scenes["choice"], "back.png")
        self.title = size_of(scenes["choice"], "choose-charcter.png")
        self.cloud = size_of(scenes["choice"], next(n for n in CLOUDS if n in scenes["choice"]))
        self.home = size_of(scenes["activity"], "LF_BabyButton.png")
        self.start, self.step = time.time(), 0

    def note(self, what):
        self.step += 1
        print(f"{time.time() - self.start:5.1f} s  {what}", flush=True)
        if self.shots:
            self.window.save_shot(os.path.join(self.shots, f"{self.step}-{what.split()[0]}.png"))

    def see(self, names, size, what):
        found = self.window.wait_for(names, size)
        if not found:
            raise Failure(f"{what} never showed")
        return found

    def until_seen(self, act, names, size, what, tries=8, seconds=3):
        """Does act until one of the pictures shows (a tap can come before the
        scene listens)."""
        for k in range(tries):
            if k:
                print(f"{time.time() - self.start:5.1f} s  again: {what} did not show yet")
            act()
            found = self.window.wait_for(names, size, seconds)
            if found:
                return found
        raise Failure(f"{what} never showed")

    def wait_for_home(self):
        _, box = self.see(["MS_play.png"], self.play, "the home room's play button")
        self.note(f"home the play button at {fmt(box)}")
        return box

    def tap_play(self, play):
        self.until_seen(lambda: self.window.click(middle(play)), ["back.png"], self.back,
                        "the choice scene")
        name, cloud = self.see(CLOUDS, self.cloud, "a need cloud")
        self.note(f"choice {name} at {fmt(cloud)}")
        return cloud

    def tap_title(self):
        """The title answers nothing, but the scene logs where the touch ended."""
        _, title = self.see(["choose-charcter.png"], self.title, "the choice scene's title")
        got = self.window.click_where_logged(middle(title))
        self.note("title tapped at %.0f %.0f, seen by the scene at %.0f %.0f"
                  % (*middle(title), *got))

    def baby_under(self, cloud):
        """The box of the baby that the cloud belongs to: the one it overlaps most."""
        babies = [b for name, boxes in self.scenes["choice"].items() if name.endswith(".json")
                  for b in boxes]
        return max(babies, key=lambda b: area(overlap(b, cloud)))

    def tap_cloud(self, cloud):
        # The baby answers within its own box: touch the cloud where it meets it.
        point = middle(overlap(cloud, self.baby_under(cloud)) or cloud)
        _, home = self.until_seen(lambda: self.window.click(point), ["LF_BabyButton.png"],
                                  self.home, "the activity", tries=2, seconds=WAIT / 2)
        self.note(f"activity the home button at {fmt(home)}")
        return home

    def play_a_little(self):
        self.window.drag((200, 400), (560, 600))
        self.window.drag((560, 300), (250, 500))
        time.sleep(0.5)

    def tap_home(self, home):
        self.until_seen(lambda: self.window.click(middle(home)), ["back.png"], self.back,
                        "the choice scene after the home button")
        self.note("choice again")

    def press_back(self):
        _, box = self.until_seen(self.window.press_escape, ["MS_play.png"], self.play,
                                 "the home room after Escape", seconds=4)
        self.note(f"home again, the play button at {fmt(box)}")


def fmt(box):
    return "(%.0f %.0f %.0f %.0f)" % box


def close_window(window, display):
    window.close(display)
    try:
        status = window.proc.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not end after its window was closed")
    if status != 0:
        raise Failure(f"the game ended with status {status} after its window was closed")
    print("the window closed, the game ended with 0")


def trip(window, scenes, shots):
    t = Trip(window, scenes, shots)
    cloud = t.tap_play(t.wait_for_home())
    t.tap_title()
    home = t.tap_cloud(cloud)
    t.play_a_little()
    t.tap_home(home)
    t.press_back()


def open_window(args, work):
    """A display and the game's window on it. An X server that the game cannot
    reach at all (seen once on a machine running many displays at a time) is
    tried once more on a fresh display; any other failure stands."""
    for attempt in (1, 2):
        display = Display(work)
        try:
            return display, Window(display, args.game, args.resources, work)
        except Failure as failure:
            display.close()
            if attempt == 2 or "x11 not available" not in str(failure):
                raise
            print("the game could not reach its display; trying a fresh one")


def run(args, work):
    scenes = layout(args.replay, args.resources)
    display, window = open_window(args, work)
    try:
        trip(window, scenes, args.shots)
        close_window(window, display)
    except Failure:
        if window:
            if args.shots:
                window.save_shot(os.path.join(args.shots, "failed.png"))
            print("the game's output:\n" + window.output())
        raise
    finally:
        if window and window.proc.poll() is None:
            window.proc.kill()
            window.proc.wait()
        display.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("replay")
    parser.add_argument("resources")
    parser.add_argument("--shots", help="keep a screenshot of each step here")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quendrel-mouse-")
    try:
        run(args, work)
    except Failure as e:
        print(f"FAILED: {e}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

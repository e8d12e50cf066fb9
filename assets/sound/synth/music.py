"""The two tunes: a score file is turned into MIDI and played by fluidsynth with
its General MIDI sound font.

Score format (one statement a line, "#" starts a comment):

    beat 0.64                seconds per beat (a whole number of microseconds)
    meter 3                  beats per bar
    part NAME program P volume V pan P reverb R [octave O] [drums]
    chords | F | C7:2 F:1 |  chord symbols, each for its beats (default: the bar)
    NAME   | C5 F5 A5 | G5:2 F5 |
           notes as pitch[:beats] (default 1 beat), "r" for a rest, "a.b" for a
           two-note chord; bars are checked for their length
    comp NAME STYLE          the part plays the chords: arp-waltz, arp-eighths,
                             bass-waltz, bass-halves, pad, shaker

The score is played three times and the middle time is kept, so each end holds
exactly what the other end needs: the loop has no seam. For the three times to
sound the same to the sample, the tune must last a whole number of
milliseconds and of fluidsynth's 64-sample blocks (0.64 s a beat with 20 bars
of 3 beats does; so does 0.54 s with 16 bars of 4).
"""

import os
import re
import struct
import subprocess
import tempfile
import warnings

import numpy as np
from scipy.io import wavfile

SR = 44100
TPB = 480  # MIDI ticks per beat
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}


def pitch(name):
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"bad pitch {name!r}")
    p = NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + p


def chord(symbol):
    """'F', 'Gm', 'C7', 'Bb', 'F/A' -> (root pitch class, intervals, bass pitch class)."""
    main, _, over = symbol.partition("/")
    m = re.fullmatch(r"([A-G][#b]?)(.*)", main)
    root = _pitch_class(m.group(1))
    return root, QUALITIES[m.group(2)], _pitch_class(over) if over else root


def _pitch_class(name):
    return (NOTE_NAMES[name[0]] + {"#": 1, "b": -1}.get(name[1:2], 0)) % 12


class Score:
    def __init__(self, text):
        self.beat = None
        self.meter = None
        self.parts = {}
        self.notes = {}    # part -> list of (start beat, beats, pitch, velocity)
        self.chords = []   # list of (start beat, beats, symbol)
        self.comps = {}    # part -> style
        self.cursor = {}   # part (or "chords") -> beat where its next bar starts
        for raw in text.splitlines():
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            head, _, rest = line.partition(" ")
            if head == "beat":
                self.beat = float(rest)
            elif head == "meter":
                self.meter = int(rest)
            elif head == "part":
                words = rest.split()
                name, opts = words[0], words[1:]
                part = {"program": 0, "volume": 90, "pan": 64, "reverb": 40, "octave": 0, "drums": False}
                i = 0
                while i < len(opts):
                    if opts[i] == "drums":
                        part["drums"] = True
                        i += 1
                    else:
                        part[opts[i]] = int(opts[i + 1])
                        i += 2
                part["channel"] = 9 if part["drums"] else len([p for p in self.parts.values() if not p["drums"]])
                self.parts[name] = part
                self.notes[name] = []
            elif head == "chords":
                self._read_bars(rest, self._add_chord, "chords")
            elif head == "comp":
                name, style = rest.split()
                self.comps[name] = style
            elif head in self.parts:
                self._read_bars(rest, lambda b, d, tok, h=head: self._add_note(h, b, d, tok), head)
            else:
                raise ValueError(f"unknown statement {head!r}")
        self.bars = max(self.cursor.values()) / self.meter
        short = [k for k, v in self.cursor.items() if v != self.bars * self.meter]
        if short:
            raise ValueError(f"parts shorter than the tune: {short}")
        if self.bars != int(self.bars):
            raise ValueError("the score does not end on a bar line")
        self.bars = int(self.bars)
        self.counts = {}

    def _read_bars(self, text, add, what):
        beat = self.cursor.get(what, 0.0)
        for bar in [b for b in text.split("|") if b.strip()]:
            start = beat
            for tok in bar.split():
                name, _, dur = tok.partition(":")
                d = float(dur) if dur else (self.meter if what == "chords" and len(bar.split()) == 1 else 1.0)
                add(beat, d, name)
                beat += d
            if abs(beat - start - self.meter) > 1e-9:
                raise ValueError(f"{what}: bar '{bar.strip()}' holds {beat - start} beats, not {self.meter}")
        self.cursor[what] = beat

    def _add_chord(self, beat, d, sym):
        self.chords.append((beat, d, sym))

    def _add_note(self, part, beat, d, tok):
        if tok == "r":
            return
        vel = 0
        if "!" in tok:
            tok, v = tok.split("!")
            vel = int(v)
        for p in tok.split("."):
            self.notes[part].append((beat, d, pitch(p) + 12 * self.parts[part]["octave"], vel))

    def comp_notes(self, part, style):
        """Notes of an accompaniment part made from the chord symbols."""
        out = []
        for start, beats, sym in self.chords:
            root, ivs, bass = chord(sym)
            tones = [48 + root + iv for iv in ivs]
            low = 36 + bass
            if style == "bass-waltz":
                out.append((start, beats, low, 78))
            elif style == "bass-halves":
                fifth = 36 + (root + 7) % 12
                half = beats / 2
                out.append((start, half, low, 80))
                out.append((start + half, half, fifth if fifth > low else fifth + 12, 70))
            elif style == "pad":
                for t in tones[:3]:
                    out.append((start, beats, t + 12, 52))
            elif style in ("arp-waltz", "arp-eighths"):
                seq = [tones[0], tones[2 % len(tones)], tones[0] + 12, tones[1] + 12, tones[0] + 12, tones[2 % len(tones)]]
                if style == "arp-eighths":
                    seq = [tones[0], tones[2 % len(tones)], tones[0] + 12, tones[1] + 12,
                           tones[2 % len(tones)] + 12, tones[1] + 12, tones[0] + 12, tones[2 % len(tones)]]
                steps = int(round(beats * 2))
                for i in range(steps):
                    vel = 62 if i == 0 else (50 if i % 2 == 0 else 42)
                    out.append((start + 0.5 * i, 1.0 if i < steps - 1 else 0.5, seq[i % len(seq)], vel))
            elif style == "shaker":
                steps = int(round(beats * 2))
                for i in range(steps):
                    out.append((start + 0.5 * i, 0.25, 82, 34 if i % 2 else 22))
            else:
                raise ValueError(f"unknown accompaniment {style!r}")
        return out


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def midi_bytes(score, repeats):
    """A type-0 MIDI file of the score played `repeats` times."""
    events = []  # (tick, order, bytes)
    us = int(round(score.beat * 1e6))
    events.append((0, 0, b"\xff\x51\x03" + us.to_bytes(3, "big")))
    length = score.bars * score.meter
    for name, part in score.parts.items():
        ch = part["channel"]
        if not part["drums"]:
            events.append((0, 1, bytes([0xC0 | ch, part["program"]])))
        events.append((0, 1, bytes([0xB0 | ch, 7, part["volume"]])))
        events.append((0, 1, bytes([0xB0 | ch, 10, part["pan"]])))
        events.append((0, 1, bytes([0xB0 | ch, 91, part["reverb"]])))
        events.append((0, 1, bytes([0xB0 | ch, 93, 0])))
        notes = list(score.notes[name])
        if name in score.comps:
            notes += score.comp_notes(name, score.comps[name])
        for rep in range(repeats):
            for start, beats, p, vel in notes:
                on = int(round((start + rep * length) * TPB))
                off = int(round((start + beats + rep * length) * TPB)) - 4
                v = vel or 84
                events.append((on, 3, bytes([0x90 | ch, p, v])))
                events.append((off, 2, bytes([0x80 | ch, p, 0])))
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray()
    now = 0
    for tick, _, data in events:
        track += _vlq(tick - now) + data
        now = tick
    track += _vlq(TPB) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPB) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def sound_font():
    """The General MIDI sound font of Debian's fluid-soundfont-gm."""
    try:
        files = subprocess.run(["dpkg", "-L", "fluid-soundfont-gm"], capture_output=True, text=True, check=True).stdout
        for line in files.splitlines():
            if line.endswith("FluidR3_GM.sf2") and os.path.exists(line):
                return line
    except (OSError, subprocess.CalledProcessError):
        pass
    raise RuntimeError("the FluidR3_GM sound font (package fluid-soundfont-gm) is not installed")


def render(path):
    """The score at `path` as a seamless stereo loop, float samples (n, 2) at SR."""
    with open(path, encoding="utf-8") as f:
        score = Score(f.read())
    loop = int(round(score.bars * score.meter * score.beat * SR))
    us = score.beat * 1e6
    ms = score.bars * score.meter * score.beat * 1000
    if abs(us - round(us)) > 1e-6 or abs(ms - round(ms)) > 1e-6 or loop % 64:
        raise ValueError(f"{path}: a beat of {score.beat} s does not make a loop of whole blocks")
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "tune.mid")
        wav = os.path.join(tmp, "tune.wav")
        with open(mid, "wb") as f:
            f.write(midi_bytes(score, 3))
        subprocess.run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.6", "-r", str(SR),
                        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
                        "-o", "synth.reverb.level=0.7", "-o", "synth.reverb.width=0.9",
                        "-T", "wav", "-O", "float", "-F", wav, sound_font(), mid],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # fluidsynth adds a chunk that scipy skips
            sr, x = wavfile.read(wav)
    x = np.asarray(x, dtype=float)
    if len(x) < 2 * loop:
        raise RuntimeError("fluidsynth stopped early")
    return x[loop:2 * loop]

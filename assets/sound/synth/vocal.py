"""A small formant voice: the baby, and the toys that have voices.

An utterance is written as breakpoint tracks over time: pitch, loudness, vowel
(formant targets), breath and vocal effort. Rendering makes a voiced source
(harmonics of the pitch track with a spectral tilt, a little jitter and
shimmer, breath noise pulsed with each glottal cycle) plus aspiration noise,
and passes both through a cascade of moving formant resonators and the lips.
"""

import numpy as np

from . import dsp

# Formant targets (Hz) of a baby's short vocal tract: about 1.5 times an adult's.
VOWELS = {
    "a": (1150, 1950, 3900, 5300),   # "ah"
    "ae": (1150, 2450, 4000, 5400),  # "wah"
    "e": (850, 2750, 4100, 5500),    # "eh"
    "i": (560, 3300, 4400, 5700),    # "ee"
    "u": (560, 1250, 3800, 5200),    # "oo"
    "o": (780, 1350, 3800, 5200),    # "oh"
    "uh": (850, 1800, 3900, 5300),   # "uh"
    "m": (380, 1500, 3600, 5000),    # closed lips, the murmur of "mm"
    "n": (380, 2100, 3700, 5100),    # tongue up, the murmur of "nn"
}
BANDWIDTHS = (160, 210, 320, 450)
AIR = 0.3  # level of the breath noise above the formants


class Utterance:
    """Breakpoint tracks of one vocal gesture. Times are seconds from its start."""

    def __init__(self, seconds, sr=dsp.SR, formant_scale=1.0, bandwidths=BANDWIDTHS):
        self.seconds = seconds
        self.sr = sr
        self.scale = formant_scale
        self.bandwidths = bandwidths
        self.f0 = []
        self.amp = [(0.0, 0.0)]
        self.formants = []
        self.aspiration = [(0.0, 0.0)]
        self.breath = [(0.0, 0.12)]
        self.tilt = [(0.0, 1.4)]
        self.nasal = [(0.0, 0.0)]
        # A living voice is never quite steady: a slow tremor of the pitch (its
        # depth, a share of f0) and, when strained, roughness (alternate glottal
        # cycles unequal, which puts a subharmonic under the pitch).
        self.tremor = [(0.0, 0.012)]
        self.rough = [(0.0, 0.0)]

    def vowel(self, t, v):
        self.formants.append((t, VOWELS[v] if isinstance(v, str) else tuple(v)))

    def syllable(self, t, dur, vowel, pitch, loud=1.0, onset=None, end_vowel=None,
                 tilt=1.4, breath=0.12, release=0.35, attack=0.03):
        """One voiced syllable starting (its vowel) at t.

        pitch is a list of (fraction of dur, Hz). onset: None, "h", "w", "b",
        "m", "n", "y", "g". The syllable fades out over `release` of its length."""
        end = t + dur
        for frac, hz in pitch:
            self.f0.append((t + frac * dur, hz))
        self.tilt += [(t, tilt), (end, tilt)]
        self.breath += [(t, breath), (end, breath)]
        a0 = t
        if onset == "h":
            self.aspiration += [(t - 0.06, 0.0), (t - 0.025, 0.35 * loud), (t + 0.015, 0.1 * loud), (t + 0.04, 0.0)]
            self.vowel(t - 0.06, vowel)
        elif onset == "w":
            self.vowel(t, "u")
            attack = max(attack, 0.06)
        elif onset == "y":
            self.vowel(t, "i")
            attack = max(attack, 0.05)
        elif onset in ("b", "g"):
            self.amp += [(t - 0.05, 0.0), (t - 0.04, 0.08 * loud), (t - 0.002, 0.08 * loud)]
            closed = (330, 1300, 3500, 5000) if onset == "b" else (380, 2600, 2900, 5000)
            self.vowel(t - 0.04, closed)
            self.vowel(t, closed)
            self.aspiration += [(t - 0.002, 0.0), (t + 0.002, 0.6 * loud), (t + 0.012, 0.0)]
            self.nasal += [(t - 0.05, 0.6), (t - 0.001, 0.6), (t + 0.01, 0.0)]
            attack = 0.012
        elif onset in ("m", "n"):
            self.amp += [(t - 0.09, 0.0), (t - 0.06, 0.45 * loud), (t - 0.005, 0.45 * loud)]
            self.vowel(t - 0.09, onset)
            self.vowel(t - 0.005, onset)
            self.nasal += [(t - 0.09, 1.0), (t - 0.005, 1.0), (t + 0.03, 0.0)]
            attack = 0.02
        if onset not in ("b", "g", "m", "n"):
            self.amp.append((a0 - 0.001, 0.0))
        self.amp += [(t + attack, loud), (end - release * dur, loud * 0.92), (end, 0.0)]
        trans = 0.06 if onset in ("w", "y", "b", "g", "m", "n") else 0.0
        self.vowel(t + trans, vowel)
        if end_vowel:
            self.vowel(end - 0.05 * dur, end_vowel)
        else:
            self.vowel(end, vowel)

    def hum(self, t, dur, pitch, loud=0.6, kind="m"):
        """A closed-mouth hum: "mm" (kind "m") or "nn"."""
        self.syllable(t, dur, kind, pitch, loud=loud, tilt=1.8, breath=0.08, attack=0.04, release=0.4)
        self.nasal += [(t - 0.01, 1.0), (t + dur + 0.01, 1.0), (t + dur + 0.02, 0.0)]

    def breathe(self, t, dur, loud=0.3, vowel="a", peak_at=0.5, to_vowel="uh"):
        """Breath alone (a sigh, an inhale): aspiration noise through a tract that
        moves from `vowel` towards `to_vowel`, swelling quickly and dying away slowly."""
        self.vowel(t, vowel)
        self.vowel(t + dur, to_vowel)
        p = peak_at * dur
        self.aspiration += [(t, 0.0), (t + 0.6 * p, 0.75 * loud), (t + p, loud),
                            (t + p + 0.4 * (dur - p), 0.45 * loud), (t + dur, 0.0)]

    def render(self, rng):
        sr, n = self.sr, dsp.n_of(self.seconds, self.sr)
        f0 = dsp.track(self.f0 or [(0, 400)], self.seconds, sr, kind="log")[:n]
        amp = dsp.track(self.amp, self.seconds, sr)[:n]
        asp = dsp.track(self.aspiration, self.seconds, sr)[:n]
        breath = dsp.track(self.breath, self.seconds, sr)[:n]
        tilt = dsp.track(self.tilt, self.seconds, sr)[:n]
        nasal = dsp.track(self.nasal, self.seconds, sr)[:n]
        fts = self.formants or [(0, VOWELS["uh"])]
        tracks = [dsp.track([(t, f[i] * self.scale) for t, f in fts], self.seconds, sr, kind="log")[:n]
                  for i in range(4)]
        tremor = dsp.track(self.tremor, self.seconds, sr)[:n]
        rough = dsp.track(self.rough, self.seconds, sr)[:n]
        src, pulse = glottal(f0, tilt, rng, sr, tremor, rough)
        shimmer = 1 + 0.1 * _wander(n, rng, sr, 18.0) + 0.05 * _wander(n, rng, sr, 70.0)
        # Turbulence at the glottis: strongest in the mid range, pulsed with each cycle.
        noise = dsp.lowpass(dsp.highpass(rng.standard_normal(n), 400, sr), 4500, sr)
        excitation = amp * shimmer * (src + 0.5 * breath * noise * (0.15 + pulse)) + asp * noise * 0.6
        y = excitation
        for track_, bw in zip(tracks, self.bandwidths):
            y = dsp.resonate(y, track_, bw, sr, unity="dc")
        # Lips radiate the high end more strongly.
        y = np.concatenate([[0.0], np.diff(y)]) * 4.0
        # Air above the formants: breath and "h" hiss reach past 6 kHz, where the
        # cascade alone falls silent and sounds muffled, like a machine.
        air = dsp.highpass(rng.standard_normal(n), 5200, sr, order=2)
        y = y + AIR * air * (asp + 0.25 * breath * amp * (0.3 + pulse))
        if np.any(nasal > 0):
            murmur = dsp.lowpass(y, 650, sr, order=2) * 2.2
            y = (1 - nasal) * y + nasal * murmur
        return y


def _wander(n, rng, sr, rate):
    """Slow random wandering in [-1, 1] at about `rate` Hz."""
    steps = max(2, int(n / sr * rate) + 2)
    pts = rng.uniform(-1, 1, steps)
    return np.interp(np.arange(n) / sr * rate, np.arange(steps), pts)


def glottal(f0, tilt, rng, sr, tremor=None, rough=None):
    """Harmonics of an unsteady pitch track with a per-sample spectral tilt.

    The pitch wanders slowly, trembles at 5 to 7 Hz by `tremor` (a share of f0)
    and jitters from cycle to cycle; `rough` (0..1) makes alternate cycles
    unequal. Returns the source and a pulse (0..1, peaking at each glottal
    closure) that gates the breath noise."""
    n = len(f0)
    if tremor is None:
        tremor = np.zeros(n)
    rate = 6.0 + 0.8 * _wander(n, rng, sr, 1.5)
    wobble = np.sin(2 * np.pi * np.cumsum(rate) / sr + rng.uniform(0, 2 * np.pi))
    f = f0 * (1 + 0.02 * _wander(n, rng, sr, 4.0) + 0.008 * _wander(n, rng, sr, 9.0)
              + tremor * wobble + 0.006 * _wander(n, rng, sr, 120.0))
    phase = 2 * np.pi * np.cumsum(f) / sr
    top = 0.45 * sr
    kmax = int(top / max(60.0, np.min(f))) + 1
    src = np.zeros(n)
    for k in range(1, kmax + 1):
        fk = k * f
        gate = np.clip((top - fk) / 600.0, 0, 1)
        if not gate.any():
            break
        src += np.exp(-tilt * np.log(k)) * gate * np.sin(k * phase)
    src /= 2.0
    if rough is not None and np.any(rough > 0):
        # Every other cycle weaker: a subharmonic at f0 / 2, heard as strain.
        src *= 1 + 0.7 * rough * np.cos(phase / 2)
    pulse = (0.5 + 0.5 * np.cos(phase)) ** 6
    return src, pulse

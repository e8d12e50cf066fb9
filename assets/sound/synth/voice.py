"""The narrator: one warm, unhurried voice for every spoken line.

`synthesise` is the only place that knows which speech engine is used; a better
one can replace it without touching the rest of the exporter.
"""

import os
import subprocess
import tempfile

import numpy as np
from scipy import signal

from . import dsp
from .mp3 import read_wav

SR = dsp.SR
PACE = 0.9  # speaking rate against the engine's own (below 1 is slower)
FASTEST = 1.15  # a line may be sped up this far to end in time, never further
PITCH_SEMITONES = -0.5  # a little lower than the engine's default: warmer


def synthesise(words, pace=PACE):
    """Speaks `words` and returns float samples at SR, trimmed and faded."""
    script = f"""
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params (list '("-r" {pace:.3f}) '("-fm" {PITCH_SEMITONES:.2f}))))
(set! utt (Utterance Text "{_escape(words)}"))
(utt.synth utt)
(utt.save.wave utt "out.wav" 'riff)
"""
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "say.scm"), "w") as f:
            f.write(script)
        subprocess.run(["festival", "-b", "say.scm"], cwd=tmp, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(tmp, "out.wav"), "rb") as f:
            x, sr = read_wav(f.read())
    if x.ndim == 2:
        x = x.mean(axis=1)
    x = _resample(x, sr, SR)
    return _finish(x)


def _escape(text):
    return text.replace("\\", " ").replace('"', " ")


def _resample(x, sr, to):
    if sr == to:
        return x
    g = np.gcd(sr, to)
    return signal.resample_poly(x, to // g, sr // g)


def _finish(x):
    x = x - np.mean(x)
    x = dsp.highpass(x, 70, order=2)
    # Warmth: a little more chest, a little less edge and buzz.
    x = dsp.shelf(x, 220, 2.5)
    x = dsp.peak_eq(x, 3300, -2.0, q=1.2)
    x = dsp.lowpass(x, 9000, order=2)
    x = _trim(x)
    return dsp.fade(x, fade_in=0.004, fade_out=0.03)


def _trim(x, rel_db=-42.0, lead=0.004, tail=0.06):
    mag = np.abs(x)
    env = np.convolve(mag, np.ones(64) / 64, mode="same")
    thr = np.max(env) * 10 ** (rel_db / 20)
    idx = np.nonzero(env > thr)[0]
    if len(idx) == 0:
        return x
    s = max(0, idx[0] - dsp.n_of(lead))
    e = min(len(x), idx[-1] + dsp.n_of(tail))
    return x[s:e]


def speak(words, ends_by=None, fills=None):
    """A line that meets its timing: slowed to the house pace, sped up only as far
    as needed to end by `ends_by`, padded with quiet to fill `fills`.

    Returns (samples, pace used)."""
    pace = PACE
    x = synthesise(words, pace)
    while ends_by is not None and len(x) / SR > ends_by - 0.03 and pace < FASTEST:
        pace = min(FASTEST, pace * (len(x) / SR) / (ends_by - 0.05))
        x = synthesise(words, pace)
    if fills is not None and len(x) / SR < fills + 0.05:
        x = np.concatenate([x, np.zeros(dsp.n_of(fills + 0.05) - len(x))])
    return x, pace

"""Signal building blocks shared by the baby voice, the effects and the music.

Everything works on float64 numpy arrays at a given sample rate (22050 Hz for
speech, baby sounds and effects). Randomness always comes from a Generator the
caller seeds, so a sound is the same on every run.
"""

import zlib

import numpy as np
from scipy import signal

SR = 22050


def rng_for(name, salt=0):
    """A generator seeded from a sound's name, stable across runs and machines."""
    return np.random.Generator(np.random.PCG64(zlib.crc32(name.encode()) + 7919 * salt))


def n_of(seconds, sr=SR):
    return max(0, int(round(seconds * sr)))


def times(seconds, sr=SR):
    return np.arange(n_of(seconds, sr)) / sr


def silence(seconds, sr=SR):
    return np.zeros(n_of(seconds, sr))


def track(points, seconds, sr=SR, kind="linear"):
    """A control curve through (time, value) breakpoints, held flat past the ends.

    kind "log" interpolates in the log domain (for pitches and formants)."""
    t = times(seconds, sr)
    pts = sorted(points)
    xs = np.array([p[0] for p in pts], dtype=float)
    ys = np.array([p[1] for p in pts], dtype=float)
    if kind == "log":
        return np.exp(np.interp(t, xs, np.log(ys)))
    if kind == "smooth":
        # Cosine easing between breakpoints: no corners in the curve.
        idx = np.clip(np.searchsorted(xs, t, side="right") - 1, 0, len(xs) - 1)
        nxt = np.clip(idx + 1, 0, len(xs) - 1)
        span = np.where(xs[nxt] > xs[idx], xs[nxt] - xs[idx], 1.0)
        u = np.clip((t - xs[idx]) / span, 0.0, 1.0)
        u = 0.5 - 0.5 * np.cos(np.pi * u)
        return ys[idx] + (ys[nxt] - ys[idx]) * u
    return np.interp(t, xs, ys)


def mix_at(buf, sound, at, gain=1.0, sr=SR):
    """Adds sound into buf starting at time `at` (seconds), growing buf if needed."""
    start = n_of(at, sr)
    end = start + len(sound)
    if end > len(buf):
        buf = np.concatenate([buf, np.zeros(end - len(buf))])
    buf[start:end] += gain * sound
    return buf


def fade(x, fade_in=0.003, fade_out=0.01, sr=SR):
    """Raised-cosine fades at both ends, so a sound neither starts nor stops with a click."""
    y = x.copy()
    for length, sl in ((n_of(fade_in, sr), slice(None)), (n_of(fade_out, sr), slice(None, None, -1))):
        length = min(length, len(y) // 2)
        if length > 0:
            ramp = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, length, endpoint=False))
            view = y[sl]
            view[:length] *= ramp
    return y


def env_ad(seconds, attack, decay_time, sr=SR, curve=4.0):
    """Attack then exponential decay: `decay_time` is the time to fall by 60 dB / curve."""
    t = times(seconds, sr)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-np.maximum(t - attack, 0) * curve / max(decay_time, 1e-4))
    return a * d


def pink(n, rng):
    """1/f noise by shaping white noise's spectrum, normalised to unit RMS."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.arange(len(spectrum), dtype=float)
    f[0] = 1
    spectrum /= np.sqrt(f)
    y = np.fft.irfft(spectrum, n)
    return y / (np.std(y) + 1e-12)


def _sos(kind, freq, sr, order=2, q=None):
    nyq = sr / 2
    if kind in ("low", "high"):
        return signal.butter(order, min(freq / nyq, 0.999), btype=kind, output="sos")
    lo, hi = freq
    return signal.butter(order, [max(lo / nyq, 1e-4), min(hi / nyq, 0.999)], btype="band", output="sos")


def lowpass(x, freq, sr=SR, order=2):
    return signal.sosfilt(_sos("low", freq, sr, order), x)


def highpass(x, freq, sr=SR, order=2):
    return signal.sosfilt(_sos("high", freq, sr, order), x)


def bandpass(x, lo, hi, sr=SR, order=2):
    return signal.sosfilt(_sos("band", (lo, hi), sr, order), x)


def peak_eq(x, freq, gain_db, q=1.0, sr=SR):
    """A peaking biquad (RBJ cookbook)."""
    a_ = 10 ** (gain_db / 40)
    w = 2 * np.pi * freq / sr
    alpha = np.sin(w) / (2 * q)
    b = [1 + alpha * a_, -2 * np.cos(w), 1 - alpha * a_]
    a = [1 + alpha / a_, -2 * np.cos(w), 1 - alpha / a_]
    return signal.lfilter(b, a, x)


def shelf(x, freq, gain_db, sr=SR, high=False):
    """RBJ shelving biquad, low shelf unless high is set."""
    a_ = 10 ** (gain_db / 40)
    w = 2 * np.pi * freq / sr
    cw, sw = np.cos(w), np.sin(w)
    alpha = sw / 2 * np.sqrt(2)
    sq = 2 * np.sqrt(a_) * alpha
    if not high:
        b = [a_ * ((a_ + 1) - (a_ - 1) * cw + sq), 2 * a_ * ((a_ - 1) - (a_ + 1) * cw), a_ * ((a_ + 1) - (a_ - 1) * cw - sq)]
        a = [(a_ + 1) + (a_ - 1) * cw + sq, -2 * ((a_ - 1) + (a_ + 1) * cw), (a_ + 1) + (a_ - 1) * cw - sq]
    else:
        b = [a_ * ((a_ + 1) + (a_ - 1) * cw + sq), -2 * a_ * ((a_ - 1) + (a_ + 1) * cw), a_ * ((a_ + 1) + (a_ - 1) * cw - sq)]
        a = [(a_ + 1) - (a_ - 1) * cw + sq, 2 * ((a_ - 1) - (a_ + 1) * cw), (a_ + 1) - (a_ - 1) * cw - sq]
    return signal.lfilter(b, a, x)


def resonate(x, freq, bw, sr=SR, block=32, unity="centre"):
    """A two-pole resonator whose centre and bandwidth may change over time.

    freq and bw are scalars or per-sample tracks (Hz). With unity "centre" the
    gain is 1 at the centre frequency (a band-pass for noise); with "dc" it is 1
    at 0 Hz, as in a cascade formant synthesiser, where the formant peaks then
    stand as high as the vocal tract would make them. The coefficients change
    every `block` samples; the filter memory is the last two outputs, so nothing
    jumps when they do."""
    n = len(x)
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    bw = np.broadcast_to(np.asarray(bw, dtype=float), (n,))
    y = np.empty(n)
    y1 = y2 = 0.0
    for s in range(0, n, block):
        e = min(n, s + block)
        f = min(freq[s], sr * 0.45)
        r = np.exp(-np.pi * bw[s] / sr)
        c1 = 2 * r * np.cos(2 * np.pi * f / sr)
        c2 = -r * r
        if unity == "dc":
            g = 1 - c1 - c2
        else:
            # Gain that makes |H| = 1 at f.
            z = np.exp(-2j * np.pi * f / sr)
            g = abs(1 - c1 * z - c2 * z * z)
        a = [1.0, -c1, -c2]
        zi = [c1 * y1 + c2 * y2, c2 * y1]
        out, _ = signal.lfilter([g], a, x[s:e], zi=zi)
        y[s:e] = out
        y1 = out[-1]
        y2 = out[-2] if len(out) > 1 else y1
    return y


def sweep_bandpass(x, centre, q, sr=SR, block=64):
    """Band-pass noise shaping with a moving centre (Hz track) and fixed Q."""
    n = len(x)
    centre = np.broadcast_to(np.asarray(centre, dtype=float), (n,))
    return resonate(x, centre, centre / q, sr, block)


def osc(freq, sr=SR, phase=0.0):
    """A sine following a frequency track (Hz per sample)."""
    ph = phase + 2 * np.pi * np.cumsum(freq) / sr
    return np.sin(ph)


def partials(seconds, modes, attack=0.002, sr=SR):
    """Modal synthesis: a sum of (freq, amp, decay_time) exponentially decaying sines.

    decay_time is the 60 dB fall time."""
    t = times(seconds, sr)
    y = np.zeros(len(t))
    for f, amp, dt in modes:
        if f >= sr / 2:
            continue
        y += amp * np.sin(2 * np.pi * f * t) * np.exp(-6.9 * t / dt)
    a = np.clip(t / attack, 0, 1) if attack > 0 else 1
    return y * a


def impulse_train(seconds, rate, rng, sr=SR, jitter=0.5):
    """Random event times (seconds) with mean `rate` per second (rate may be a callable of t)."""
    out = []
    t = 0.0
    while True:
        r = rate(t) if callable(rate) else rate
        r = max(r, 1e-3)
        t += rng.exponential(1.0 / r) * jitter + (1 - jitter) / r
        if t >= seconds:
            return out
        out.append(t)


def bubble(freq, decay, rise=0.1, sr=SR, amp=1.0):
    """One water bubble: a sine that rises in pitch as it dies away (Minnaert resonance)."""
    seconds = min(decay * 1.2, 0.3)
    t = times(seconds, sr)
    f = freq * (1 + rise * t / decay)
    ph = 2 * np.pi * np.cumsum(f) / sr
    e = np.exp(-t * 6.9 / decay) * np.clip(t / 0.0015, 0, 1)
    return amp * np.sin(ph) * e


def room(x, rng, seconds=0.35, wet=0.12, bright=5000, sr=SR, predelay=0.008):
    """A small room: convolution with a decaying noise tail, mixed under the dry sound."""
    n = n_of(seconds, sr)
    t = np.arange(n) / sr
    ir = rng.standard_normal(n) * np.exp(-6.9 * t / seconds)
    ir = lowpass(ir, bright, sr)
    ir[: n_of(predelay, sr)] = 0
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-12
    tail = signal.fftconvolve(x, ir)[: len(x) + n]
    dry = np.concatenate([x, np.zeros(n)])
    return dry + wet * tail


def loop_crossfade(x, loop_len, fade_len):
    """Makes a seamless loop of loop_len samples from x (which must hold loop_len + fade_len).

    The tail past the loop point is folded onto the start with an equal-power
    crossfade, so the last sample leads straight back into the first."""
    assert len(x) >= loop_len + fade_len
    y = x[:loop_len].copy()
    u = np.linspace(0, 1, fade_len, endpoint=False)
    fin = np.sin(0.5 * np.pi * u)
    fout = np.cos(0.5 * np.pi * u)
    y[:fade_len] = x[:fade_len] * fin + x[loop_len:loop_len + fade_len] * fout
    return y


def plus(*parts):
    """Sum of sounds of different lengths, each starting at 0."""
    n = max(len(p) for p in parts)
    y = np.zeros(n)
    for p in parts:
        y[: len(p)] += p
    return y

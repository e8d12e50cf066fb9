"""Loudness, limiting and the checks every exported sound must pass."""

import numpy as np
from scipy import ndimage, signal

# Integrated loudness (LUFS) each group is brought to, and how far a file may stray.
TARGETS = {
    "voice": (-16.0, 1.0),
    "baby": (-18.0, 1.5),
    "effect": (-19.0, 1.5),
    "music": (-26.0, 1.0),
}
CEILING_DB = -1.0  # no decoded sample above this
PRE_CEILING_DB = -2.0  # limiter ceiling before encoding: MP3 overshoots a little
EDGE_DB = -26.0  # the first and last samples of a sound that is not a loop stay under this


def db(x):
    return 20 * np.log10(max(x, 1e-12))


def _k_weighting(sr):
    """The two BS.1770 pre-filters, designed for any sample rate."""
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / sr)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / sr)
    a0 = 1 + k / q + k * k
    hp_b = [1.0, -2.0, 1.0]
    hp_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def loudness(x, sr):
    """Gated integrated loudness in LUFS (BS.1770-4).

    Sounds shorter than the standard 400 ms block are measured in one block of
    their own length, so a short tap gets a figure comparable with a sentence."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    (sb, sa), (hb, ha) = _k_weighting(sr)
    y = signal.lfilter(hb, ha, signal.lfilter(sb, sa, x, axis=0), axis=0)
    n = len(y)
    block = min(int(0.4 * sr), n)
    hop = max(1, block // 4)
    starts = range(0, n - block + 1, hop)
    z = np.array([np.mean(y[s:s + block] ** 2, axis=0).sum() for s in starts])
    if len(z) == 0:
        return -120.0
    lk = -0.691 + 10 * np.log10(np.maximum(z, 1e-20))
    keep = lk > -70
    if not keep.any():
        return -120.0
    rel = -0.691 + 10 * np.log10(np.mean(z[keep])) - 10
    keep &= lk > rel
    return float(-0.691 + 10 * np.log10(np.mean(z[keep])))


def peak_db(x):
    return db(float(np.max(np.abs(x)))) if np.size(x) else -120.0


def limit(x, sr, ceiling_db=PRE_CEILING_DB, lookahead=0.004):
    """A look-ahead peak limiter: gain dips smoothly before each peak, never after clipping."""
    c = 10 ** (ceiling_db / 20)
    mag = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    g = np.minimum(1.0, c / np.maximum(mag, 1e-12))
    w = max(3, int(lookahead * sr)) | 1
    g = ndimage.minimum_filter1d(g, 2 * w + 1, mode="nearest")
    g = ndimage.uniform_filter1d(g, w, mode="nearest")
    # Slow release so the gain recovers without pumping.
    g = ndimage.minimum_filter1d(g, int(0.03 * sr) | 1, mode="nearest")
    g = ndimage.uniform_filter1d(g, int(0.03 * sr) | 1, mode="nearest")
    g = np.minimum(g, np.minimum(1.0, c / np.maximum(mag, 1e-12)))
    return x * (g if x.ndim == 1 else g[:, None])


def to_target(x, sr, group, level=0.0):
    """Scales x to its group's loudness (moved by `level` dB), limiting peaks so
    the target fits under the ceiling."""
    target = TARGETS[group][0] + level
    y = x
    for _ in range(4):
        y = y * 10 ** ((target - loudness(y, sr)) / 20)
        if peak_db(y) <= PRE_CEILING_DB:
            break
        y = limit(y, sr)
    return y


def onset(x, sr, rel_db=-40.0):
    """Seconds of near silence (more than rel_db under the peak) before the sound starts."""
    mag = np.abs(x) if np.ndim(x) == 1 else np.max(np.abs(x), axis=1)
    thr = np.max(mag) * 10 ** (rel_db / 20)
    idx = np.nonzero(mag > thr)[0]
    return idx[0] / sr if len(idx) else float("inf")


def trim_start(x, sr, rel_db=-40.0, keep=0.004):
    """Cuts the near silence before a sound begins, keeping `keep` s of lead-in."""
    mag = np.abs(x) if np.ndim(x) == 1 else np.max(np.abs(x), axis=1)
    idx = np.nonzero(mag > np.max(mag) * 10 ** (rel_db / 20))[0]
    if len(idx) == 0:
        return x
    return x[max(0, idx[0] - int(keep * sr)):]


def last_sound(x, sr, rel_db=-50.0):
    """Seconds until the sound has fallen for good below rel_db of its peak."""
    mag = np.abs(x) if np.ndim(x) == 1 else np.max(np.abs(x), axis=1)
    thr = np.max(mag) * 10 ** (rel_db / 20)
    idx = np.nonzero(mag > thr)[0]
    return (idx[-1] + 1) / sr if len(idx) else 0.0


def edge_levels(x, n=4):
    """Peak (dBFS) of the first and last few samples: a sound that starts or stops
    on a step, which is heard as a click, shows there as a loud edge."""
    return peak_db(x[:n]), peak_db(x[-n:])


def seam_ratio(x, sr):
    """How much rougher the loop seam is than the rest of the sound.

    The sound is laid end to start; the energy of the second difference (which
    a step or a kink in the wave makes stand out) in a 6 ms window across the
    join is compared with the same measure along the body. A click shows as a
    ratio well above 1."""
    mono = x if np.ndim(x) == 1 else x.mean(axis=1)
    w = int(0.006 * sr)
    joined = np.concatenate([mono[-4 * w:], mono[:4 * w]])
    seam = np.sqrt(np.mean(np.diff(joined, 2)[3 * w:5 * w] ** 2))
    d = np.diff(mono, 2)
    frames = len(d) // (2 * w)
    if frames < 4:
        return 0.0
    e = np.sqrt(np.mean(d[: frames * 2 * w].reshape(frames, 2 * w) ** 2, axis=1))
    # Compare with the loudest tenth of the body: a seam may sit on a loud moment.
    ref = np.percentile(e, 90)
    return float(seam / max(ref, 1e-9))


def check(x, sr, group, rule, value, level=0.0, delay=0):
    """Measures a decoded sound; returns (figures, list of failures).

    `delay` is the encoder delay in samples: a decoder that ignores the gapless
    header plays that much quiet first, so a sound that must end by a time must
    end by it even then."""
    dur = len(x) / sr
    lufs = loudness(x, sr)
    pk = peak_db(x)
    first, last = edge_levels(x)
    figs = {"seconds": round(dur, 3), "lufs": round(lufs, 2), "peak": round(pk, 2),
            "onset": round(onset(x, sr), 4), "edge_in": round(first, 1), "edge_out": round(last, 1)}
    bad = []
    target, band = TARGETS[group]
    target += level
    if pk < -40 or lufs < -60:
        bad.append("silent")
    if pk > CEILING_DB:
        bad.append(f"peak {pk:.2f} dBFS over {CEILING_DB}")
    if abs(lufs - target) > band:
        bad.append(f"loudness {lufs:.1f} LUFS outside {target}±{band}")
    if figs["onset"] > 0.015:
        bad.append(f"{figs['onset']:.3f} s of silence before it starts")
    if rule == "loops":
        ratio = seam_ratio(x, sr)
        figs["seam"] = round(ratio, 2)
        if ratio > 1.5:
            bad.append(f"loop seam {ratio:.2f} times rougher than the body")
    else:
        if first > EDGE_DB:
            bad.append(f"starts with a click ({first:.1f} dBFS at the first samples)")
        if last > EDGE_DB:
            bad.append(f"ends with a click ({last:.1f} dBFS at the last samples)")
    if rule == "ends_by":
        figs["content_until"] = round(last_sound(x, sr), 3)
        heard = figs["content_until"] + delay / sr
        figs["heard_until"] = round(heard, 3)
        if dur > value:
            bad.append(f"lasts {dur:.3f} s, must end by {value} s")
        elif heard > value:
            bad.append(f"heard until {heard:.3f} s without the gapless header, must end by {value} s")
    if rule == "fills" and dur < value:
        bad.append(f"lasts {dur:.3f} s, must fill {value} s")
    return figs, bad

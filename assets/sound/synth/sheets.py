"""Spectrogram sheets: a picture of a sound, to judge its pitch, shape and noise by eye."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import signal

WIDTH = 1000
HEIGHT = 360
WAVE_H = 80
TOP_HZ = 8000
RANGE_DB = 80


def _palette():
    # Dark blue through magenta and orange to pale yellow.
    stops = np.array([[0, 0, 12], [40, 10, 90], [140, 30, 120], [220, 80, 60], [250, 180, 40], [255, 250, 200]], float)
    u = np.linspace(0, len(stops) - 1, 256)
    i = np.minimum(u.astype(int), len(stops) - 2)
    f = (u - i)[:, None]
    return (stops[i] * (1 - f) + stops[i + 1] * f).astype(np.uint8)


PALETTE = _palette()


def spectrogram(x, sr, title, path):
    mono = x if np.ndim(x) == 1 else x.mean(axis=1)
    dur = len(mono) / sr
    nfft = 1024 if sr <= 24000 else 2048
    hop = max(16, int(len(mono) / WIDTH))
    f, t, z = signal.stft(mono, sr, nperseg=nfft, noverlap=max(0, nfft - hop), boundary=None, padded=True)
    mag = 20 * np.log10(np.abs(z) + 1e-9)
    mag -= mag.max()
    keep = f <= TOP_HZ
    mag = mag[keep][::-1]
    img = np.clip((mag + RANGE_DB) / RANGE_DB, 0, 1)
    rgb = PALETTE[(img * 255).astype(np.uint8)]
    picture = Image.fromarray(rgb).resize((WIDTH, HEIGHT), Image.BILINEAR)

    sheet = Image.new("RGB", (WIDTH + 60, HEIGHT + WAVE_H + 50), (24, 24, 30))
    sheet.paste(picture, (50, WAVE_H + 30))
    d = ImageDraw.Draw(sheet)
    font = ImageFont.load_default()
    d.text((50, 4), f"{title}   {dur:.2f} s", fill=(230, 230, 230), font=font)
    # Waveform envelope, peak per pixel column.
    cols = np.array_split(np.abs(mono), WIDTH)
    mid = 20 + WAVE_H // 2
    for i, c in enumerate(cols):
        p = float(c.max()) if len(c) else 0.0
        h = int(p * (WAVE_H // 2 - 2))
        d.line([(50 + i, mid - h), (50 + i, mid + h)], fill=(120, 200, 160))
    for hz in range(0, TOP_HZ + 1, 1000):
        y = WAVE_H + 30 + HEIGHT - int(hz / TOP_HZ * HEIGHT)
        d.line([(44, y), (50, y)], fill=(200, 200, 200))
        d.text((2, y - 6), f"{hz // 1000}k", fill=(200, 200, 200), font=font)
    step = 0.25 if dur <= 4 else (1.0 if dur <= 12 else 5.0)
    tt = 0.0
    while tt <= dur + 1e-9:
        xx = 50 + int(tt / dur * WIDTH) if dur > 0 else 50
        d.line([(xx, WAVE_H + 30 + HEIGHT), (xx, WAVE_H + 36 + HEIGHT)], fill=(200, 200, 200))
        d.text((xx - 8, WAVE_H + 38 + HEIGHT), f"{tt:g}", fill=(200, 200, 200), font=font)
        tt += step
    sheet.save(path, optimize=True)

"""One sound from its table row to a checked file: render, master, encode, decode, measure."""

import hashlib
import os
import re


from . import dsp, master, mp3

# Sample rate and bit rate (kbps) per group. Music alone is stereo.
ENCODING = {
    "voice": (22050, 64),
    "baby": (22050, 64),
    "effect": (22050, 64),
    "music": (44100, 128),
}


def render(s, scores_dir, voice_cache=None):
    """The finished float samples of one sound, at its group's rate."""
    group, rule, value = s["group"], s["rule"], s["value"]
    if group == "voice":
        from . import voice
        x, pace = voice.speak(s["words"], ends_by=value if rule == "ends_by" else None,
                              fills=value if rule == "fills" else None, line=s.get("delivery"),
                              cache_dir=voice_cache, take=s.get("take", 0))
        return x, {"pace": round(pace, 3), "take": s.get("take", 0)}
    if group == "music":
        from . import music
        return music.render(os.path.join(scores_dir, s["recipe"])), {}
    from . import baby, effects
    module = baby if group == "baby" else effects
    fn, _, arg = s["recipe"].partition(":")
    make = getattr(module, fn)
    x = make(s["name"], *([arg] if arg else []))
    return x, {}


def make_one(s, out_dir, sheets_dir, scores_dir, voice_cache=None):
    """Renders, masters, encodes, decodes and checks one sound; writes the file.

    Returns the output's hash, its measured figures and the rules it breaks."""
    sr, kbps = ENCODING[s["group"]]
    x, extra = render(s, scores_dir, voice_cache)
    loop = s["rule"] == "loops"
    if not loop:
        # A spoken line keeps more lead-in: a soft first consonant ("f", "h") starts under the threshold.
        keep = 0.011 if s["group"] == "voice" else 0.004
        x = dsp.fade(master.trim_start(x, sr, keep=keep), fade_in=0.002, fade_out=0.008, sr=sr)
    y = master.to_target(x, sr, s["group"], s["level"])
    path = os.path.join(out_dir, s["name"])
    target = master.TARGETS[s["group"]][0] + s["level"]
    ceiling = master.PRE_CEILING_DB  # lowered for good each time the encoder overshoots
    for attempt in range(8):
        if s["name"].endswith(".wav"):
            data = mp3.wav_bytes(y, sr)
            decoded, dsr = mp3.read_wav(data)
        else:
            data = mp3.encode(y, sr, kbps, loop=loop)
            decoded, dsr = mp3.decode(data)
        # The encoder drops the top octave and moves peaks: correct for what it did.
        over = master.peak_db(decoded) - (master.CEILING_DB - 0.2)
        short = target - master.loudness(decoded, dsr)
        if over <= 0 and abs(short) < 0.25:
            break
        if over > 0:
            ceiling = min(ceiling, master.peak_db(y) - over - 0.3)
            y = master.limit(y, sr, ceiling)
        elif short > 0 and master.peak_db(decoded) + short > master.CEILING_DB - 0.2:
            y = master.limit(y * 10 ** (short / 20), sr, ceiling)
        else:
            y = y * 10 ** (short / 20)
    with open(path, "wb") as f:
        f.write(data)
    delay = 0 if s["name"].endswith(".wav") else mp3.encoder_delay(data)
    figs, bad = master.check(decoded, dsr, s["group"], s["rule"], s["value"], s["level"], delay)
    figs.update(extra)
    figs["bytes"] = len(data)
    if s["group"] in ("baby", "music"):
        from . import sheets
        sheets.spectrogram(decoded, dsr, s["name"], os.path.join(sheets_dir, sheet_name(s["name"])))
    return {"out": hashlib.sha256(data).hexdigest(), "figs": figs, "bad": bad}


def check_file(s, out_dir):
    """Measures a file made earlier (a committed spoken line) as make_one measures a new one."""
    path = os.path.join(out_dir, s["name"])
    with open(path, "rb") as f:
        data = f.read()
    decoded, dsr = mp3.decode(data)
    figs, bad = master.check(decoded, dsr, s["group"], s["rule"], s["value"], s["level"], mp3.encoder_delay(data))
    figs["bytes"] = len(data)
    return {"out": hashlib.sha256(data).hexdigest(), "figs": figs, "bad": bad}


def sheet_name(name):
    return "sound-" + re.sub(r"[^A-Za-z0-9_.-]+", "_", os.path.splitext(name)[0]) + ".png"

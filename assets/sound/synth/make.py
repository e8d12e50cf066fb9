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


def render(s, scores_dir):
    """The finished float samples of one sound, at its group's rate."""
    group, rule, value = s["group"], s["rule"], s["value"]
    if group == "voice":
        from . import voice
        x, pace = voice.speak(s["words"], ends_by=value if rule == "ends_by" else None,
                              fills=value if rule == "fills" else None)
        return x, {"pace": round(pace, 3)}
    if group == "music":
        from . import music
        return music.render(os.path.join(scores_dir, s["recipe"])), {}
    from . import baby, effects
    module = baby if group == "baby" else effects
    fn, _, arg = s["recipe"].partition(":")
    make = getattr(module, fn)
    x = make(s["name"], *([arg] if arg else []))
    return x, {}


def make_one(s, out_dir, sheets_dir, scores_dir):
    """Renders, masters, encodes, decodes and checks one sound; writes the file.

    Returns the output's hash, its measured figures and the rules it breaks."""
    sr, kbps = ENCODING[s["group"]]
    x, extra = render(s, scores_dir)
    loop = s["rule"] == "loops"
    if not loop:
        x = dsp.fade(master.trim_start(x, sr), fade_in=0.002, fade_out=0.008, sr=sr)
    y = master.to_target(x, sr, s["group"], s["level"])
    path = os.path.join(out_dir, s["name"])
    target = master.TARGETS[s["group"]][0] + s["level"]
    for attempt in range(5):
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
            y = master.limit(y, sr, master.PRE_CEILING_DB - over - 0.3)
        elif short > 0 and master.peak_db(decoded) + short > master.CEILING_DB - 0.2:
            y = master.limit(y * 10 ** (short / 20), sr, master.PRE_CEILING_DB)
        else:
            y = y * 10 ** (short / 20)
    with open(path, "wb") as f:
        f.write(data)
    figs, bad = master.check(decoded, dsr, s["group"], s["rule"], s["value"], s["level"])
    figs.update(extra)
    figs["bytes"] = len(data)
    if s["group"] in ("baby", "music"):
        from . import sheets
        sheets.spectrogram(decoded, dsr, s["name"], os.path.join(sheets_dir, sheet_name(s["name"])))
    return {"out": hashlib.sha256(data).hexdigest(), "figs": figs, "bad": bad}


def sheet_name(name):
    return "sound-" + re.sub(r"[^A-Za-z0-9_.-]+", "_", os.path.splitext(name)[0]) + ".png"

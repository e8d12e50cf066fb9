"""The narrator: one warm, unhurried voice for every spoken line.

`synthesise` is the only place that knows the speech engine: a neural Piper
voice (`piper-tts`), fetched by name from the Hugging Face hub
(`rhasspy/piper-voices`) with `huggingface_hub`. Everything a line's sound
depends on is in its `settings`; `line_key` turns settings and words into the
key under which the export keeps what it rendered.
"""

import hashlib
import json
import os
import re

import numpy as np
from scipy import signal

from . import dsp
from .mp3 import read_wav, wav_bytes

SR = dsp.SR
ENGINE = "piper-tts"
ENGINE_VERSION = "1.8.0"  # as tools/assets/voice-requirements.txt pins it: another may speak differently
HUB_REPO = "rhasspy/piper-voices"
VOICES = {
    "en_US-ljspeech-medium": "en/en_US/ljspeech/medium/en_US-ljspeech-medium",
    "en_US-john-medium": "en/en_US/john/medium/en_US-john-medium",
    "en_GB-cori-high": "en/en_GB/cori/high/en_GB-cori-high",
}
NARRATOR = "en_US-ljspeech-medium"

# How a sentence is said, by the mark that ends it. Praise ("!") is a touch
# quicker and livelier, an instruction (".") slower and even, a question
# between. length_scale: over 1 is slower; noise_scale: how much the
# intonation varies; noise_w_scale: how much the phoneme lengths vary.
DELIVERY = {
    "!": {"length_scale": 1.05, "noise_scale": 0.72, "noise_w_scale": 0.5},
    ".": {"length_scale": 1.18, "noise_scale": 0.6, "noise_w_scale": 0.35},
    "?": {"length_scale": 1.12, "noise_scale": 0.66, "noise_w_scale": 0.4},
}
SENTENCE_SILENCE = 0.3  # seconds between the sentences of a line
FASTEST = 0.85  # a line may be sped up to this share of its length to end in time, never further
TAKES = 3  # a line the recogniser mishears is said again, each take slower and steadier
FINISH = 1  # bump when the trimming or filtering below changes what a line sounds like


def settings(words, pace=1.0, line=None, take=0):
    """All that decides how `words` are spoken, at `pace` (below 1 is quicker).

    `line` is the line's own delivery from voice.tsv: "pace" (a factor on the
    length of every sound, over 1 is slower) and "say" (how to spell the words
    for the engine, where its reading of them is wrong). Each `take` after the
    first is 8 % slower and a tenth steadier in its intonation than the one before."""
    line = line or {}
    pace = pace * float(line.get("pace", 1.0)) * (1 + 0.08 * take)
    said = line.get("say", words)
    steady = 1 - 0.1 * take

    def delivery(mark):
        d = DELIVERY[mark]
        return {"length_scale": round(d["length_scale"] * pace, 3), "noise_scale": round(d["noise_scale"] * steady, 3),
                "noise_w_scale": round(d["noise_w_scale"] * steady, 3)}

    return {
        "engine": ENGINE,
        "engine_version": ENGINE_VERSION,
        "voice": NARRATOR,
        "said": said,
        "sentences": [delivery(mark) for _, mark in sentences(said)],
        "sentence_silence": SENTENCE_SILENCE,
        "finish": FINISH,
        "take": take,
    }


def line_key(words, rule, line=None):
    """The key of a line's rendering: engine, voice, settings, words and its timing rule."""
    blob = json.dumps({"words": words, "rule": rule, "settings": settings(words, 1.0, line)}, sort_keys=True)
    return hashlib.sha256(blob.encode()).hexdigest()[:24]


def sentences(words):
    """[(sentence, end mark)]: what is said in one breath, and how it ends."""
    out = []
    # [[...]] holds the engine's phonemes as they stand, marks and all.
    for m in re.finditer(r"(?:\[\[[^\]]*\]\]|[^.!?\[])+[.!?]*", words):
        text = m.group(0).strip()
        if not text:
            continue
        end = text[-3] if text.endswith("]]") and len(text) > 4 else text[-1]
        out.append((text, end if end in DELIVERY else "."))
    return out


def available():
    """None when the narrator can speak here, else why not."""
    try:
        import huggingface_hub  # noqa: F401
        import piper  # noqa: F401
    except ImportError as e:
        return f"the narrator's engine is not installed ({e.name}); run tools/assets/install-tools"
    if _engine_version() != ENGINE_VERSION:
        return f"{ENGINE} {_engine_version()} is installed, the lines are made with {ENGINE_VERSION}"
    try:
        _voice()
    except Exception as e:  # no network, no such model, ...
        return f"the narrator's voice {NARRATOR} could not be fetched from {HUB_REPO}: {type(e).__name__}"
    return None


def _engine_version():
    try:
        from importlib.metadata import version
        return version(ENGINE)
    except Exception:
        return "absent"


_loaded = {}


def _voice():
    if NARRATOR not in _loaded:
        from huggingface_hub import hf_hub_download
        from piper import PiperVoice
        path = VOICES[NARRATOR]
        model = hf_hub_download(HUB_REPO, path + ".onnx")
        config = hf_hub_download(HUB_REPO, path + ".onnx.json")
        _loaded[NARRATOR] = PiperVoice.load(model, config_path=config)
    return _loaded[NARRATOR]


def synthesise(words, pace=1.0, line=None, cache_dir=None, take=0):
    """Speaks `words` and returns float samples at SR, trimmed and faded.

    With `cache_dir`, what the engine said is kept there under its settings and
    words, and said again only when they change."""
    s = settings(words, pace, line, take)
    raw = None
    path = None
    if cache_dir:
        blob = json.dumps({"words": words, "settings": s}, sort_keys=True).encode()
        path = os.path.join(cache_dir, hashlib.sha256(blob).hexdigest()[:24] + ".wav")
        if os.path.exists(path):
            with open(path, "rb") as f:
                raw, sr = read_wav(f.read())
    if raw is None:
        raw, sr = _speak(s)
        if path:
            os.makedirs(cache_dir, exist_ok=True)
            with open(path + ".part", "wb") as f:
                f.write(wav_bytes(raw, sr))
            os.replace(path + ".part", path)
    return _finish(_resample(raw, sr, SR))


def _speak(s):
    from piper import SynthesisConfig
    voice = _voice()
    sr = voice.config.sample_rate
    parts = []
    for (text, _), cfg in zip(sentences(s["said"]), s["sentences"]):
        config = SynthesisConfig(length_scale=cfg["length_scale"], noise_scale=cfg["noise_scale"],
                                 noise_w_scale=cfg["noise_w_scale"], normalize_audio=False)
        audio = np.concatenate([c.audio_float_array for c in voice.synthesize(text, syn_config=config)])
        if parts:
            parts.append(np.zeros(int(s["sentence_silence"] * sr)))
        parts.append(_trim(audio.astype(float), sr, lead=0.01, tail=0.05))
    return np.concatenate(parts), sr


def _resample(x, sr, to):
    if sr == to:
        return x
    g = np.gcd(sr, to)
    return signal.resample_poly(x, to // g, sr // g)


def _finish(x):
    x = x - np.mean(x)
    x = dsp.highpass(x, 70, order=2)
    x = dsp.lowpass(x, 10000, order=2)
    x = _trim(x, SR)
    # The fades lie over the quiet kept around the speech, not over its first consonant.
    return dsp.fade(x, fade_in=0.008, fade_out=0.04)


def _trim(x, sr, rel_db=-48.0, lead=0.012, tail=0.07):
    """Cuts the quiet (and any breath or hiss under rel_db of the loudest 10 ms) at both ends."""
    hop = max(1, int(0.005 * sr))
    n = len(x) // hop
    if n < 2:
        return x
    rms = np.sqrt(np.mean(x[: n * hop].reshape(n, hop) ** 2, axis=1))
    rms = np.convolve(rms, np.ones(2) / 2, mode="same")
    on = np.nonzero(rms > np.max(rms) * 10 ** (rel_db / 20))[0]
    if len(on) == 0:
        return x
    s = max(0, on[0] * hop - int(lead * sr))
    e = min(len(x), (on[-1] + 1) * hop + int(tail * sr))
    return x[s:e]


def speak(words, ends_by=None, fills=None, line=None, cache_dir=None, take=0):
    """A line that meets its timing: at the house pace, sped up only as far as
    needed to end by `ends_by` (less a margin for the decoder), padded with
    quiet to fill `fills`.

    Returns (samples, pace used)."""
    pace = 1.0
    x = synthesise(words, pace, line, cache_dir, take)
    # What must end in time is the sound heard, also by a decoder that plays the MP3's lead-in.
    limit = None if ends_by is None else ends_by - 0.075
    while limit is not None and len(x) / SR > limit and pace > FASTEST:
        pace = max(FASTEST, round(pace * limit / (len(x) / SR) - 0.01, 3))
        x = synthesise(words, pace, line, cache_dir, take)
    if fills is not None and len(x) / SR < fills + 0.05:
        x = np.concatenate([x, np.zeros(dsp.n_of(fills + 0.05) - len(x))])
    return x, pace

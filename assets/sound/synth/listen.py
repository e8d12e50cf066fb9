"""The ear that checks the narrator: Whisper (small) transcribes each spoken line.

A line passes when its transcript, normalised for case and punctuation, is its
words. A few words are spelt more than one way; `VARIANTS` maps each spelling
to the one the table uses. The model comes from the Hugging Face hub by name
(`openai/whisper-small`) through the `transformers` pipeline, on the CPU.
"""

import re

import numpy as np

MODEL = "openai/whisper-small"
RATE = 16000  # what the recogniser listens at
BATCH = 8
LEAD = 0.25  # seconds of quiet laid around a line: short words are heard better with room

# Other spellings of the same spoken word -> the spelling the table uses.
VARIANTS = {
    "ok": "okay",
    "ah": "ahh", "aah": "ahh", "ahhh": "ahh",
    "aw": "aww", "awww": "aww", "aaw": "aww", "aaww": "aww",
    "mm": "mmm", "mmmm": "mmm", "hmm": "mmm", "hmmm": "mmm", "mhm": "mmm",
    "colour": "color", "favourite": "favorite",
    "quendrell": "quendrel",  # the game's own name: heard right, spelt as the ear guesses
}


def words_of(text):
    """Lower-case words with punctuation gone and each variant spelt as the table spells it."""
    text = text.lower().replace("\u2019", "'").replace("-", " ")
    out = []
    for w in re.findall(r"[a-z0-9']+", text):
        w = w.strip("'")
        if w:
            out.append(VARIANTS.get(w, w))
    return out


def edit_distance(a, b):
    d = list(range(len(b) + 1))
    for i, wa in enumerate(a, 1):
        prev, d[0] = d[0], i
        for j, wb in enumerate(b, 1):
            cur = min(d[j] + 1, d[j - 1] + 1, prev + (wa != wb))
            prev, d[j] = d[j], cur
    return d[len(b)]


def matches(words, transcript):
    return words_of(words) == words_of(transcript)


_asr = None


def available():
    """None when the recogniser can run here, else why not."""
    try:
        import torch  # noqa: F401
        import transformers  # noqa: F401
    except ImportError as e:
        return f"the recogniser's client is not installed ({e.name}); run tools/assets/install-tools"
    return None


def _pipeline():
    global _asr
    if _asr is None:
        import torch
        from transformers import pipeline
        from transformers.utils import logging
        logging.set_verbosity_error()
        torch.set_num_threads(min(4, torch.get_num_threads()))
        _asr = pipeline("automatic-speech-recognition", model=MODEL, device="cpu")
    return _asr


def transcribe(clips):
    """[(samples, rate)] -> [(transcript, confidence)], in batches.

    The confidence is the geometric mean of the probabilities the model gave
    the tokens it wrote (1 is certain)."""
    import torch
    from scipy import signal
    asr = _pipeline()
    prepared = []
    for x, sr in clips:
        x = np.asarray(x, dtype=float)
        if sr != RATE:
            g = np.gcd(int(sr), RATE)
            x = signal.resample_poly(x, RATE // g, int(sr) // g)
        pad = np.zeros(int(LEAD * RATE))
        prepared.append(np.concatenate([pad, x, pad]).astype(np.float32))
    out = []
    for i in range(0, len(prepared), BATCH):
        batch = prepared[i:i + BATCH]
        feats = asr.feature_extractor(batch, sampling_rate=RATE, return_tensors="pt").input_features
        with torch.inference_mode():
            gen = asr.model.generate(feats, language="en", task="transcribe", return_dict_in_generate=True,
                                     output_scores=True, num_beams=1, do_sample=False)
            scores = asr.model.compute_transition_scores(gen.sequences, gen.scores, normalize_logits=True)
        special = set(asr.tokenizer.all_special_ids)
        for seq, sc in zip(gen.sequences, scores):
            # The scores belong to the generated tokens: the sequence's tail.
            toks = seq[len(seq) - len(sc):]
            keep = [float(s) for t, s in zip(toks.tolist(), sc.tolist()) if t not in special]
            text = asr.tokenizer.decode(seq, skip_special_tokens=True).strip()
            conf = float(np.exp(np.mean(keep))) if keep else 0.0
            out.append((text, round(conf, 3)))
    return out

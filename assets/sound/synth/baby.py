"""The baby's own sounds: giggles, coos, babble, sucking, eating, drinking, a
snore and a gentle cry. Each is acted for the animation it plays with.

Every function takes the file name (which seeds its randomness) and returns
float samples at dsp.SR. The voice stays between about 350 and 550 Hz.
"""

import numpy as np

from . import dsp, effects
from .vocal import Utterance

SR = dsp.SR


def _giggle(u, rng, t, count, top, bottom, step=0.16, vowel="i", loud=1.0, first_h=True, fall=0.85):
    """A run of "hee" syllables, each falling in pitch, the run sinking, softening
    and slowing. No two are alike: a child's laugh never keeps a metronome's time."""
    for i in range(count):
        p = (top - (top - bottom) * i / max(1, count - 1)) * (1 + rng.uniform(-0.03, 0.03))
        p = min(p, 550.0)
        lv = loud * (1.0 - 0.35 * i / max(1, count)) * (1 + rng.uniform(-0.12, 0.06))
        gap = step * (1 + 0.12 * i / max(1, count)) * (1 + rng.uniform(-0.15, 0.15))
        d = gap * 0.62 * (1 + rng.uniform(-0.12, 0.12))
        v = vowel if i % 3 != 2 else "e"
        f = fall * (1 + rng.uniform(-0.04, 0.03))
        u.syllable(t, d, v, [(0, p * 1.03), (0.3, p), (1.0, p * f)], loud=lv,
                   onset="h" if (first_h or i) else None, tilt=1.15, breath=0.15 + rng.uniform(0, 0.08),
                   release=0.5)
        t += gap
    return t


def _inhale(u, t, dur=0.16, loud=0.22):
    """The quick catch of breath a laughing baby takes: drawn in through a
    narrowing "ee", with a faint squeak of voice in it."""
    u.breathe(t, dur, loud=loud, vowel="i", peak_at=0.35, to_vowel="e")
    u.syllable(t + 0.3 * dur, 0.45 * dur, "i", [(0, 520), (1, 545)], loud=0.12 * loud / 0.22, tilt=2.0,
               breath=0.5, release=0.5, attack=0.02)
    return t + dur


def laugh(name):
    """Giggle: a bright run of "hee-hee-hee" and a catch of breath (within 1.4 s)."""
    rng = dsp.rng_for(name)
    u = Utterance(1.36)
    u.syllable(0.05, 0.16, "a", [(0, 470), (0.4, 540), (1, 520)], loud=0.9, onset="h", end_vowel="i", tilt=1.2)
    t = _giggle(u, rng, 0.30, 5, 545, 455, step=0.15)
    _inhale(u, t + 0.02, 0.18)
    return u.render(rng)


def laugh_2(name):
    """Belly laugh: a delighted "aah" then a slower "ha-ha-ha"."""
    rng = dsp.rng_for(name)
    u = Utterance(1.7)
    u.syllable(0.04, 0.30, "ae", [(0, 430), (0.5, 530), (1, 500)], loud=0.9, onset="h", tilt=1.2, release=0.4)
    t = 0.45
    for i, p in enumerate((510, 485, 465, 440)):
        u.syllable(t, 0.13, "a", [(0, p * 1.04), (1, p * 0.88)], loud=1.0 - 0.15 * i, onset="h",
                   tilt=1.15, breath=0.2, release=0.5)
        t += 0.2
    _inhale(u, t + 0.03, 0.2)
    return u.render(rng)


def happy(name):
    """A happy squeal that rises and settles, with a little "heh-heh"."""
    rng = dsp.rng_for(name)
    u = Utterance(1.45)
    u.syllable(0.03, 0.55, "a", [(0, 400), (0.35, 520), (0.7, 550), (1, 470)], loud=1.0,
               onset="w", end_vowel="ae", tilt=1.2, release=0.3)
    _giggle(u, rng, 0.78, 3, 520, 470, step=0.17, vowel="e")
    return u.render(rng)


def look_around(name):
    """Curious: a questioning "oo?" and, after a look, an "ah?"."""
    rng = dsp.rng_for(name)
    u = Utterance(1.75)
    u.syllable(0.03, 0.42, "u", [(0, 380), (0.6, 430), (1, 520)], loud=1.0, onset="w", end_vowel="o", tilt=1.3)
    u.syllable(0.95, 0.45, "a", [(0, 400), (0.5, 440), (1, 540)], loud=0.85, onset="h", tilt=1.4)
    return u.render(rng)


def look_around_2(name):
    """A curious "hmm?" and a pleased "oh!"."""
    rng = dsp.rng_for(name)
    u = Utterance(1.55)
    u.hum(0.02, 0.4, [(0, 390), (0.7, 420), (1, 500)], loud=0.8)
    u.syllable(0.85, 0.38, "o", [(0, 520), (0.3, 540), (1, 430)], loud=0.95, onset="h", tilt=1.3)
    return u.render(rng)


def idle_babble(name):
    """Content babble, "ba-ba-bu", to itself."""
    rng = dsp.rng_for(name)
    u = Utterance(1.35)
    t = 0.06
    for i, (v, p) in enumerate((("a", 430), ("a", 460), ("u", 410))):
        d = 0.2 if i < 2 else 0.32
        u.syllable(t, d, v, [(0, p), (0.5, p * 1.05), (1, p * 0.92)], loud=0.85, onset="b", tilt=1.5, release=0.4)
        t += d + 0.12
    return u.render(rng)


def delighted(name):
    """Kicking with joy as something new goes on: "ooh!" and a high "eee!"."""
    rng = dsp.rng_for(name)
    u = Utterance(1.55)
    u.syllable(0.03, 0.36, "o", [(0, 430), (0.5, 500), (1, 470)], loud=0.85, onset="w", tilt=1.4)
    u.syllable(0.62, 0.5, "i", [(0, 480), (0.3, 550), (0.8, 540), (1, 480)], loud=1.0, onset="y", tilt=1.15)
    _inhale(u, 1.22, 0.16, loud=0.15)
    return u.render(rng)


def turn_left(name):
    """A small questioning "uh?" as the baby turns."""
    rng = dsp.rng_for(name)
    u = Utterance(0.75)
    u.syllable(0.03, 0.3, "uh", [(0, 400), (0.7, 430), (1, 500)], loud=0.8, onset="h", end_vowel="o", tilt=1.5)
    u.syllable(0.42, 0.22, "u", [(0, 470), (1, 440)], loud=0.55, tilt=1.7)
    return u.render(rng)


def turn_right(name):
    """A bright "ah-ya!" as the baby turns the other way."""
    rng = dsp.rng_for(name)
    u = Utterance(0.8)
    u.syllable(0.03, 0.24, "a", [(0, 450), (0.5, 510), (1, 490)], loud=0.9, onset="h", tilt=1.3)
    u.syllable(0.36, 0.3, "a", [(0, 520), (1, 440)], loud=0.8, onset="y", tilt=1.35)
    return u.render(rng)


def look_down(name):
    """A soft falling "oh-oh" while looking down."""
    rng = dsp.rng_for(name)
    u = Utterance(0.9)
    u.syllable(0.03, 0.26, "o", [(0, 500), (1, 470)], loud=0.85, onset="h", tilt=1.4)
    u.syllable(0.4, 0.36, "o", [(0, 430), (1, 370)], loud=0.75, onset="h", tilt=1.5, release=0.5)
    return u.render(rng)


def look_up(name):
    """A rising "oop!" as the baby reaches up."""
    rng = dsp.rng_for(name)
    u = Utterance(0.4)
    u.syllable(0.03, 0.3, "u", [(0, 400), (0.6, 480), (1, 545)], loud=0.9, onset="w", end_vowel="uh", tilt=1.3, release=0.2)
    return u.render(rng)


def cross_arms(name):
    """A pleased, firm "mm-hm!" with arms crossed."""
    rng = dsp.rng_for(name)
    u = Utterance(0.95)
    u.hum(0.02, 0.28, [(0, 420), (1, 480)], loud=0.85)
    u.aspiration += [(0.36, 0.0), (0.4, 0.2), (0.45, 0.0)]
    u.hum(0.45, 0.42, [(0, 520), (0.3, 500), (1, 400)], loud=0.9)
    return u.render(rng)


def playing_in_water(name):
    """Splashing with both hands and giggling."""
    rng = dsp.rng_for(name)
    u = Utterance(2.1)
    t = _giggle(u, rng, 0.25, 4, 540, 470, step=0.15, vowel="i")
    u.syllable(t + 0.15, 0.35, "a", [(0, 450), (0.4, 530), (1, 480)], loud=0.9, onset="h", tilt=1.25)
    _inhale(u, t + 0.6, 0.16, loud=0.15)
    y = u.render(rng)
    for at, size in ((0.0, 1.0), (0.38, 0.7), (0.82, 0.9), (1.3, 0.6)):
        y = dsp.mix_at(y, effects.splash(rng, size=size, seconds=0.5) * 0.45, at)
    return y[:dsp.n_of(2.1)]


def sad(name):
    """A soft whimper that falls away: sad, not in pain."""
    rng = dsp.rng_for(name)
    u = Utterance(1.6)
    u.hum(0.02, 0.35, [(0, 440), (1, 420)], loud=0.6)
    u.syllable(0.42, 0.75, "e", [(0, 450), (0.3, 470), (0.6, 420), (1, 360)], loud=0.75, onset="m",
               end_vowel="uh", tilt=1.75, breath=0.3, release=0.55)
    # A little quiver in the voice.
    for i in range(8):
        t = 0.5 + i * 0.08
        u.f0.append((t, (455 - 11 * i) * (1.03 if i % 2 else 0.98)))
    _inhale(u, 1.3, 0.22, loud=0.12)
    return u.render(rng)


def cry_loop(name):
    """Two gentle "weh-eh" cries with breaths between: asks for help without
    screaming. Loops without a seam."""
    rng = dsp.rng_for(name)
    loop = 3.0
    u = Utterance(loop + 0.4)
    # The voice trembles and, at the top of each cry, strains a little.
    u.tremor = [(0.0, 0.02)]
    for start, lift in ((0.0, 1.0), (1.5, 0.97)):
        u.syllable(start + 0.05, 0.62, "ae", [(0, 430), (0.12, 470 * lift), (0.25, 525 * lift), (0.45, 505 * lift),
                                              (0.6, 515 * lift), (0.8, 470), (1, 415)], loud=0.9,
                   onset="w", end_vowel="e", tilt=1.5, breath=0.25, release=0.4)
        u.rough += [(start + 0.15, 0.0), (start + 0.25, 0.35), (start + 0.45, 0.25), (start + 0.6, 0.0)]
        # The jaw opens into the cry and closes towards its end: F1 rises, then falls.
        u.vowel(start + 0.3, (1250, 2000, 3900, 5300))
        u.syllable(start + 0.78, 0.28, "e", [(0, 480), (0.4, 470), (1, 400)], loud=0.6, onset="h", tilt=1.7,
                   breath=0.3)
        # A sob: the breath in comes in two catches.
        u.breathe(start + 1.1, 0.13, loud=0.12, vowel="i", peak_at=0.3, to_vowel="e")
        u.breathe(start + 1.25, 0.17, loud=0.09, vowel="e", peak_at=0.3, to_vowel="uh")
    # The head of the next round, for the crossfade.
    u.syllable(loop + 0.05, 0.62, "ae", [(0, 430), (0.12, 470), (0.25, 525), (1, 500)], loud=0.9, onset="w",
               tilt=1.5, breath=0.25)
    y = dsp.loop_crossfade(u.render(rng), dsp.n_of(loop), dsp.n_of(0.04))
    # Start the file on the first cry's voice, not on the silence before it.
    return np.roll(y, -dsp.n_of(0.07))


def soap_giggles(name):
    """Tickled by the soap: "hee-hee", a breath, and "hee-hee-hee"."""
    rng = dsp.rng_for(name)
    u = Utterance(2.0)
    t = _giggle(u, rng, 0.07, 2, 530, 500, step=0.16)
    _inhale(u, t + 0.05, 0.15, loud=0.15)
    _giggle(u, rng, 0.95, 3, 550, 470, step=0.16)
    _inhale(u, 1.5, 0.18, loud=0.18)
    return u.render(rng)


def nose_cleaning(name):
    """The tube at the nose: sniff-sniff, a fussy "eh", a tiny sneeze, then relief."""
    rng = dsp.rng_for(name)
    u = Utterance(2.4)
    u.hum(0.55, 0.22, [(0, 420), (1, 460)], loud=0.5, kind="n")
    u.syllable(0.9, 0.18, "e", [(0, 470), (1, 500)], loud=0.6, onset="h", tilt=1.6)
    # "a-" of the sneeze, drawn in.
    u.syllable(1.25, 0.25, "a", [(0, 450), (1, 540)], loud=0.7, onset="h", tilt=1.4, breath=0.3, release=0.2)
    u.syllable(1.95, 0.3, "a", [(0, 480), (1, 420)], loud=0.6, onset="h", tilt=1.6, breath=0.35)
    y = u.render(rng)
    for at in (0.03, 0.25):
        y = dsp.mix_at(y, _sniff(rng, loud=0.18), at)
    # "-choo": a soft burst through the lips.
    n = dsp.n_of(0.18)
    choo = dsp.bandpass(rng.standard_normal(n), 1800, 6000) * dsp.env_ad(0.18, 0.008, 0.16)
    y = dsp.mix_at(y, choo * 0.15, 1.53)
    return y[:dsp.n_of(2.4)]


def _sniff(rng, seconds=0.16, loud=0.3):
    """A short nasal intake of breath."""
    n = dsp.n_of(seconds)
    e = dsp.track([(0, 0), (0.03, 1), (seconds * 0.7, 0.7), (seconds, 0)], seconds)[:n]
    x = dsp.bandpass(rng.standard_normal(n), 1200, 4500)
    x = dsp.resonate(x, 2600, 900) * 0.6 + x * 0.4
    return x * e * loud


def teeth_brushing(name):
    """Mouth open for the brush, "aaah", then "eee" to show the teeth, and a giggle."""
    rng = dsp.rng_for(name)
    u = Utterance(2.2)
    u.syllable(0.03, 0.62, "a", [(0, 420), (0.5, 450), (1, 430)], loud=0.8, onset="h", tilt=1.5, breath=0.2)
    u.syllable(0.85, 0.5, "i", [(0, 470), (0.5, 510), (1, 500)], loud=0.8, onset="y", tilt=1.35)
    _giggle(u, rng, 1.55, 3, 530, 480, step=0.15)
    y = u.render(rng)
    # Bristles against the teeth under the "aaah".
    y = dsp.mix_at(y, effects.brush_scrub(rng, 0.65) * 0.1, 0.1)
    return y[:dsp.n_of(2.2)]


def _smack(rng, loud=0.5):
    """Lips parting wetly: a tiny low click with a moist tail."""
    n = dsp.n_of(0.05)
    click = dsp.partials(0.05, [(900 + rng.uniform(-100, 100), 1.0, 0.02), (2100, 0.4, 0.012)], attack=0.003)
    wet = dsp.bandpass(rng.standard_normal(n), 1200, 3500) * dsp.env_ad(0.05, 0.003, 0.02)
    return dsp.lowpass(click * 0.7 + wet * 0.3, 3000) * loud


def eating(name):
    """Chewing happily: "mm, nyam-nyam, mm" with lip smacks."""
    rng = dsp.rng_for(name)
    u = Utterance(1.6)
    u.hum(0.02, 0.3, [(0, 420), (1, 460)], loud=0.7)
    t = 0.42
    for i in range(3):
        u.syllable(t + 0.05, 0.14, "a", [(0, 470 - 15 * i), (1, 440 - 15 * i)], loud=0.75, onset="n",
                   tilt=1.5, release=0.5)
        t += 0.26
    u.hum(1.25, 0.3, [(0, 470), (1, 410)], loud=0.6)
    y = u.render(rng)
    for at in (0.36, 0.62, 0.88, 1.14):
        y = dsp.mix_at(y, _smack(rng, 0.6), at)
    return y[:dsp.n_of(1.6)]


def _gulp(rng, loud=1.0):
    """One swallow: a throat click and a short low "guh"."""
    n = dsp.n_of(0.16)
    knock = dsp.partials(0.16, [(340, 1.0, 0.06), (780, 0.5, 0.04), (1500, 0.2, 0.02)], attack=0.004)
    slurp = dsp.bandpass(rng.standard_normal(n), 300, 1500) * dsp.env_ad(0.16, 0.006, 0.06)
    return dsp.lowpass(knock * 0.8 + slurp * 0.4, 2000) * loud


def drinking(name):
    """Drinking from the bottle: three gulps over a contented hum (within 1.2 s)."""
    rng = dsp.rng_for(name)
    u = Utterance(1.18)
    u.hum(0.02, 1.12, [(0, 400), (0.3, 420), (0.6, 410), (1, 430)], loud=0.35)
    y = u.render(rng)
    for at in (0.12, 0.48, 0.84):
        y = dsp.mix_at(y, _gulp(rng), at)
        y = dsp.mix_at(y, _smack(rng, 0.35), at + 0.2)
    return y[:dsp.n_of(1.18)]


def sucking(name):
    """Sucking on the soother: quick wet sucks over a soft hum."""
    rng = dsp.rng_for(name)
    u = Utterance(1.7)
    u.hum(0.02, 1.6, [(0, 410), (0.5, 430), (1, 400)], loud=0.3)
    y = u.render(rng)
    t = 0.03
    while t < 1.55:
        y = dsp.mix_at(y, _suck(rng), t)
        t += 0.27 + rng.uniform(-0.02, 0.02)
    return y[:dsp.n_of(1.7)]


def _suck(rng):
    """A suck on a teat: a quick tongue click and a short wet draw of air."""
    n = dsp.n_of(0.12)
    click = dsp.partials(0.12, [(1100 + rng.uniform(-150, 150), 1.0, 0.015), (700, 0.6, 0.02)], attack=0.002)
    draw = dsp.bandpass(rng.standard_normal(n), 900, 3000)
    draw = draw * dsp.track([(0, 0), (0.01, 0), (0.03, 0.5), (0.08, 0.15), (0.12, 0)], 0.12)[:n]
    return dsp.lowpass(click * 0.6 + draw * 0.25, 3500)


def snore_loop(name):
    """Asleep: slow, soft breaths with a tiny purring snore on each breath out.
    Loops without a seam."""
    rng = dsp.rng_for(name)
    loop = 6.4
    u = Utterance(loop + 0.6)
    for start in (0.0, 3.2, 6.4):
        # In through the nose, softly...
        u.breathe(start + 0.05, 1.2, loud=0.16, vowel="u", peak_at=0.6)
        # ...and out, with a soft voiced flutter.
        u.syllable(start + 1.45, 1.1, "uh", [(0, 370), (0.5, 360), (1, 350)], loud=0.2, tilt=2.2,
                   breath=0.6, release=0.6, attack=0.3)
        u.breathe(start + 1.4, 1.3, loud=0.1, vowel="o", peak_at=0.35)
    y = dsp.lowpass(u.render(rng), 3500)
    # The purr of the soft palate: a slow flutter on the breath out.
    t = np.arange(len(y)) / SR
    flutter = 1 - 0.5 * (0.5 + 0.5 * np.sin(2 * np.pi * 28 * t))
    phase = np.mod(t, 3.2)
    y = np.where((phase > 1.45) & (phase < 2.6), y * flutter, y)
    y = dsp.loop_crossfade(y, dsp.n_of(loop), dsp.n_of(0.3))
    # Start on a breath out, so the first play is heard at once.
    return np.roll(y, -dsp.n_of(1.5))


def _clap(rng, loud=1.0):
    """Two small palms meeting: a bright slap with a hollow of the cupped hands."""
    n = dsp.n_of(0.09)
    burst = dsp.bandpass(rng.standard_normal(n), 900, 5000) * dsp.env_ad(0.09, 0.0015, 0.05)
    hollow = dsp.partials(0.09, [(1050 + rng.uniform(-80, 80), 0.5, 0.03)], attack=0.001)
    return (burst + hollow * 0.5) * loud


def clap(name):
    """Two claps and a pleased squeal, all within the 0.91 s the game plays."""
    rng = dsp.rng_for(name)
    u = Utterance(0.88)
    u.syllable(0.42, 0.36, "i", [(0, 480), (0.35, 550), (1, 500)], loud=0.6, onset="y", tilt=1.3, release=0.5)
    y = u.render(rng)
    y = dsp.mix_at(y, _clap(rng, 1.0), 0.0)
    y = dsp.mix_at(y, _clap(rng, 0.9), 0.3)
    return y[:dsp.n_of(0.88)]

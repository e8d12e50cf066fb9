"""Sound effects, each made from a model of its cause: bubbles for water, friction
for cloth, struck modes for wood, glass and plastic, grains for powder.

Every public function takes the file name (which seeds its randomness), and
for some a variant, and returns float samples at dsp.SR.
"""

import numpy as np

from . import dsp
from .vocal import Utterance

SR = dsp.SR


# ---------------------------------------------------------------- building blocks

def noise_burst(rng, seconds, lo, hi, attack=0.002, decay=None):
    n = dsp.n_of(seconds)
    x = dsp.bandpass(rng.standard_normal(n), lo, hi)
    return x * dsp.env_ad(seconds, attack, decay or seconds)


def crackle(rng, seconds, rate, lo=3000, hi=8000, size=1.0):
    """Tiny random clicks (foam popping, paper crinkling, dust)."""
    n = dsp.n_of(seconds)
    x = np.zeros(n)
    for t in dsp.impulse_train(seconds, rate, rng):
        x[dsp.n_of(t)] += rng.uniform(0.2, 1.0) * rng.choice([-1, 1])
    x = dsp.bandpass(x, lo, hi)
    return x * size * 6


def bubbles(rng, seconds, rate, fmin, fmax, decay=(0.01, 0.05), rise=0.15, amp=(0.2, 1.0)):
    """A population of water bubbles (rate: per second, or a function of time)."""
    y = np.zeros(dsp.n_of(seconds) + dsp.n_of(0.4))
    for t in dsp.impulse_train(seconds, rate, rng):
        f = np.exp(rng.uniform(np.log(fmin), np.log(fmax)))
        d = rng.uniform(*decay)
        y = dsp.mix_at(y, dsp.bubble(f, d, rise=rise, amp=rng.uniform(*amp)), t)
    return y[: dsp.n_of(seconds)]


def splash(rng, size=1.0, seconds=0.6):
    """Hands or a toy slapping the water: an impact, a burst of bubbles, drops falling back."""
    n = dsp.n_of(seconds)
    hit = noise_burst(rng, 0.12, 300, 5000, 0.002, 0.08) * 0.9
    spray = noise_burst(rng, seconds, 1200, 7000, 0.01, 0.25 * size) * 0.35
    body = bubbles(rng, 0.2, 140 * size, 350, 1600, decay=(0.015, 0.05), rise=0.3)
    drops = bubbles(rng, seconds, lambda t: 40 * size * np.exp(-3 * t), 1400, 4200, decay=(0.006, 0.02), rise=0.4)
    y = np.zeros(n)
    y = dsp.mix_at(y, hit, 0)
    y = dsp.mix_at(y, spray, 0)
    y = dsp.mix_at(y, body * 0.5, 0.005)
    y = dsp.mix_at(y, drops * 0.3, 0.08)
    return y[:n] * size


def stream(rng, seconds, density=1400, low=300, high=3200):
    """Running water: a crowd of small bubbles ringing as they form and burst,
    over a soft low rush (the babble of a tap or a pour)."""
    n = dsp.n_of(seconds)
    fizz = bubbles(rng, seconds, density, low, high, decay=(0.003, 0.012), rise=0.5, amp=(0.05, 0.5))
    rush = dsp.lowpass(dsp.pink(n, rng), 1800) * 0.12
    hiss = dsp.bandpass(rng.standard_normal(n), 2500, 7000) * 0.02
    return fizz + rush + hiss


def strokes(seconds, times_, width):
    """An envelope of rubbing strokes: a soft bell around each time."""
    t = dsp.times(seconds)
    e = np.zeros(len(t))
    for c in times_:
        e = np.maximum(e, np.exp(-0.5 * ((t - c) / width) ** 2))
    return e


def grain(rng, n, rate_lo, rate_hi, depth):
    """Rough, fast amplitude flutter: what makes cloth and bristles sound scratchy."""
    rate = rng.uniform(rate_lo, rate_hi)
    steps = int(n / SR * rate) + 2
    pts = rng.uniform(1 - depth, 1, steps)
    return np.interp(np.arange(n) / SR * rate, np.arange(steps), pts)


def chime(freq, seconds=1.0, loud=1.0, decay=0.9):
    """A small bell or glockenspiel bar: inharmonic partials dying away at their own rates."""
    modes = [(freq, 1.0, decay), (freq * 2.76, 0.45, decay * 0.45), (freq * 5.4, 0.2, decay * 0.25),
             (freq * 8.93, 0.08, decay * 0.15)]
    return dsp.partials(seconds, modes, attack=0.0015) * loud


def glass(freq, seconds=1.0, loud=1.0):
    modes = [(freq, 1.0, 0.7), (freq * 2.32, 0.6, 0.45), (freq * 4.25, 0.3, 0.25), (freq * 6.63, 0.15, 0.12)]
    return dsp.partials(seconds, modes, attack=0.0008) * loud


def wood(freq, seconds=0.2, loud=1.0, decay=0.06):
    """A struck wooden bar or block: a strong fundamental, a few quickly damped overtones."""
    modes = [(freq, 1.0, decay), (freq * 2.57, 0.35, decay * 0.5), (freq * 4.9, 0.15, decay * 0.3)]
    return dsp.partials(seconds, modes, attack=0.0008) * loud


def marimba(freq, seconds=0.5, loud=1.0):
    modes = [(freq, 1.0, 0.45), (freq * 3.93, 0.25, 0.12), (freq * 9.2, 0.06, 0.04)]
    return dsp.partials(seconds, modes, attack=0.002) * loud


def whoosh(rng, seconds, f_from, f_to, q=2.0, peak_at=0.5):
    n = dsp.n_of(seconds)
    centre = dsp.track([(0, f_from), (seconds, f_to)], seconds, kind="log")[:n]
    x = dsp.sweep_bandpass(rng.standard_normal(n), centre, q)
    e = dsp.track([(0, 0), (peak_at * seconds, 1), (seconds, 0)], seconds, kind="smooth")[:n]
    return x * e


def friction_squeak(rng, seconds, pitch_from, pitch_to, body=(1800, 3200)):
    """Stick-slip friction (a tap handle, a rubber squeak): a buzz of pitch-tracked pulses."""
    n = dsp.n_of(seconds)
    f = dsp.track([(0, pitch_from), (seconds, pitch_to)], seconds, kind="log")[:n]
    f = f * (1 + 0.03 * np.sin(2 * np.pi * 23 * dsp.times(seconds)[:n]))
    saw = 2 * np.mod(np.cumsum(f) / SR, 1.0) - 1
    x = dsp.bandpass(saw, body[0], body[1]) + 0.2 * dsp.highpass(rng.standard_normal(n), 2000)
    return x * dsp.track([(0, 0), (0.02, 1), (seconds - 0.02, 0.8), (seconds, 0)], seconds)[:n]


def sparkle_dust(rng, seconds, rate=60, loud=0.15):
    """Fine glittering specks high above a chime."""
    n = dsp.n_of(seconds)
    y = np.zeros(n)
    for t in dsp.impulse_train(seconds, lambda t: rate * np.exp(-2.5 * t / seconds), rng):
        f = rng.uniform(5000, 9500)
        y = dsp.mix_at(y, dsp.partials(0.06, [(f, rng.uniform(0.3, 1.0), 0.05)], attack=0.001), t)
    return y[:n] * loud


def _finish(y, seconds):
    return y[: dsp.n_of(seconds)]


# ---------------------------------------------------------------- buttons and tools

def button_soft(name):
    """A soft, round bubble "bloop": the menu's buttons."""
    rng = dsp.rng_for(name)
    s = 0.2
    f = dsp.track([(0, 420), (0.05, 820), (s, 900)], s, kind="log")
    y = dsp.osc(f) * dsp.env_ad(s, 0.004, 0.15)
    y += 0.25 * dsp.osc(2 * f) * dsp.env_ad(s, 0.004, 0.06)
    y += 0.15 * noise_burst(rng, s, 1500, 5000, 0.001, 0.01)
    return y


def button_tap(name):
    """A light wooden "tock": picking up a tool."""
    rng = dsp.rng_for(name)
    y = wood(1250, 0.15, decay=0.05) + 0.5 * wood(560, 0.15, decay=0.05)
    return y + 0.3 * noise_burst(rng, 0.15, 2000, 7000, 0.0005, 0.008)


def object_found(name):
    """A bright two-note pluck up a fifth: found it."""
    y = dsp.silence(0.6)
    y = dsp.mix_at(y, marimba(1047, 0.5), 0.0)
    y = dsp.mix_at(y, marimba(1568, 0.5) + 0.3 * chime(3136, 0.5, decay=0.4), 0.09)
    return _finish(y, 0.6)


def wrong_soft(name):
    """A gentle, low "boo-bup", two muffled notes falling: not this one."""
    s = 0.5
    y = dsp.silence(s)
    for at, f in ((0.0, 330), (0.16, 262)):
        note = dsp.osc(np.full(dsp.n_of(0.3), f)) * dsp.env_ad(0.3, 0.02, 0.22, curve=5)
        note += 0.2 * dsp.osc(np.full(dsp.n_of(0.3), 2 * f)) * dsp.env_ad(0.3, 0.02, 0.1)
        y = dsp.mix_at(y, note, at)
    return _finish(dsp.lowpass(y, 1500), s)


def hint_twinkle(name):
    """A little rising twinkle: look here."""
    rng = dsp.rng_for(name)
    s = 0.8
    y = dsp.silence(s)
    for i, f in enumerate((1568, 1760, 2093, 2637)):
        y = dsp.mix_at(y, chime(f, 0.6, loud=0.7 + 0.1 * i, decay=0.5), 0.065 * i)
    y += sparkle_dust(rng, s, rate=50, loud=0.12)[: len(y)]
    return _finish(y, s)


def tool_swish(name):
    """A short airy swish as a tool slides in or out: over by 0.16 s even where the
    decoder plays the MP3's 0.05 s of lead-in."""
    rng = dsp.rng_for(name)
    return whoosh(rng, 0.1, 1400, 4800, q=1.6, peak_at=0.45)


def tool_return(name):
    """A tool flying home: a falling swoosh and a soft landing."""
    rng = dsp.rng_for(name)
    y = whoosh(rng, 0.32, 4200, 1100, q=1.8, peak_at=0.4)
    y = dsp.mix_at(y, wood(700, 0.15, loud=0.4, decay=0.05), 0.28)
    return y


def put_down(name):
    """Something set down on the table: a soft "tok" (within 0.2 s)."""
    rng = dsp.rng_for(name)
    y = wood(430, 0.17, decay=0.05) + 0.4 * wood(1080, 0.17, decay=0.03)
    y += 0.5 * dsp.lowpass(noise_burst(rng, 0.17, 100, 3000, 0.001, 0.02), 1500)
    return y


# ---------------------------------------------------------------- bursts

SPARKLES = {
    "1": (2093, 2637, 3136, 4186),      # up
    "2": (4186, 3520, 3136, 2637),      # down
    "3": (2637, 3136, 3520, 3136),      # up and back
    "4": (3136, 3520, 3136, 4186),      # a turn, then high
}


def sparkle(name, which):
    """Magic sparkles as a step is done: a quick run of little bells and glitter."""
    rng = dsp.rng_for(name)
    s = 1.0
    y = dsp.silence(s)
    for i, f in enumerate(SPARKLES[which]):
        y = dsp.mix_at(y, chime(f / 2, 0.8, loud=0.9 - 0.1 * i, decay=0.55), 0.06 * i)
    y += sparkle_dust(rng, s, rate=90, loud=0.2)[: len(y)]
    return _finish(y, s)


def phase_burst(name):
    """The big burst when an activity is done: a rising whoosh, a run of bells
    two octaves up, a warm chord under it and glitter falling."""
    rng = dsp.rng_for(name)
    s = 2.2
    y = dsp.silence(s)
    y = dsp.mix_at(y, whoosh(rng, 0.35, 400, 5000, q=1.5, peak_at=0.8) * 0.6, 0)
    notes = (523, 659, 784, 1047, 1319, 1568, 2093)
    for i, f in enumerate(notes):
        y = dsp.mix_at(y, chime(f, 1.4, loud=0.7, decay=1.0), 0.3 + 0.075 * i)
    t = dsp.times(1.8)
    pad = sum(np.sin(2 * np.pi * f * t) for f in (262, 330, 392, 523)) / 4
    pad *= dsp.track([(0, 0), (0.3, 1), (1.8, 0)], 1.8, kind="smooth")[: len(t)]
    y = dsp.mix_at(y, pad * 0.35, 0.3)
    y = dsp.mix_at(y, sparkle_dust(rng, 1.7, rate=70, loud=0.25), 0.45)
    return _finish(y, s)


def tool_burst(name):
    """A small burst of praise: a pop, three bells, glitter."""
    rng = dsp.rng_for(name)
    s = 1.1
    y = dsp.silence(s)
    pop = dsp.osc(dsp.track([(0, 300), (0.04, 900)], 0.08, kind="log")) * dsp.env_ad(0.08, 0.002, 0.06)
    y = dsp.mix_at(y, pop * 0.6, 0)
    for i, f in enumerate((784, 1047, 1319)):
        y = dsp.mix_at(y, chime(f, 0.9, loud=0.8, decay=0.7), 0.05 + 0.08 * i)
    y = dsp.mix_at(y, sparkle_dust(rng, 0.9, rate=80, loud=0.2), 0.1)
    return _finish(y, s)


# ---------------------------------------------------------------- toys with voices

def toy_cat(name):
    """A toy kitten's "mee-ow"."""
    rng = dsp.rng_for(name)
    u = Utterance(0.62, formant_scale=1.25)
    u.syllable(0.08, 0.5, "i", [(0, 640), (0.35, 860), (1, 560)], loud=1.0, onset="m",
               end_vowel="u", tilt=1.1, breath=0.15, release=0.4)
    u.vowel(0.3, "a")
    return u.render(rng)


def toy_doll(name):
    """A doll's squeeze voice: "ma-ma"."""
    rng = dsp.rng_for(name)
    u = Utterance(0.85, formant_scale=1.05)
    u.syllable(0.1, 0.22, "a", [(0, 680), (0.4, 720), (1, 660)], loud=1.0, onset="m", tilt=0.9, breath=0.2)
    u.syllable(0.42, 0.34, "a", [(0, 640), (0.5, 620), (1, 500)], loud=1.0, onset="m", tilt=0.9, breath=0.2)
    y = u.render(rng)
    # The bellows inside.
    y += 0.08 * noise_burst(rng, 0.85, 500, 3000, 0.05, 0.8)
    return y


def toy_ghost(name):
    """A friendly little ghost: a soft, airy "whoo-oo"."""
    rng = dsp.rng_for(name)
    s = 1.1
    u = Utterance(s, formant_scale=1.1)
    u.syllable(0.03, 1.0, "u", [(0, 470), (0.35, 640), (0.7, 600), (1, 430)], loud=0.9, onset="w",
               end_vowel="o", tilt=2.2, breath=0.7, release=0.45, attack=0.12)
    for i in range(11):
        t = 0.12 + i * 0.08
        u.f0.append((t, 600 * (1.03 if i % 2 else 0.97) * (1 - 0.25 * max(0, i - 6) / 5)))
    return u.render(rng)


def teddy(name):
    """A teddy bear squeezed: a soft plush pat and its growler's low "mwaah"."""
    rng = dsp.rng_for(name)
    s = 1.0
    u = Utterance(s, formant_scale=0.85)
    u.syllable(0.15, 0.7, "a", [(0, 330), (0.3, 300), (1, 220)], loud=1.0, onset="m", end_vowel="o",
               tilt=0.95, breath=0.35, release=0.4)
    y = u.render(rng)
    pat = dsp.lowpass(noise_burst(rng, 0.15, 80, 1200, 0.004, 0.1), 700)
    return dsp.mix_at(y, pat * 0.8, 0)[: dsp.n_of(s)]


def toy_frog(name):
    """A wind-up frog in the bath: "rib-bit"."""
    rng = dsp.rng_for(name)
    s = 0.6
    u = Utterance(s, formant_scale=0.9)
    u.syllable(0.03, 0.16, "i", [(0, 330), (1, 300)], loud=1.0, tilt=0.9, breath=0.1, release=0.2)
    u.syllable(0.3, 0.2, "i", [(0, 360), (1, 310)], loud=1.0, onset="b", tilt=0.9, breath=0.1, release=0.3)
    y = u.render(rng)
    t = dsp.times(s)[: len(y)]
    return y * (0.55 + 0.45 * np.sin(2 * np.pi * 42 * t))


# ---------------------------------------------------------------- toys that squeak, ring and rattle

def _squeeze_squeak(rng, seconds, f_from, f_peak, f_to, formant=None):
    n = dsp.n_of(seconds)
    f = dsp.track([(0, f_from), (seconds * 0.3, f_peak), (seconds, f_to)], seconds, kind="log")[:n]
    f = f * (1 + 0.015 * np.sin(2 * np.pi * 31 * dsp.times(seconds)[:n]))
    ph = 2 * np.pi * np.cumsum(f) / SR
    tone = np.sin(ph) + 0.35 * np.sin(2 * ph) + 0.12 * np.sin(3 * ph)
    if formant:
        tone = 0.4 * tone + dsp.resonate(tone, formant, formant / 3)
    air = dsp.bandpass(rng.standard_normal(n), 2000, 7000) * 0.025
    e = dsp.track([(0, 0), (0.02, 1), (seconds * 0.7, 0.8), (seconds, 0)], seconds, kind="smooth")[:n]
    return (tone + air) * e


def bath_duck(name):
    """A rubber duck: squeezed, "queek", and let go, "quack"."""
    rng = dsp.rng_for(name)
    y = dsp.silence(0.7)
    y = dsp.mix_at(y, _squeeze_squeak(rng, 0.2, 1100, 1350, 1250), 0)
    y = dsp.mix_at(y, _squeeze_squeak(rng, 0.26, 950, 1000, 780, formant=1700), 0.32)
    return _finish(y, 0.7)


def toy_squeaky(name):
    """A squeaky squeeze toy: a high "squee-squee"."""
    rng = dsp.rng_for(name)
    y = dsp.silence(0.6)
    y = dsp.mix_at(y, _squeeze_squeak(rng, 0.17, 2000, 2500, 2300), 0)
    y = dsp.mix_at(y, _squeeze_squeak(rng, 0.2, 2100, 2600, 2200), 0.27)
    return _finish(y, 0.6)


def bath_boat(name):
    """A toy boat's horn: "toot-toot"."""
    rng = dsp.rng_for(name)
    s = 0.85
    y = dsp.silence(s)
    for at, d in ((0.0, 0.22), (0.32, 0.42)):
        n = dsp.n_of(d)
        f = dsp.track([(0, 380), (0.03, 392), (d - 0.05, 392), (d, 370)], d)[:n]
        ph = 2 * np.pi * np.cumsum(f) / SR
        reed = sum(np.sin(k * ph) / k ** 0.8 for k in range(1, 12))
        reed = dsp.resonate(reed, 1100, 500) * 0.6 + dsp.resonate(reed, 2300, 800) * 0.2
        reed += 0.05 * dsp.bandpass(rng.standard_normal(n), 800, 4000)
        e = dsp.track([(0, 0), (0.03, 1), (d - 0.06, 0.9), (d, 0)], d, kind="smooth")[:n]
        y = dsp.mix_at(y, reed * e, at)
    return _finish(y, s)


def bath_fish(name):
    """A toy fish blowing bubbles: "blub-blub-blub"."""
    rng = dsp.rng_for(name)
    s = 0.7
    y = dsp.silence(s)
    for i, (at, f) in enumerate(((0.0, 330), (0.17, 400), (0.32, 480))):
        y = dsp.mix_at(y, dsp.plus(dsp.bubble(f, 0.09, rise=0.6), 0.3 * dsp.bubble(f * 2.1, 0.03, rise=0.5)), at)
    y = dsp.mix_at(y, bubbles(rng, 0.3, 40, 900, 2500, decay=(0.01, 0.03)) * 0.25, 0.35)
    return _finish(y, s)


def bath_whale(name):
    """A toy whale's spout: water shoots up and patters back down."""
    rng = dsp.rng_for(name)
    s = 1.2
    y = dsp.silence(s)
    y = dsp.mix_at(y, whoosh(rng, 0.4, 700, 4500, q=1.2, peak_at=0.6) * 0.8, 0)
    y = dsp.mix_at(y, noise_burst(rng, 0.4, 150, 900, 0.05, 0.3) * 0.3, 0)
    drops = bubbles(rng, 0.75, lambda t: 90 * np.exp(-2.5 * t), 1200, 4000, decay=(0.006, 0.025), rise=0.4)
    y = dsp.mix_at(y, drops * 0.5, 0.38)
    return _finish(y, s)


def music_box(name):
    """A wind-up music box: a few clicks of the key and a four-note phrase."""
    rng = dsp.rng_for(name)
    s = 1.3
    y = dsp.silence(s)
    for i in range(3):
        y = dsp.mix_at(y, dsp.plus(wood(3200, 0.03, loud=0.15, decay=0.01), 0.1 * noise_burst(rng, 0.02, 3000, 8000)), 0.04 * i)
    tine = lambda f: dsp.partials(0.9, [(f, 1.0, 0.9), (f * 4.1, 0.2, 0.2), (f * 10.3, 0.06, 0.05)], attack=0.001)
    for i, f in enumerate((1319, 1047, 1175, 784)):
        y = dsp.mix_at(y, tine(f) * (0.9 if i < 3 else 1.0), 0.15 + 0.22 * i)
    return _finish(y, s)


def bauble(name):
    """A glass Christmas bauble tapped: a clear ring and its little bells."""
    rng = dsp.rng_for(name)
    s = 1.1
    y = dsp.silence(s)
    y = dsp.mix_at(y, glass(2200, 1.0), 0)
    y = dsp.mix_at(y, glass(2200, 0.8, loud=0.5), 0.14)
    for at in (0.05, 0.12, 0.2, 0.27):
        y = dsp.mix_at(y, _jingle(rng) * 0.3, at)
    return _finish(y, s)


def _jingle(rng):
    """One small jingle bell struck by its pea."""
    f = rng.uniform(3800, 4600)
    return dsp.partials(0.35, [(f, 1.0, 0.25), (f * 1.47, 0.6, 0.18), (f * 2.09, 0.3, 0.1)], attack=0.0005)


def ball(name):
    """A rubber ball: bounces with a hollow "boing", each lower and sooner."""
    s = 1.0
    y = dsp.silence(s)
    for i, at in enumerate((0.0, 0.3, 0.52, 0.68, 0.79)):
        a = 0.85 ** i * (1 if i < 3 else 0.7)
        d = 0.2
        f = dsp.track([(0, 300), (0.02, 200), (d, 180)], d, kind="log")
        thump = dsp.osc(f) * dsp.env_ad(d, 0.002, 0.12)
        boing = dsp.osc(dsp.track([(0, 520), (d, 470)], d)) * dsp.env_ad(d, 0.003, 0.15) * 0.4
        y = dsp.mix_at(y, (thump + boing) * a, at)
    return _finish(y, s)


def train(name):
    """A toy train: "choo-choo" on its whistle and a few chugs."""
    rng = dsp.rng_for(name)
    s = 1.4
    y = dsp.silence(s)
    for at, d in ((0.0, 0.22), (0.3, 0.42)):
        n = dsp.n_of(d)
        e = dsp.track([(0, 0), (0.03, 1), (d - 0.06, 0.9), (d, 0)], d, kind="smooth")[:n]
        bend = dsp.track([(0, 0.96), (0.05, 1.0), (d, 0.99)], d)[:n]
        pipes = sum(dsp.osc(np.full(n, f) * bend) for f in (880, 1109, 1319)) / 3
        air = sum(dsp.resonate(rng.standard_normal(n), f, 60) for f in (880, 1109, 1319)) * 0.15
        y = dsp.mix_at(y, (pipes + air) * e, at)
    for i in range(4):
        chug = dsp.lowpass(noise_burst(rng, 0.12, 200, 4000, 0.005, 0.08), 2500)
        y = dsp.mix_at(y, chug * (0.7 - 0.1 * i), 0.8 + 0.14 * i)
    return _finish(y, s)


def rattle(name, kind):
    """Baby rattles, each its own build: beads in a plastic egg, jingle bells,
    a wooden clacker, a seed maraca, a chime ball, pebbles in a tube, and
    little xylophone bars."""
    rng = dsp.rng_for(name)
    s = 0.95
    y = dsp.silence(s + 0.3)
    shakes = (0.0, 0.3, 0.6)
    for k, at in enumerate(shakes):
        strength = 1.0 if k < 2 else 0.8
        if kind == "beads":
            for t in rng.uniform(0, 0.09, 30):
                f = rng.uniform(2600, 4200)
                y = dsp.mix_at(y, dsp.partials(0.03, [(f, 1, 0.015), (f * 1.6, 0.5, 0.01)], 0.0003) * rng.uniform(0.3, 1) * strength, at + t)
        elif kind == "bells":
            for t in np.sort(rng.uniform(0, 0.08, 5)):
                y = dsp.mix_at(y, _jingle(rng) * rng.uniform(0.5, 1) * strength, at + t)
        elif kind == "wood":
            for t, f in ((0.0, 760), (0.05, 980)):
                y = dsp.mix_at(y, wood(f, 0.15, decay=0.05) * strength, at + t)
        elif kind == "seeds":
            n = dsp.n_of(0.14)
            shh = dsp.bandpass(rng.standard_normal(n), 3000, 9500) * dsp.track([(0, 0), (0.02, 1), (0.14, 0)], 0.14)[:n]
            y = dsp.mix_at(y, (shh * 0.6 + crackle(rng, 0.14, 500, 3000, 9000, 0.3)) * strength, at)
        elif kind == "chimes":
            for t, f in zip(np.sort(rng.uniform(0, 0.1, 2)), rng.choice([1568, 1760, 2093, 2349, 2637], 2)):
                y = dsp.mix_at(y, chime(f, 0.6, loud=0.7, decay=0.5) * strength, at + t)
            for t in rng.uniform(0, 0.08, 8):
                y = dsp.mix_at(y, dsp.partials(0.03, [(rng.uniform(3000, 4000), 1, 0.012)], 0.0003) * 0.3, at + t)
        elif kind == "pebbles":
            for t in np.sort(rng.uniform(0, 0.22, 14)):
                f = rng.uniform(1100, 2200)
                y = dsp.mix_at(y, dsp.partials(0.06, [(f, 1, 0.035), (f * 2.3, 0.4, 0.02)], 0.0005) * rng.uniform(0.4, 1) * strength, at + t)
        elif kind == "bars":
            for i, f in enumerate((880, 1047, 1319)[:: 1 if k % 2 == 0 else -1]):
                y = dsp.mix_at(y, marimba(f, 0.4, loud=0.8) * strength, at + 0.045 * i)
        else:
            raise ValueError(kind)
    return _finish(y, s + 0.25)


# ---------------------------------------------------------------- bath

def toy_into_water(name):
    """A toy dropped in the tub: a plop, a small splash, bubbles rising."""
    rng = dsp.rng_for(name)
    s = 0.8
    y = dsp.silence(s)
    y = dsp.mix_at(y, dsp.bubble(260, 0.12, rise=0.8) * 0.9, 0.0)
    y = dsp.mix_at(y, splash(rng, size=0.6, seconds=0.6) * 0.6, 0.0)
    y = dsp.mix_at(y, bubbles(rng, 0.35, 25, 500, 1400, decay=(0.02, 0.05), rise=0.4) * 0.4, 0.2)
    return _finish(y, s)


def tap_on(name):
    """The bath tap opened: the handle squeaks round and the water gushes out."""
    rng = dsp.rng_for(name)
    s = 1.1
    y = dsp.silence(s)
    y = dsp.mix_at(y, friction_squeak(rng, 0.12, 620, 760) * 0.45, 0.0)
    y = dsp.mix_at(y, wood(300, 0.1, loud=0.4, decay=0.05), 0.1)
    n = dsp.n_of(0.95)
    water = stream(rng, 0.95) * dsp.track([(0, 0), (0.12, 1), (0.75, 0.9), (0.95, 0)], 0.95, kind="smooth")[:n]
    y = dsp.mix_at(y, water, 0.12)
    return _finish(y, s)


def tap_off(name):
    """The bath tap closed: a squeak, the flow stops, a couple of drips."""
    rng = dsp.rng_for(name)
    s = 1.0
    y = dsp.silence(s)
    n = dsp.n_of(0.3)
    water = stream(rng, 0.3) * dsp.track([(0, 0), (0.02, 0.9), (0.1, 0.8), (0.3, 0)], 0.3, kind="smooth")[:n]
    y = dsp.mix_at(y, water, 0.0)
    y = dsp.mix_at(y, friction_squeak(rng, 0.12, 760, 600) * 0.45, 0.05)
    y = dsp.mix_at(y, wood(280, 0.1, loud=0.4, decay=0.05), 0.18)
    y = dsp.mix_at(y, dsp.bubble(1300, 0.04, rise=0.8) * 0.5, 0.5)
    y = dsp.mix_at(y, dsp.bubble(1150, 0.05, rise=0.8) * 0.4, 0.8)
    return _finish(y, s)


def shower_loop(name):
    """The shower running onto the baby and the tub: spray, drops striking skin
    and water, and the babble of water running off. Loops without a seam."""
    rng = dsp.rng_for(name)
    loop, fade_len = 4.0, 0.4
    s = loop + fade_len
    n = dsp.n_of(s)
    spray = dsp.lowpass(dsp.bandpass(dsp.pink(n, rng), 600, 9000), 5000) * 0.1
    spray *= 1 + 0.15 * np.interp(np.arange(n) / SR * 3, np.arange(int(s * 3) + 2), rng.uniform(-1, 1, int(s * 3) + 2))
    drops = bubbles(rng, s, 1800, 1200, 4000, decay=(0.002, 0.006), rise=0.6, amp=(0.05, 0.4))
    runoff = bubbles(rng, s, 600, 300, 1500, decay=(0.006, 0.02), rise=0.4, amp=(0.05, 0.5))
    y = dsp.lowpass(spray + 0.45 * drops[:n] + 0.6 * runoff[:n], 7000)
    return dsp.loop_crossfade(y, dsp.n_of(loop), dsp.n_of(fade_len))


def soap_rub(name):
    """Soap rubbed on wet skin: slippery squelches and foam crackling."""
    rng = dsp.rng_for(name)
    s = 1.15
    n = dsp.n_of(s)
    e = strokes(s, (0.18, 0.5, 0.85), 0.1)
    centre = 600 + 900 * strokes(s, (0.22, 0.54, 0.89), 0.08)
    squelch = dsp.sweep_bandpass(rng.standard_normal(n), centre, 3.0) * e
    foam = crackle(rng, s, 260, 3000, 8000, 0.06) * (0.3 + e)
    pops = bubbles(rng, s, 25, 1500, 4000, decay=(0.005, 0.015), rise=0.3) * 0.25
    return dsp.fade(squelch + foam + pops, 0.01, 0.08)


def shampoo_drop(name):
    """A thick drop of shampoo landing: a soft "plip" (within 0.44 s)."""
    rng = dsp.rng_for(name)
    s = 0.32
    y = dsp.bubble(520, 0.07, rise=0.9) * 0.9
    y = dsp.mix_at(dsp.silence(s), y, 0.0)
    y = dsp.mix_at(y, noise_burst(rng, 0.06, 300, 2500, 0.002, 0.04) * 0.3, 0.0)
    return _finish(y, s)


def shampoo_rub(name):
    """Fingers lathering shampoo into hair: quick scrubs and a lot of fine foam."""
    rng = dsp.rng_for(name)
    s = 2.2
    n = dsp.n_of(s)
    centres = np.arange(0.12, s - 0.1, 0.24)
    e = strokes(s, centres, 0.07)
    hair = dsp.bandpass(rng.standard_normal(n), 1500, 6000) * e * grain(rng, n, 60, 90, 0.6) * 0.5
    squish = dsp.sweep_bandpass(rng.standard_normal(n), 500 + 700 * e, 3.0) * e * 0.6
    foam = crackle(rng, s, 500, 3500, 9000, 0.05) * (0.5 + e)
    return dsp.fade(hair + squish + foam, 0.02, 0.2)


def towel_rub(name):
    """A soft terry towel rubbed over the baby."""
    rng = dsp.rng_for(name)
    s = 0.95
    n = dsp.n_of(s)
    e = strokes(s, (0.15, 0.45, 0.75), 0.055)
    terry = dsp.bandpass(rng.standard_normal(n), 1200, 7000) * grain(rng, n, 110, 160, 0.7)
    drag = dsp.bandpass(rng.standard_normal(n), 250, 900) * 0.5
    return dsp.fade((terry + drag) * e, 0.01, 0.08)


# ---------------------------------------------------------------- care

def cream_squeeze(name):
    """Ointment squeezed from its tube: a small wet "squish"."""
    rng = dsp.rng_for(name)
    s = 0.4
    n = dsp.n_of(s)
    centre = dsp.track([(0, 350), (0.25, 900), (s, 700)], s, kind="log")[:n]
    y = dsp.sweep_bandpass(rng.standard_normal(n), centre, 4.0) * dsp.track([(0, 0), (0.04, 1), (0.25, 0.7), (s, 0)], s, kind="smooth")[:n]
    y = dsp.mix_at(y, dsp.bubble(700, 0.03, rise=0.5) * 0.4, 0.22)
    return _finish(y, s)


def cream_rub(name):
    """Cream smoothed into the skin: one slick, soft stroke (within 0.5 s)."""
    rng = dsp.rng_for(name)
    s = 0.45
    n = dsp.n_of(s)
    e = strokes(s, (0.2,), 0.09)
    y = dsp.bandpass(rng.standard_normal(n), 300, 2200) * e
    y += crackle(rng, s, 80, 2000, 6000, 0.03) * e
    return dsp.fade(y, 0.01, 0.05)


def brush_scrub(rng, seconds, rate=5.0):
    """Bristles scrubbing back and forth."""
    n = dsp.n_of(seconds)
    e = strokes(seconds, np.arange(0.08, seconds - 0.04, 1 / rate), 0.045)
    bristle = dsp.bandpass(rng.standard_normal(n), 2500, 9500) * grain(rng, n, 250, 350, 0.8)
    wet = dsp.bandpass(rng.standard_normal(n), 600, 2000) * 0.3
    return (bristle + wet) * e


def teeth_brush(name):
    """A toothbrush scrubbing little teeth."""
    rng = dsp.rng_for(name)
    y = brush_scrub(rng, 1.0)
    y += crackle(rng, 1.0, 120, 3000, 8000, 0.04)
    return dsp.fade(y, 0.01, 0.06)


def nose_wipe(name):
    """The runny nose wiped clean: a tissue swipe, a wet squelch, a sniff."""
    rng = dsp.rng_for(name)
    s = 0.8
    y = dsp.silence(s)
    n = dsp.n_of(0.3)
    swipe = dsp.bandpass(rng.standard_normal(n), 1500, 7000) * strokes(0.3, (0.14,), 0.06) * grain(rng, n, 90, 120, 0.5)
    y = dsp.mix_at(y, swipe * 0.6, 0.0)
    y = dsp.mix_at(y, bubbles(rng, 0.12, 80, 300, 900, decay=(0.01, 0.03), rise=0.6) * 0.6, 0.1)
    n2 = dsp.n_of(0.2)
    sniff = dsp.resonate(dsp.bandpass(rng.standard_normal(n2), 1000, 4500), 2500, 1000) * dsp.track([(0, 0), (0.05, 1), (0.2, 0)], 0.2)[:n2]
    y = dsp.mix_at(y, sniff * 0.5, 0.48)
    return _finish(y, s)


def tissue_rub(name):
    """A paper tissue wiping the baby's face: soft papery strokes and crinkles."""
    rng = dsp.rng_for(name)
    s = 0.85
    n = dsp.n_of(s)
    e = strokes(s, (0.2, 0.55), 0.065)
    paper = dsp.bandpass(rng.standard_normal(n), 1800, 8000) * e * 0.5
    crinkle = crackle(rng, s, 120, 2000, 7000, 0.25) * (0.3 + e)
    return dsp.fade(paper + crinkle, 0.01, 0.08)


# ---------------------------------------------------------------- feeding

def powder_pour(name):
    """Milk powder poured into the bottle: a fine, dry hiss in a hollow bottle."""
    rng = dsp.rng_for(name)
    s = 3.0
    n = dsp.n_of(s)
    hiss = dsp.bandpass(rng.standard_normal(n), 2500, 9000)
    hiss *= 0.8 + 0.2 * grain(rng, n, 8, 14, 1.0)
    grains = crackle(rng, s, 700, 2000, 8000, 0.12)
    hollow = dsp.resonate(dsp.bandpass(rng.standard_normal(n), 500, 2500), dsp.track([(0, 800), (s, 1100)], s)[:n], 150) * 0.4
    e = dsp.track([(0, 0), (0.08, 1), (s - 0.25, 0.95), (s, 0)], s, kind="smooth")[:n]
    return (hiss * 0.4 + grains + hollow) * e


def water_into_bottle(name):
    """Water poured into the bottle, the note rising as it fills (within 1.85 s)."""
    rng = dsp.rng_for(name)
    s = 1.78
    n = dsp.n_of(s)
    raw = stream(rng, s, density=350, low=600, high=2400)
    column = dsp.track([(0, 380), (s, 1150)], s, kind="log")[:n]
    # The air left in the bottle rings, higher as the water rises.
    tone = dsp.resonate(raw, column, 50) * 1.6 + dsp.resonate(raw, column * 2.1, 120) * 0.4 + raw * 0.25
    e = dsp.track([(0, 0), (0.06, 1), (s - 0.25, 0.95), (s, 0)], s, kind="smooth")[:n]
    return tone * e


def lid_close(name):
    """The bottle's cap screwed on: a few ratchet clicks and a snap."""
    rng = dsp.rng_for(name)
    s = 0.55
    y = dsp.silence(s)
    for i, at in enumerate((0.0, 0.09, 0.18)):
        tick = dsp.partials(0.04, [(2600 + 150 * i, 1.0, 0.012), (4200, 0.5, 0.008)], 0.0003)
        y = dsp.mix_at(y, tick * 0.6, at)
        y = dsp.mix_at(y, noise_burst(rng, 0.08, 1500, 6000, 0.01, 0.06) * 0.15, at)
    snap = dsp.partials(0.12, [(1900, 1.0, 0.03), (3400, 0.6, 0.02), (5200, 0.3, 0.01)], 0.0003)
    y = dsp.mix_at(y, snap + 0.4 * wood(600, 0.12, decay=0.04), 0.3)
    return _finish(y, s)


def bottle_shake(name):
    """Milk sloshing in a shaken bottle (at least 0.6 s, looped while it jumps)."""
    rng = dsp.rng_for(name)
    s = 0.75
    n = dsp.n_of(s)
    e = strokes(s, (0.14, 0.45), 0.08)
    centre = 400 + 800 * strokes(s, (0.16, 0.47), 0.06)
    slosh = dsp.sweep_bandpass(rng.standard_normal(n), centre, 2.5) * e
    fizz = bubbles(rng, s, 60, 600, 2000, decay=(0.01, 0.03), rise=0.4) * 0.3
    return dsp.fade(slosh + fizz * (0.3 + e), 0.005, 0.05)


def pack_on_table(name):
    """A cardboard pack set on the table: a papery thud (within 0.5 s)."""
    rng = dsp.rng_for(name)
    s = 0.35
    y = dsp.partials(s, [(165, 1.0, 0.09), (340, 0.6, 0.06), (640, 0.35, 0.04)], 0.002)
    y += dsp.lowpass(noise_burst(rng, s, 100, 3000, 0.001, 0.05), 1800) * 0.8
    y += noise_burst(rng, s, 2000, 7000, 0.005, 0.1) * 0.1
    return y


def puree_pour(name):
    """Baby food poured into the bowl: thick, slow "gloops"."""
    rng = dsp.rng_for(name)
    s = 2.0
    n = dsp.n_of(s)
    y = dsp.silence(s)
    t = 0.02
    while t < s - 0.2:
        f = rng.uniform(170, 380)
        y = dsp.mix_at(y, dsp.bubble(f, rng.uniform(0.05, 0.1), rise=0.5) * rng.uniform(0.5, 1), t)
        t += rng.uniform(0.09, 0.16)
    ooze = dsp.lowpass(rng.standard_normal(n), 900) * 0.25 * grain(rng, n, 6, 10, 0.6)
    y = y[:n] + ooze
    return y * dsp.track([(0, 0), (0.05, 1), (s - 0.2, 1), (s, 0)], s, kind="smooth")[:n]


def flakes_pour(name):
    """Cereal flakes poured into the bowl: a crisp, light clatter."""
    rng = dsp.rng_for(name)
    s = 1.8
    y = dsp.silence(s + 0.1)
    for t in dsp.impulse_train(s, lambda t: 110 + 60 * np.sin(3 * t), rng):
        f = rng.uniform(1500, 4200)
        hit = dsp.partials(0.03, [(f, 1, 0.012), (f * 1.9, 0.5, 0.008)], 0.0003)
        y = dsp.mix_at(y, hit * rng.uniform(0.2, 1.0), t)
    n = dsp.n_of(s)
    rustle = dsp.bandpass(rng.standard_normal(n), 2500, 8000) * 0.12
    y = y[:n] + rustle
    return y * dsp.track([(0, 0), (0.05, 1), (s - 0.2, 1), (s, 0)], s, kind="smooth")[:n]


def cherry_drop(name):
    """A cherry dropping into the bowl: a soft plop on china (over by 0.3 s even
    after a decoder's 0.05 s of lead-in)."""
    rng = dsp.rng_for(name)
    s = 0.22
    y = dsp.partials(s, [(240, 1.0, 0.06), (520, 0.4, 0.04)], 0.002)
    y += dsp.lowpass(noise_burst(rng, s, 100, 2500, 0.001, 0.03), 1500) * 0.6
    y += glass(2600, s, loud=0.12)
    return y


def knife_chop(name):
    """A knife slicing through fruit onto the board."""
    rng = dsp.rng_for(name)
    s = 0.4
    y = dsp.silence(s)
    slice_ = noise_burst(rng, 0.06, 2500, 9000, 0.01, 0.05) * 0.5
    juice = bubbles(rng, 0.06, 200, 1200, 3000, decay=(0.004, 0.01)) * 0.3
    y = dsp.mix_at(y, slice_ + juice, 0.0)
    board = dsp.partials(0.3, [(190, 1.0, 0.07), (430, 0.6, 0.05), (980, 0.3, 0.03)], 0.001)
    board += dsp.lowpass(noise_burst(rng, 0.3, 100, 4000, 0.0005, 0.02), 3000) * 0.7
    y = dsp.mix_at(y, board, 0.055)
    return _finish(y, s)


def spoon_stir(name):
    """A spoon stirring the cereal round the bowl, tinking on its side."""
    rng = dsp.rng_for(name)
    s = 1.9
    n = dsp.n_of(s)
    circle = 0.5 + 0.5 * np.sin(2 * np.pi * dsp.times(s)[:n] / 0.9)
    scrape = dsp.bandpass(rng.standard_normal(n), 1500, 5000) * (0.2 + 0.5 * circle) * 0.3
    mush = dsp.sweep_bandpass(rng.standard_normal(n), 300 + 500 * circle, 2.0) * 0.5
    y = scrape + mush
    for at in (0.2, 0.65, 1.1, 1.55):
        y = dsp.mix_at(y, glass(2300 + rng.uniform(-60, 60), 0.3, loud=0.25), at)
    return dsp.fade(y[:n], 0.04, 0.15)


def spoon_scoop(name):
    """The spoon dipping into the cereal bowl: a tink and a crunchy scoop."""
    rng = dsp.rng_for(name)
    s = 0.45
    y = dsp.silence(s)
    y = dsp.mix_at(y, glass(2400, 0.4, loud=0.45), 0.0)
    y = dsp.mix_at(y, crackle(rng, 0.16, 400, 1200, 5000, 0.5) * strokes(0.16, (0.08,), 0.04), 0.05)
    y = dsp.mix_at(y, dsp.bandpass(rng.standard_normal(dsp.n_of(0.16)), 400, 1500) * strokes(0.16, (0.08,), 0.04) * 0.4, 0.05)
    return _finish(y, s)


# ---------------------------------------------------------------- sleep

def light_cord(name, which):
    """The light's pull cord: a rub of the cord and the switch's click. "dark"
    is the deeper click heard as the room goes dark, "bright" the higher one."""
    rng = dsp.rng_for(name)
    s = 0.3
    y = dsp.silence(s)
    y = dsp.mix_at(y, noise_burst(rng, 0.06, 1500, 6000, 0.01, 0.05) * 0.25, 0.0)
    f = 1700 if which == "dark" else 2600
    click = dsp.partials(0.15, [(f, 1.0, 0.025), (f * 1.8, 0.5, 0.015), (f * 0.5, 0.4, 0.03)], 0.0003)
    y = dsp.mix_at(y, click, 0.05)
    y = dsp.mix_at(y, wood(420 if which == "dark" else 620, 0.12, loud=0.35, decay=0.04), 0.05)
    return _finish(y, s)


def sheet_pull(name):
    """The blanket drawn over the baby: a soft swish of cloth."""
    rng = dsp.rng_for(name)
    s = 0.8
    n = dsp.n_of(s)
    e = dsp.track([(0, 0), (0.25, 1), (s, 0)], s, kind="smooth")[:n]
    centre = dsp.track([(0, 900), (0.3, 2600), (s, 1400)], s, kind="log")[:n]
    cloth = dsp.sweep_bandpass(rng.standard_normal(n), centre, 1.0) * grain(rng, n, 30, 50, 0.4)
    return cloth * e


def cradle_creak(name):
    """The cradle rocking: a gentle wooden creak as the joint turns."""
    rng = dsp.rng_for(name)
    s = 0.62
    n = dsp.n_of(s)
    # Stick-slip in the joint: a train of little slips whose rate rises and falls with the swing.
    rate = dsp.track([(0, 110), (0.28, 230), (s, 140)], s, kind="smooth")[:n]
    rate = rate * (1 + 0.08 * grain(rng, n, 30, 50, 1.0))
    ph = np.cumsum(rate) / SR
    pulses = np.zeros(n)
    edges = np.nonzero(np.diff(np.floor(ph)) > 0)[0]
    pulses[edges] = rng.uniform(0.6, 1.0, len(edges))
    body = sum(dsp.resonate(pulses, f, bw) * a for f, bw, a in ((380, 60, 1.0), (870, 90, 0.7), (1550, 140, 0.4), (2600, 250, 0.2)))
    e = dsp.track([(0, 0), (0.1, 1), (0.42, 0.85), (s, 0)], s, kind="smooth")[:n]
    sway = dsp.lowpass(rng.standard_normal(n), 300) * 0.03
    return (body + sway) * e


def soother_put(name):
    """The soother popped into the baby's mouth: a soft "pop" and a first suck."""
    rng = dsp.rng_for(name)
    s = 0.4
    y = dsp.silence(s)
    pop = dsp.osc(dsp.track([(0, 900), (0.04, 450)], 0.08, kind="log")) * dsp.env_ad(0.08, 0.002, 0.05)
    y = dsp.mix_at(y, pop, 0.0)
    n = dsp.n_of(0.12)
    suck = dsp.bandpass(rng.standard_normal(n), 900, 3000) * dsp.track([(0, 0), (0.03, 1), (0.12, 0)], 0.12)[:n]
    y = dsp.mix_at(y, suck * 0.12 + dsp.partials(0.12, [(1100, 0.5, 0.015), (700, 0.3, 0.02)], 0.002), 0.18)
    return _finish(y, s)

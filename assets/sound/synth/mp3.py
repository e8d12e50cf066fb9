"""MP3 and WAV writing, and decoding with the same library the game's mixer uses.

Loops get wrap-around context: the encoder is fed the loop's tail before it and
its head after it, and the LAME header's encoder delay and padding are widened
to hide that context again. A gapless decoder (libmpg123, as in SDL_mixer) then
returns exactly the loop, and both ends were coded knowing what surrounds them,
so the seam carries no codec edge.
"""

import ctypes
import ctypes.util
import io
import os
import struct
import subprocess
import tempfile
import wave

import numpy as np

LOOP_CONTEXT = 1152  # samples of wrap-around fed to the encoder on each side of a loop (more makes libmpg123 start past the bit reservoir)


def to_pcm16(x):
    """float [-1, 1] (n,) or (n, channels) -> interleaved little-endian int16 bytes."""
    y = np.clip(np.round(np.asarray(x) * 32767.0), -32768, 32767).astype("<i2")
    return y.tobytes()


def wav_bytes(x, sr):
    """A plain PCM WAV (no extra chunks, so the bytes depend on the samples alone)."""
    channels = 1 if np.ndim(x) == 1 else np.shape(x)[1]
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(to_pcm16(x))
    return buf.getvalue()


def encode(x, sr, kbps, loop=False):
    """Encodes float samples to CBR MP3 bytes with no ID3 tag."""
    x = np.asarray(x, dtype=float)
    if loop:
        p = LOOP_CONTEXT
        x = np.concatenate([x[-p:], x, x[:p]], axis=0)
    stereo = np.ndim(x) == 2
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out.mp3")
        with open(src, "wb") as f:
            f.write(wav_bytes(x, sr))
        cmd = ["lame", "--silent", "--noreplaygain", "-q", "2", "--cbr", "-b", str(kbps),
               "-m", "j" if stereo else "m", src, dst]
        subprocess.run(cmd, check=True)
        with open(dst, "rb") as f:
            data = bytearray(f.read())
    if loop:
        _widen_gapless(data, LOOP_CONTEXT)
    return bytes(data)


def _crc16(data):
    """CRC-16/ARC, the checksum of the LAME header."""
    crc = 0
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def _lame_header(data):
    """Offset of the LAME extension (its 'LAME' version string) in the first frame."""
    for tag in (b"Info", b"Xing"):
        i = data.find(tag, 0, 200)
        if i >= 0:
            flags = struct.unpack(">I", data[i + 4:i + 8])[0]
            off = i + 8 + (4 if flags & 1 else 0) + (4 if flags & 2 else 0) + (100 if flags & 4 else 0) + (4 if flags & 8 else 0)
            if data[off:off + 4] == b"LAME":
                return off
    raise ValueError("no LAME header")


def _widen_gapless(data, extra):
    off = _lame_header(data)
    d = off + 21  # delay and padding: 12 bits each
    v = int.from_bytes(data[d:d + 3], "big")
    delay, pad = v >> 12, v & 0xFFF
    delay += extra
    pad += extra
    if delay > 0xFFF or pad > 0xFFF:
        raise ValueError("loop context too long for the LAME header")
    data[d:d + 3] = ((delay << 12) | pad).to_bytes(3, "big")
    crc_at = off + 34  # the header CRC covers the frame up to itself
    data[crc_at:crc_at + 2] = _crc16(data[:crc_at]).to_bytes(2, "big")


DECODER_DELAY = 529  # samples every MP3 decoder's filter bank lags by


def encoder_delay(data):
    """Samples of quiet before the sound that a gapless decoder drops: the LAME
    header's encoder delay and the decoder's own. A decoder that ignores the
    header plays them."""
    off = _lame_header(data)
    return (int.from_bytes(data[off + 21:off + 24], "big") >> 12) + DECODER_DELAY


def header_crc_ok(data):
    off = _lame_header(data)
    crc_at = off + 34
    return int.from_bytes(data[crc_at:crc_at + 2], "big") == _crc16(data[:crc_at])


_lib = None


def _mpg123():
    global _lib
    if _lib is None:
        name = ctypes.util.find_library("mpg123")
        if not name:
            raise RuntimeError("libmpg123 not found")
        lib = ctypes.CDLL(name)
        lib.mpg123_init()
        lib.mpg123_new.restype = ctypes.c_void_p
        lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_delete.argtypes = [ctypes.c_void_p]
        lib.mpg123_open_feed.argtypes = [ctypes.c_void_p]
        lib.mpg123_feed.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
        lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        lib.mpg123_param.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_long, ctypes.c_double]
        lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
        lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
        _lib = lib
    return _lib


def decode(data):
    """MP3 bytes -> (float samples (n,) or (n, 2), sample rate), gapless as the game hears it."""
    lib = _mpg123()
    err = ctypes.c_int(0)
    h = lib.mpg123_new(None, ctypes.byref(err))
    try:
        lib.mpg123_format_none(h)
        for rate in (8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000):
            lib.mpg123_format(h, rate, 1 | 2, 0xD0)  # signed 16 bit
        lib.mpg123_open_feed(h)
        lib.mpg123_feed(h, bytes(data), len(data))
        out = bytearray()
        buf = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t(0)
        rate, ch, enc = ctypes.c_long(0), ctypes.c_int(0), ctypes.c_int(0)
        while True:
            r = lib.mpg123_read(h, buf, len(buf), ctypes.byref(done))
            out += buf.raw[: done.value]
            if r == -11:  # new format
                lib.mpg123_getformat(h, ctypes.byref(rate), ctypes.byref(ch), ctypes.byref(enc))
                continue
            if r != 0:
                break
        if rate.value == 0:
            lib.mpg123_getformat(h, ctypes.byref(rate), ctypes.byref(ch), ctypes.byref(enc))
    finally:
        lib.mpg123_delete(h)
    pcm = np.frombuffer(bytes(out), dtype="<i2").astype(float) / 32768.0
    if ch.value == 2:
        pcm = pcm.reshape(-1, 2)
    return pcm, rate.value


def read_wav(data):
    with wave.open(io.BytesIO(data), "rb") as w:
        ch, sr = w.getnchannels(), w.getframerate()
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
    return (pcm.reshape(-1, ch) if ch > 1 else pcm), sr

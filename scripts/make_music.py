#!/usr/bin/env python3
"""Synthesises the radio's three shipped tracks into data/Resources/Music as small Ogg Vorbis
files (mono, 22050 Hz, low quality), through libsndfile. Run again after changing a tune:
    python3 scripts/make_music.py
The tunes depend only on this script (the Ogg stream's serial number differs between runs)."""
import ctypes
import ctypes.util
import math
import os

RATE = 22050
SF_FORMAT_OGG, SF_FORMAT_VORBIS = 0x200000, 0x0060
SFM_WRITE = 0x20
SFC_SET_VBR_ENCODING_QUALITY = 0x1300


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def note(n):
    """Frequency of a note, in semitones from A4."""
    return 440.0 * 2 ** (n / 12)


# (name, beats per minute, bass line, melody): one note per beat, in semitones from A4; None rests.
TRACKS = [
    ("city_cruise", 112, [-24, -24, -19, -19, -21, -21, -17, -17],
     [0, 3, 7, 3, 5, 8, 12, 8, 7, None, 3, 5, 0, None, -2, None]),
    ("night_drive", 96, [-26, -26, -26, -22, -29, -29, -24, -24],
     [-2, 1, 5, 8, 5, 1, 3, None, 8, 10, 8, 5, 3, 1, -2, None]),
    ("sunny_road", 128, [-21, -16, -14, -16, -21, -16, -12, -14],
     [4, 7, 9, 7, 4, 2, 0, 2, 4, None, 7, 9, 12, 9, 7, None]),
]
SECONDS = 16


def render(bpm, bass, melody):
    beat = 60.0 / bpm
    out = []
    for i in range(RATE * SECONDS):
        t = i / RATE
        b = int(t / beat)
        in_beat = t - b * beat
        env = math.exp(-3.0 * in_beat / beat)
        v = 0.25 * math.sin(2 * math.pi * note(bass[(b // 2) % len(bass)]) * t) * (0.6 + 0.4 * env)
        m = melody[b % len(melody)]
        if m is not None:
            f = note(m)
            v += 0.18 * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
        if in_beat < 0.03:  # a soft click on every beat
            v += 0.1 * math.sin(2 * math.pi * 1800 * t) * (1 - in_beat / 0.03)
        fade = min(1.0, t / 0.5, (SECONDS - t) / 0.5)
        out.append(max(-1.0, min(1.0, v * fade)))
    return out


def main():
    sndfile = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    sndfile.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    sndfile.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    sndfile.sf_close.argtypes = [ctypes.c_void_p]
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Resources", "Music")
    os.makedirs(folder, exist_ok=True)
    for name, bpm, bass, melody in TRACKS:
        samples = render(bpm, bass, melody)
        info = SfInfo(0, RATE, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
        path = os.path.join(folder, name + ".ogg")
        handle = sndfile.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
        if not handle:
            raise SystemExit("cannot write " + path)
        quality = ctypes.c_double(0.1)
        sndfile.sf_command(handle, SFC_SET_VBR_ENCODING_QUALITY, ctypes.byref(quality), ctypes.sizeof(quality))
        buffer = (ctypes.c_float * len(samples))(*samples)
        sndfile.sf_writef_float(handle, buffer, len(samples))
        sndfile.sf_close(handle)
        print(path, os.path.getsize(path), "bytes")


if __name__ == "__main__":
    main()

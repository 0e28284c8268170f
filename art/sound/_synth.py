"""A small synthesizer. A sound is a numpy array of samples; times are in seconds and pitches are note names."""

import subprocess
import tempfile
from pathlib import Path

import numpy

from kit.output import emit

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """Of a name such as "A4", "F#5" or "Bb3"."""
    number = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((number - 69) / 12)


def times(length):
    return numpy.arange(int(length * RATE)) / RATE


def shaped(samples, attack=0.003, decay=None, release=0.02):
    """Fades both ends, so that nothing clicks, and lets the sound die away by 1/e every `decay`."""
    t = numpy.arange(len(samples)) / RATE
    ends = numpy.minimum(1, t / attack) * numpy.minimum(1, t[::-1] / release)
    return samples * ends * (numpy.exp(-t / decay) if decay else 1)


def struck(note, length, partials, attack=0.003):
    """Partials are (multiple of the pitch, strength, decay)."""
    t = times(length)
    waves = (strength * numpy.sin(2 * numpy.pi * hertz(note) * multiple * t) * numpy.exp(-t / decay)
             for multiple, strength, decay in partials)
    return shaped(sum(waves), attack, release=min(0.12, length / 3))


def marimba(note, length=0.7):
    return struck(note, length, ((1, 1, 0.22), (4, 0.22, 0.045), (9.2, 0.04, 0.015)))


def bell(note, length=1.0):
    return struck(note, length, ((1, 1, length / 4), (2, 0.22, length / 7), (2.76, 0.1, length / 10), (5.4, 0.04, 0.04)))


def glide(start, end, length, decay):
    frequency = numpy.geomspace(start, end, int(length * RATE))
    return shaped(numpy.sin(2 * numpy.pi * numpy.cumsum(frequency) / RATE), decay=decay)


def hiss(length, low, high, seed=0, **envelope):
    """Noise between two frequencies."""
    count = int(length * RATE)
    frequency = numpy.fft.rfftfreq(count, 1 / RATE) + 1
    spectrum = numpy.fft.rfft(numpy.random.RandomState(seed).normal(size=count))
    noise = numpy.fft.irfft(spectrum / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4), count)
    return shaped(noise / abs(noise).max(), **envelope)


def layered(*parts):
    """Mixes parts given as (start, gain, samples)."""
    total = numpy.zeros(max(int(start * RATE) + len(samples) for start, _, samples in parts))
    for start, gain, samples in parts:
        total[int(start * RATE):][:len(samples)] += gain * samples
    return total


def save(name, channels, peak):
    """Encodes one or two channels as the name's extension says, with the loudest sample at `peak`."""
    samples = numpy.stack(channels, axis=1)
    data = (samples * (peak * 32767 / abs(samples).max())).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, Path(name).name)
        raw = ["-t", "s16", "-L", "-r", str(RATE), "-c", str(len(channels)), "-"]
        subprocess.run(["sox", "-R", *raw, "-C", "128.7" if name.endswith(".mp3") else "4", path], input=data, check=True)
        emit(name, path.read_bytes())

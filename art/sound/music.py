"""The background loop: an easy café bossa in F for electric piano, bass, marimba and shaker."""

import functools

import numpy

from sound._synth import RATE, bell, hiss, layered, marimba, save, struck

EIGHTH = 30 / 104  # seconds, at 104 beats a minute

# The bass's two notes, then the piano's.
CHORDS = {
    "F": "F2 C3 A3 C4 E4", "Dm": "D2 A2 A3 C4 F4", "Gm": "G2 D3 Bb3 D4 F4", "C7": "C3 G2 Bb3 D4 E4",
    "Am": "A2 E2 G3 C4 E4", "D7": "D2 A2 F#3 C4 E4", "Bb": "Bb2 F2 A3 D4 F4", "Bbm": "Bb2 F2 G3 Db4 F4",
}

# A bar is its chord and eight eighths of tune; a dot is a rest.
VERSE = ["F    A4 .  C5 .  .  E5 .  C5", "Dm   D5 .  .  A4 .  .  .  .", "Gm   Bb4 . D5 .  .  F5 .  D5",
         "C7   E5 .  .  C5 .  .  .  .", "Am   C5 .  E5 .  .  G5 .  E5", "D7   F#5 . .  D5 .  C5 A4 ."]
OPEN_END = ["Gm   Bb4 . .  D5 .  .  A4 Bb4", "C7   G4 .  .  .  .  .  .  ."]
CLOSED_END = ["C7   Bb4 . D5 .  E5 .  G5 E5", "F    F5 .  .  .  .  .  .  ."]
BRIDGE = ["Bb   .  .  D5 F5 A5 .  .  F5", "Bbm  G5 .  .  F5 .  Db5 . .", "Am   .  .  C5 E5 G5 .  .  E5",
          "Dm   F5 .  .  E5 .  D5 .  .", "Gm   .  .  Bb4 D5 F5 . .  D5", "Am   E5 .  .  C5 .  A4 .  .",
          "Bb   D5 .  .  F5 .  .  D5 .", "C7   C5 .  .  .  G4 .  .  ."]
SONG = VERSE + OPEN_END + VERSE + CLOSED_END + BRIDGE + VERSE + CLOSED_END
BRIDGE_BARS = range(16, 24)


@functools.cache
def piano(note, eighths):
    return struck(note, eighths * EIGHTH, ((1, 1, 0.9), (2, 0.3, 0.4), (3, 0.08, 0.2), (7, 0.015, 0.05)), 0.008)


@functools.cache
def bass(note, eighths):
    return struck(note, eighths * EIGHTH, ((1, 1, 0.6), (2, 0.5, 0.3), (3, 0.15, 0.15)), 0.012)


def play(number, bar):
    """Yields (eighth, gain, place from left 0 to right 1, samples)."""
    chord, *tune = bar.split()
    root, fifth, *voicing = CHORDS[chord].split()
    # The last bar dies away, which hides the short silence that an MP3 has at its ends.
    last = number == len(SONG) - 1
    for eighth, note, length in [(0, root, 6)] if last else [(0, root, 3), (3, fifth, 1), (4, fifth, 3), (7, root, 1)]:
        yield eighth, 0.42 if length > 1 else 0.24, 0.5, bass(note, length)
    for eighth, length in [(0, 7)] if last else [(1, 2), (4, 3)] if number % 2 else [(0, 2), (3, 2), (6, 2)]:
        for finger, note in enumerate(voicing):
            yield eighth + finger * 0.03, 0.13, 0.32, piano(note, length)
    for eighth, note in enumerate(tune):
        if note != ".":
            voice = 0.6 * bell(note, 1.6) if number in BRIDGE_BARS else marimba(note, 0.9)
            yield eighth, 0.4, 0.6, voice
            yield eighth + 1.5, 0.07, 0.15, voice  # an echo from across the room
    for eighth in range(4 if last else 8):
        yield eighth, (0.05, 0.025, 0.035, 0.025)[eighth % 4], 0.75, hiss(0.1, 5000, 9000, eighth, attack=0.015, decay=0.025)


notes = [((8 * number + eighth) * EIGHTH, gain, place, samples)
         for number, bar in enumerate(SONG) for eighth, gain, place, samples in play(number, bar)]
silence = (0, 0, numpy.zeros(int(8 * len(SONG) * EIGHTH * RATE)))
save("Music/Background.mp3", [layered(silence, *((start, gain * abs(side - place) ** 0.5, samples)
                                                  for start, gain, place, samples in notes)) for side in (1, 0)], 0.45)

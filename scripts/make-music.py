#!/usr/bin/env python3
"""Writes the setup window's tune, src/resources/music.mid.

Our own short piece: eight bars in C major at 120 beats a minute (about
sixteen seconds), a piano melody over string chords and a walking bass.
Standard library only, so the file can be made again on any machine:

    python3 scripts/make-music.py [output]
"""
import os
import struct
import sys

TICKS = 480  # per quarter note
Q, H, E = TICKS, 2 * TICKS, TICKS // 2
DOT_H = 3 * TICKS
BAR = 4 * TICKS

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C5' -> 72, 'F#3' -> 54; None stays a rest."""
    if name is None:
        return None
    base, rest = NOTE[name[0]], name[1:]
    if rest.startswith("#"):
        base, rest = base + 1, rest[1:]
    elif rest.startswith("b"):
        base, rest = base - 1, rest[1:]
    return 12 * (int(rest) + 1) + base


# Melody, bar by bar: (note, length); None is a rest.
MELODY = [
    [("E5", Q), ("G5", Q), ("C6", Q), ("G5", Q)],             # C
    [("A5", Q), ("F5", E), ("G5", E), ("A5", H)],             # F
    [("G5", Q), ("D5", Q), ("B4", E), ("C5", E), ("D5", Q)],  # G
    [("E5", DOT_H), (None, Q)],                               # C
    [("A5", Q), ("C6", Q), ("B5", E), ("A5", E), ("G5", Q)],  # Am
    [("F5", Q), ("A5", Q), ("G5", E), ("F5", E), ("E5", Q)],  # F
    [("D5", Q), ("G5", Q), ("F5", Q), ("B4", Q)],             # G7
    [("C5", DOT_H), (None, Q)],                               # C
]

CHORDS = [
    ["C4", "E4", "G4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"], ["C4", "E4", "G4"],
    ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "F4"], ["C4", "E4", "G4"],
]

# Bass: root and fifth, one note a beat.
BASS = [
    ["C3", "G2", "C3", "G2"], ["F2", "C3", "F2", "C3"], ["G2", "D3", "G2", "D3"],
    ["C3", "G2", "E2", "G2"], ["A2", "E3", "A2", "E3"], ["F2", "C3", "F2", "A2"],
    ["G2", "B2", "D3", "G2"], ["C3", "G2", "C2", None],
]


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (absolute tick, bytes); note-offs sort before note-ons at one tick."""
    body = b""
    now = 0
    for tick, data in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        body += varlen(tick - now) + data
        now = tick
    body += varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def notes(channel, program, volume, parts):
    """parts: (start, length, pitch, velocity)."""
    events = [(0, bytes([0xC0 | channel, program])),
              (0, bytes([0xB0 | channel, 7, volume]))]
    for start, length, key, velocity in parts:
        events.append((start, bytes([0x90 | channel, key, velocity])))
        events.append((start + length, bytes([0x80 | channel, key, 0])))
    return track(events)


def build():
    conductor = track([
        (0, b"\xff\x03" + varlen(len(b"Setup")) + b"Setup"),
        (0, b"\xff\x51\x03" + (500000).to_bytes(3, "big")),  # 120 beats a minute
        (0, b"\xff\x58\x04\x04\x02\x18\x08"),                 # 4/4
    ])

    melody = []
    for bar, line in enumerate(MELODY):
        at = bar * BAR
        for name, length in line:
            if name is not None:
                melody.append((at, length - 10, pitch(name), 96))
            at += length
        assert at == (bar + 1) * BAR, f"melody bar {bar + 1} is not four beats"

    chords = [(bar * BAR, BAR - 10, pitch(n), 52)
              for bar, chord in enumerate(CHORDS) for n in chord]

    bass = [(bar * BAR + beat * Q, Q - 20, pitch(n), 84)
            for bar, line in enumerate(BASS) for beat, n in enumerate(line) if n]

    tracks = [conductor,
              notes(0, 0, 110, melody),    # acoustic grand piano
              notes(1, 48, 70, chords),    # string ensemble
              notes(2, 32, 100, bass)]     # acoustic bass
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "resources", "music.mid")
    data = build()
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()

// The plant's first three levels: bright and busy at the substation, open
// and drifting among the cooling towers, hammering in the turbine hall.
#include "tune_levels.h"

// 120 BPM in G major with a lydian C#: bouncy staccato lead over a square bass.
Song substation_tune() {
  constexpr Instrument lead{Wave::pulse, 0.125, {0.005, 0.08, 0.45, 0.06}, 4200, 0.1, 0};
  constexpr Instrument bass{Wave::pulse, 0.5, {0.005, 0.10, 0.55, 0.04}, 600, 0, 0};
  constexpr Instrument bell{Wave::triangle, 0, {0.003, 0.08, 0.2, 0.05}, 0, 0, 0};
  constexpr Instrument pad{Wave::saw, 0, {0.2, 0.3, 0.7, 0.4}, 1200, 0, 10};
  Song song({120, 4, 4}, 12);
  song.chords("G A Em C G A C D Em C Am7 D7");
  const char* melody =
      "D5:2 G5:2 F#5:2 D5:2 B4:3 C5 D5:4 | C#5:2 E5:2 A5:2 G5:2 F#5:2 E5:2 C#5:4 | "
      "B4:2 E5:2 G5:2 B5:2 A5:3 G5 E5:4 | G5:2 E5:2 C5:2 E5:2 D5:8 | "
      "D5:2 G5:2 F#5:2 D5:2 B4:3 C5 D5:4 | C#5:2 E5:2 A5:2 B5:2 C#6:2 B5:2 A5:4 | "
      "G5:3 E5 C5:2 E5:2 G5:2 A5:2 G5:2 E5:2 | F#5:4 E5:2 D5:2 A4:8 | "
      "-:2 E5:2 F#5:2 G5:2 A5:2 B5:3 A5 G5:2 | E5:6 D5:2 C5:2 D5:2 E5:4 | "
      "A5:3 G5 E5:2 C5:2 B4:2 C5:2 E5:2 G5:2 | F#5:2 A5:2 C6:2 A5:2 F#5:2 D5:2 C5:2 A4:2 |";
  song.line(lead, melody, 0.2, 0.7);
  song.line(lead, melody, 0.06, 0.7, 3);
  song.pads(pad, 55, 3, 0.04);
  song.pattern(bell, "0124 2101 2432 1024", 67, 0.04, 0.6);
  song.pattern(bass, "0-.. 3.0. 2-.. 3.2.", 40, 0.26);
  song.drums("K... ..k. K... k..k", 0.9);
  song.drums(".... S... .... S...", 0.5);
  song.drums("h.H. h.Hh h.H. h.Ho", 0.5);
  song.drums("C... .... .... ....", 0.6, 0, 1);
  return song;
}

// Flowing 6/8 in D major: a breathy lead with a long echo over rippling
// triangle arpeggios and drums kept soft, the snare only a brush.
Song cooling_towers_tune() {
  constexpr Instrument flute{Wave::pulse, 0.5, {0.06, 0.25, 0.7, 0.3}, 1800, 0.25, 0};
  constexpr Instrument ripple{Wave::triangle, 0, {0.01, 0.15, 0.35, 0.2}, 0, 0, 0};
  constexpr Instrument bass{Wave::triangle, 0, {0.02, 0.3, 0.7, 0.2}, 0, 0, 0};
  constexpr Instrument pad{Wave::saw, 0, {0.5, 0.5, 0.8, 0.8}, 900, 0, 14};
  Song song({180, 6, 2}, 10);
  song.chords("Dmaj7 Bm7 Gmaj7 Asus4:3 A:3 Dmaj7 F#m7 Gmaj7 Em7 Gmaj7 Asus4:3 A:3");
  const char* melody =
      "A4:2 D5:2 F#5:2 A5:4 G5:2 | F#5:6 D5:2 B4:2 D5:2 | E5:4 F#5:2 G5:4 B5:2 | A5:6 G5:2 E5:2 C#5:2 | "
      "D5:2 F#5:2 A5:2 C#6:4 B5:2 | A5:6 F#5:2 E5:2 C#5:2 | D5:4 E5:2 F#5:4 G5:2 | E5:6 G5:2 B5:2 D6:2 | "
      "B5:4 A5:2 G5:4 F#5:2 | E5:6 D5:3 C#5:3 |";
  song.line(flute, melody, 0.2, 0.95);
  song.line(flute, melody, 0.07, 0.95, 3);
  song.line(flute, melody, 0.035, 0.95, 6);
  song.pads(pad, 57, 4, 0.035);
  song.pattern(ripple, "0123 4321 0123", 62, 0.05, 0.8);
  song.pattern(bass, "0----- 2-----", 38, 0.3, 0.95);
  song.drums("K..... ...... k..... ......", 0.7);
  song.drums("..h.h. ..h.h. ..h.h. ..h.ho", 0.35);
  song.drums("...... s..... ...... s.....", 0.18);
  return song;
}

// 132 BPM in E minor: four-on-the-floor, a sixteenth saw bass and metal
// clanks on the off-beats, like a machine that never stops.
Song turbine_hall_tune() {
  constexpr Instrument lead{Wave::pulse, 0.375, {0.003, 0.06, 0.5, 0.04}, 3500, 0, 6};
  constexpr Instrument bass{Wave::saw, 0, {0.003, 0.07, 0.4, 0.02}, 900, 0, 6};
  constexpr Instrument gear{Wave::pulse, 0.25, {0.002, 0.05, 0.2, 0.02}, 2500, 0, 0};
  constexpr Instrument pad{Wave::saw, 0, {0.1, 0.2, 0.6, 0.3}, 1000, 0, 8};
  Song song({132, 4, 4}, 12);
  song.chords("Em Em C D Em Em C B Am C D B7");
  const char* melody =
      "E5:2 E5 G5 - E5 A5:2 G5:2 F#5:2 E5:2 D5:2 | E5:2 E5 G5 - E5 B5:2 A5:2 G5:2 F#5:4 | "
      "G5:2 G5 E5 - C5 G5:2 A5:2 G5:2 E5:2 C5:2 | F#5:2 F#5 D5 - A4 D5:2 F#5:2 A5:4 F#5:2 | "
      "E5:2 E5 G5 - E5 A5:2 G5:2 F#5:2 E5:2 D5:2 | E5:2 E5 G5 - E5 B5:2 D6:2 B5:2 G5:4 | "
      "E5:3 G5:3 C6:2 B5:3 G5:3 E5:2 | D#5:3 F#5:3 B5:2 A5:2 F#5:2 D#5:4 | "
      "A4:2 C5:2 E5:2 A5:2 G5:2 E5:2 C5:2 E5:2 | G4:2 C5:2 E5:2 G5:2 F#5:2 E5:2 C5:2 E5:2 | "
      "F#4:2 A4:2 D5:2 F#5:2 A5:2 F#5:2 D5:2 A4:2 | B4:2 D#5:2 F#5:2 B5:2 A5:4 F#5:2 D#5:2 |";
  song.line(lead, melody, 0.19, 0.75);
  song.pads(pad, 52, 3, 0.03);
  song.pattern(gear, "0120 1201 2012 3210", 64, 0.035, 0.5);
  song.pattern(bass, "0.03 0.03 0.03 0232", 40, 0.25, 0.7);
  song.drums("K... K... K... K...", 0.95);
  song.drums("..x. ..x. ..x. ..xx", 0.6);
  song.drums("hhHh hhHh hhHh hhHo", 0.45);
  song.drums(".... S... .... S...", 0.5, 0, 11);
  song.drums(".... S... T.t. M.mS", 0.55, 11, 1);
  song.drums("C... .... .... ....", 0.6, 0, 1);
  song.drums("C... .... .... ....", 0.45, 8, 1);
  return song;
}

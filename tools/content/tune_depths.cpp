// The last three levels: the hushed cable tunnels, the chase across the
// storm-lashed roofs and the heavy march into the reactor core.
#include <string>

#include "tune_levels.h"

// 84 BPM in C minor: a soft lead whose echoes answer it in the dark, a few
// bell tones, a droning triangle bass and water dripping somewhere.
Song cable_tunnels_tune() {
  constexpr Instrument lead{Wave::pulse, 0.5, {0.04, 0.3, 0.6, 0.45}, 1400, 0.3, 0};
  constexpr Instrument bell{Wave::triangle, 0, {0.003, 0.3, 0.15, 0.6}, 0, 0, 0};
  constexpr Instrument bass{Wave::triangle, 0, {0.05, 0.4, 0.8, 0.3}, 0, 0, 0};
  constexpr Instrument pad{Wave::saw, 0, {0.8, 0.5, 0.8, 1.0}, 600, 0, 16};
  Song song({84, 4, 4}, 8);
  song.chords("Cm Cm Abmaj7 Fm Cm Cm Ab G7");
  const char* melody =
      "-:4 G4:2 C5:2 D#5:4 D5:2 C5:2 | G4:12 -:4 | -:4 D#5:2 G5:2 C6:6 G5:2 | G#5:8 G5:4 F5:4 | "
      "-:4 G4:2 C5:2 D#5:4 F5:2 D#5:2 | D5:4 C5:4 G4:8 | -:2 C5:2 D#5:2 G#5:2 G5:8 | F5:4 D5:4 B4:8 |";
  song.line(lead, melody, 0.2, 0.9);
  song.line(lead, melody, 0.08, 0.9, 3);
  song.line(lead, melody, 0.04, 0.9, 6);
  song.pads(pad, 48, 3, 0.05);
  song.pattern(bell, "0..... 2..... 4...", 72, 0.05, 0.5);
  song.pattern(bass, "0----------- 2---", 36, 0.32, 0.95);
  song.drums("K......... k.....", 0.7);
  song.drums("........ s.......", 0.2);
  song.drums(".......h .......h", 0.4);
  song.drums("...x............ ..........x.....", 0.5);
  return song;
}

// 168 BPM in G minor: a galloping bass under a restless lead, sixteenth
// arpeggios like rain and a snare roll that throws the loop back to its top.
Song storm_rooftops_tune() {
  constexpr Instrument lead{Wave::pulse, 0.25, {0.004, 0.08, 0.6, 0.06}, 5000, 0.12, 0};
  constexpr Instrument rain{Wave::pulse, 0.125, {0.002, 0.04, 0.25, 0.03}, 3000, 0, 0};
  constexpr Instrument bass{Wave::saw, 0, {0.003, 0.08, 0.5, 0.03}, 800, 0, 0};
  constexpr Instrument pad{Wave::saw, 0, {0.05, 0.3, 0.6, 0.2}, 1500, 0, 12};
  Song song({168, 4, 4}, 16);
  song.chords("Gm Gm Eb F Gm Gm Eb D Cm Cm Gm Gm Eb F D D");
  const std::string chase = "G5:2 D5 G5 A#5:2 A5:2 G5:2 D5:2 F5:2 D5:2 | ";
  const std::string climb = "G5:2 D5 G5 A#5:2 C6:2 D6:4 C6:2 A#5:2 | ";
  const std::string e_flat = "D#5:2 G5:2 A#5:2 G5:2 D#6:4 D6:2 A#5:2 | ";
  const std::string f = "C6:4 A5:2 F5:2 C5:2 F5:2 A5:4 | ";
  const std::string d = "A5:4 F#5:2 D5:2 F#5:2 A5:2 C6:4 | ";
  const std::string c_minor = "C6:2 G5 C6 D#6:2 D6:2 C6:2 G5:2 A#5:2 G5:2 | ";
  const std::string c_high = "C6:2 G5 C6 D#6:2 F6:2 D#6:4 D6:2 C6:2 | ";
  const std::string fall = "A#5:4 A5:4 G5:4 D5:4 | ";
  const std::string turn = "F#5:2 G5:2 A5:2 A#5:2 C6:2 A#5:2 A5:2 F#5:2 | ";
  const std::string melody = chase + climb + e_flat + f + chase + climb + e_flat + d + c_minor + c_high + fall +
                             chase + e_flat + f + d + turn;
  song.line(lead, melody.c_str(), 0.19, 0.8);
  song.pads(pad, 55, 3, 0.03);
  song.pattern(rain, "0121 3121 0121 3212", 67, 0.03, 0.5);
  song.pattern(bass, "0.00 0.00 0.00 0.00", 36, 0.24, 0.7);
  song.drums("K..k ..K. K..k ..K.", 0.9);
  song.drums("h.H. h.H. h.H. h.Ho", 0.45);
  song.drums(".... S... .... S...", 0.5, 0, 15);
  song.drums(".... S... SsSs SSSS", 0.45, 15, 1);
  song.drums("C... .... .... .... .... .... .... .... .... .... .... .... .... .... .... ....", 0.55);
  return song;
}

// 96 BPM in D minor: brass in thirds over saw octaves and a choir, with
// half-time drums and tom rolls, the weight of the final level.
Song reactor_core_tune() {
  constexpr Instrument brass{Wave::saw, 0, {0.04, 0.25, 0.75, 0.3}, 2600, 0.12, 9};
  constexpr Instrument choir{Wave::saw, 0, {0.3, 0.4, 0.8, 0.6}, 1300, 0, 14};
  constexpr Instrument octaves{Wave::saw, 0, {0.004, 0.1, 0.6, 0.05}, 500, 0, 5};
  constexpr Instrument sub{Wave::triangle, 0, {0.01, 0.3, 0.8, 0.2}, 0, 0, 0};
  constexpr Instrument spark{Wave::pulse, 0.5, {0.002, 0.05, 0.2, 0.03}, 2800, 0, 0};
  Song song({96, 4, 4}, 8);
  song.chords("Dm Bb Gm A Dm Bb C A");
  song.line(brass,
            "D5:6 E5:2 F5:4 A5:4 | Bb5:8 A5:4 F5:4 | G5:6 A5:2 Bb5:4 D6:4 | C#6:8 A5:4 E5:4 | "
            "D6:6 C6:2 A5:4 F5:4 | F5:4 Bb5:4 D6:8 | E6:6 D6:2 C6:4 G5:4 | A5:8 G5:4 E5:2 C#5:2 |",
            0.17, 0.92);
  song.line(brass,
            "A4:6 C5:2 D5:4 F5:4 | F5:8 F5:4 D5:4 | D5:6 F5:2 G5:4 Bb5:4 | A5:8 E5:4 C#5:4 | "
            "A5:6 A5:2 F5:4 D5:4 | D5:4 F5:4 Bb5:8 | C6:6 G5:2 G5:4 E5:4 | E5:8 E5:4 C#5:2 A4:2 |",
            0.11, 0.92);
  song.pads(choir, 50, 4, 0.05);
  song.pattern(spark, "0121 0121 0121 0121", 62, 0.025, 0.5);
  song.pattern(octaves, "0.3. 0.3. 0.3. 0.3.", 38, 0.2, 0.8);
  song.pattern(sub, "0--- ---- ---- ----", 26, 0.22, 0.95);
  song.drums("K... ..k. K.k. ....", 1.0);
  song.drums(".... .... S... ....", 0.6, 0, 3);
  song.drums(".... .... S... T.tM", 0.6, 3, 1);
  song.drums(".... .... S... ....", 0.6, 4, 3);
  song.drums(".... .... S... TtMm", 0.6, 7, 1);
  song.drums("h.h. h.h. h.h. h.h.", 0.4);
  song.drums("C... .... .... .... .... .... .... ....", 0.6);
  return song;
}

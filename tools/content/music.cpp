// The menu music loop and the three jingles, composed here as scores and
// rendered with the synthesizer. All share one key (A minor, with C major
// for the win) and one set of instruments, so they sound like one game.
#include <string>

#include "content.h"
#include "score.h"
#include "synth.h"
#include "wav_writer.h"

namespace {
namespace instruments {
constexpr Instrument lead{Wave::pulse, 0.25, {0.01, 0.12, 0.55, 0.10}, 5000, 0.15, 0};
constexpr Instrument soft_lead{Wave::pulse, 0.5, {0.02, 0.20, 0.60, 0.25}, 2400, 0.20, 0};
constexpr Instrument brass{Wave::saw, 0, {0.02, 0.20, 0.70, 0.25}, 3000, 0.10, 8};
constexpr Instrument bass{Wave::saw, 0, {0.005, 0.15, 0.45, 0.05}, 700, 0, 0};
constexpr Instrument pad{Wave::saw, 0, {0.25, 0.30, 0.80, 0.50}, 1100, 0, 12};
constexpr Instrument bell{Wave::triangle, 0, {0.005, 0.10, 0.30, 0.08}, 0, 0, 0};
}  // namespace instruments

// Plays a score line; each note sounds for `legato` of its written length.
void play_score(Mix& mix, const Instrument& instrument, const char* score, int steps_per_bar, double step_seconds,
                double volume, double legato = 0.9, double start = 0) {
  for (const Note& n : parse_score(score, steps_per_bar))
    play_note(mix, instrument, start + n.step * step_seconds, n.steps * step_seconds * legato, n.midi, volume);
}

void play_chord(Mix& mix, const Instrument& instrument, const int (&notes)[3], double start, double length,
                double volume) {
  for (int midi : notes) play_note(mix, instrument, start, length, midi, volume);
}

void save_sound(const Output& out, const char* path, const Mix& mix) {
  if (!write_wav(out.prepare(path), master(mix), sample_rate)) fail(std::string("cannot write ") + path);
}

// Eight bars at 120 BPM in A minor: Am F C G | Am F G E, the E major bar
// leading back into the first for the loop.
void menu_loop(const Output& out) {
  constexpr int bars = 8;
  constexpr double beat = 0.5, bar = 4 * beat;
  Mix mix(bars * bar, true);
  const int chords[bars][3] = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62},
                               {57, 60, 64}, {57, 60, 65}, {55, 59, 62}, {56, 59, 64}};
  const int roots[bars] = {45, 41, 48, 43, 45, 41, 43, 40};
  const char* melody =
      "E5:2 A5 G5 E5:2 C5 D5 | E5 C5 A4:2 C5 F5 E5:2 | G4 C5 E5 G5 E5 C5 G5:2 | D5:3 G5 F5:2 D5:2 | "
      "E5:2 A5 B5 C6:2 B5 A5 | A5 G5 F5:2 E5 F5 A5:2 | G5:2 F5 E5 D5:2 B4:2 | G#4 B4 E5 G#5 B5:3 - |";
  play_score(mix, instruments::lead, melody, 8, beat / 2, 0.20);
  // A quiet dotted-eighth echo of the lead gives it room.
  play_score(mix, instruments::lead, melody, 8, beat / 2, 0.06, 0.9, beat * 0.75);
  const int arpeggio[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (int b = 0; b < bars; ++b) {
    const double t = b * bar;
    play_chord(mix, instruments::pad, chords[b], t, bar * 0.95, 0.05);
    for (int i = 0; i < 16; ++i) {
      const int tone = arpeggio[i % 8];
      play_note(mix, instruments::bell, t + i * beat / 4, beat / 8, chords[b][tone % 3] + 12 * (tone / 3 + 1), 0.045);
    }
    const int bass_line[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int i = 0; i < 8; ++i) play_note(mix, instruments::bass, t + i * beat / 2, beat * 0.4, roots[b] + bass_line[i], 0.26);
    kick(mix, t, 0.9);
    kick(mix, t + 2 * beat, 0.9);
    if (b % 2) kick(mix, t + 2.5 * beat, 0.7);
    snare(mix, t + beat, 0.5);
    const bool fill = b == bars - 1;
    snare(mix, t + 3 * beat, 0.5);
    for (int i = 0; i < 8; ++i) {
      const bool open = i == 7 && b % 4 == 3 && !fill;
      hat(mix, t + i * beat / 2, i % 2 ? 0.16 : 0.10, open ? 0.08 : 0.018);
    }
    if (fill)
      for (int i = 1; i < 4; ++i) snare(mix, t + 3 * beat + i * beat / 4, 0.2 + 0.1 * i);
  }
  crash(mix, 0, 0.22);
  save_sound(out, "data/sound/menu.wav", mix);
}

// The briefing: an A minor arpeggio climbing to a bright A major chord.
void mission_jingle(const Output& out) {
  constexpr double step = 0.1;
  Mix mix(2.6, false);
  play_score(mix, instruments::lead, "A3 C4 E4 A4 C5 E5 A5:13", 0, step, 0.22);
  play_score(mix, instruments::bell, "A2 C3 E3 A3 C4 E4", 0, step, 0.08);
  for (int i = 0; i < 6; ++i) snare(mix, i * step, 0.08 + 0.04 * i);
  const int a_major[3] = {57, 61, 64};
  play_chord(mix, instruments::pad, a_major, 6 * step, 1.3, 0.07);
  play_note(mix, instruments::bass, 6 * step, 1.3, 45, 0.3);
  kick(mix, 6 * step, 0.9);
  crash(mix, 6 * step, 0.25);
  save_sound(out, "data/sound/mission.wav", mix);
}

// Game over: a slow phrase falling through Dm and E to a low A minor.
void game_over_jingle(const Output& out) {
  constexpr double step = 0.23;
  Mix mix(3.4, false);
  play_score(mix, instruments::soft_lead, "E5 D5 C5 B4 | C5 B4 A4 G#4 | A4:5", 4, step, 0.22, 0.95);
  const int d_minor[3] = {50, 53, 57}, e_major[3] = {52, 56, 59}, a_minor[3] = {45, 48, 52};
  play_chord(mix, instruments::pad, d_minor, 0, 4 * step, 0.07);
  play_chord(mix, instruments::pad, e_major, 4 * step, 4 * step, 0.07);
  play_chord(mix, instruments::pad, a_minor, 8 * step, 5 * step, 0.07);
  play_score(mix, instruments::bass, "D3:4 E2:4 A1:5", 0, step, 0.25, 0.95);
  kick(mix, 8 * step, 0.6);
  save_sound(out, "data/sound/gameover.wav", mix);
}

// Level won: a brass fanfare in C major with a triplet pickup, in sixths of
// a beat at 140 BPM.
void congratulations_jingle(const Output& out) {
  constexpr double beat = 60.0 / 140, step = beat / 6;
  Mix mix(4.3, false);
  play_score(mix, instruments::brass, "G4:2 G4:2 G4:2 C5:6 G4:3 C5:3 E5:6 D5:3 E5:3 F5:3 D5:3 G5:18", 0, step, 0.16);
  play_score(mix, instruments::brass, "E4:2 E4:2 E4:2 G4:6 E4:3 G4:3 C5:6 B4:3 C5:3 D5:3 B4:3 E5:18", 0, step, 0.11);
  const int g_major[3] = {55, 59, 62}, c_major[3] = {60, 64, 67};
  play_chord(mix, instruments::pad, g_major, 0, beat, 0.05);
  play_chord(mix, instruments::pad, c_major, beat, 3 * beat, 0.05);
  play_chord(mix, instruments::pad, g_major, 4 * beat, 2 * beat, 0.05);
  play_chord(mix, instruments::pad, c_major, 6 * beat, 3 * beat, 0.06);
  play_score(mix, instruments::bass, "G2:6 C3:6 C3:6 C3:6 G2:6 G2:6 C2:18", 0, step, 0.25);
  for (int i = 0; i < 3; ++i) snare(mix, i * 2 * step, 0.25 + 0.1 * i);
  for (int b = 1; b <= 6; ++b) kick(mix, b * beat, 0.8);
  for (int b : {2, 4}) snare(mix, b * beat, 0.45);
  crash(mix, beat, 0.2);
  crash(mix, 6 * beat, 0.28);
  save_sound(out, "data/sound/congratulations.wav", mix);
}
}  // namespace

void make_music(const Output& out) {
  menu_loop(out);
  mission_jingle(out);
  game_over_jingle(out);
  congratulations_jingle(out);
}

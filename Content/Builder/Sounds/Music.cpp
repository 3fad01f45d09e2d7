/*
 * Composes the background music from short texts and saves each piece as an MP3. `Perform` derives
 * the length of a bar from the patterns and that of the track from the number of chords, then lays
 * the tune over the whole and has `Accompany` fill in strings, harp, bass and drums bar by bar.
 * All parts mix into one `Track`, which gets its reverb last. The pieces share only constant data
 * and so can be made in parallel.
 */
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>

#include "Content/Builder/Sounds/Synth.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Parallel.h"

namespace Builder {
namespace {

using namespace Sounds;

// The same for every piece, so that none is saved with a higher peak than the others.
constexpr double kMusicPeak = 0.42;

/// A tune over chords. The patterns have a sign for each half beat of a bar, and "." is silence.
struct Piece {
    std::string name;
    double beatsPerMinute;
    const Instrument& voice;
    // A note lasts one beat unless a number of beats follows its colon; "-" is a rest. The tune
    // needs as many bars as there are chords, as these set the track's length.
    std::string_view tune;
    std::string_view chords;  ///< One for each bar: its root, then "m" for minor.
    // Its length sets that of the bar: 6 signs make 3 beats. `bass` and `drums` must be as long,
    // since they are read at the same steps. Digits run from 0 to 5.
    std::string_view harp;    ///< Which of the chord's notes, counted upwards from the root.
    std::string_view bass;
    std::string_view drums;  ///< "o" is a drum and "x" a shaker.
};

const Piece kPieces[] = {
    {"login", 84, kBell,
     "A4 D5 E5 | F#5:2 A5 | G5:1.5 F#5:0.5 D5 | E5:3 | F#5 D5 B4 | D5:2 G5 | F#5:1.5 E5:0.5 C#5 | D5:3 |"
     "B5:2 A5 | A5 F#5 D5 | G5:1.5 F#5:0.5 E5 | E5:2 A4 | B4 D5 F#5 | G5:2 B4 | C#5 E5 C#5 | D5:3",
     "D3 D3 G2 A2 B2m G2 A2 D3 G2 D3 E3m A2 B2m G2 A2 D3", "013431", "0.....", "......"},
    {"town", 108, kFlute,
     "D5 G5:0.5 A5:0.5 B5 G5 | A5:0.5 G5:0.5 E5 G5:2 | D5 G5:0.5 A5:0.5 B5 D6 | A5:3 - |"
     "B5 G5:0.5 A5:0.5 B5 E5 | G5:0.5 A5:0.5 G5 E5 C5 | D5 F#5 A5 F#5 | G5:3 - |"
     "E5:1.5 G5:0.5 C6:2 | B5:1.5 A5:0.5 G5:2 | A5 E5 A5:0.5 B5:0.5 C6 | A5:3 D5 |"
     "G5:0.5 A5:0.5 B5 E5 G5 | E5:0.5 G5:0.5 C6 B5 A5 | F#5 D5 E5 F#5 | G5:3 -",
     "G2 C3 G2 D3 E3m C3 D3 G2 C3 G2 A2m D3 E3m C3 D3 G2", "0.23.323", "0...1...", "o.x...x."},
    {"meadow", 120, kFlute,
     "C5 F5 G5 | A5:1.5 G5:0.5 F5 | D5 F5 Bb5 | G5:3 | A5 F5 D5 | F5:1.5 G5:0.5 Bb5 | G5 E5 C5 | F5:3 |"
     "D6:2 Bb5 | C6:2 A5 | Bb5 A5:0.5 G5:0.5 D5 | E5:2 G5 | A5:1.5 G5:0.5 F5 | D5 F5 Bb5 | G5:1.5 F5:0.5 E5 | F5:3",
     "F2 F2 Bb2 C3 D3m Bb2 C3 F2 Bb2 F2 G2m C3 D3m Bb2 C3 F2", "0.3435", "0.....", "o.x.xx"},
    {"marsh", 72, kBell, "E5:2 A5 B5 | C6:3 A5 | G5:2 E5 C5 | D5:3 - | E5 A4 C5 E5 | F5:2 A5 F5 | E5:2 G#5 B5 | A5:3 -",
     "A2m F2 C3 G2 A2m D3m E2 A2m", "01.3.41.", "0.......", "......x."},
    {"trail", 116, kHorn,
     "E4:1.5 B4:0.5 B4 A4:0.5 G4:0.5 | A4:1.5 F#4:0.5 D4:2 | E4 G4 C5 B4:0.5 A4:0.5 | B4:3 - |"
     "E5:1.5 D5:0.5 B4 G4 | A4:1.5 B4:0.5 D5:2 | C5 B4 A4 G4 | F#4:2 B3:2 |"
     "G4:1.5 A4:0.5 B4 D5 | A4:3 F#4 | G4 E4 F#4 D#4 | E4:3 -",
     "E3m D3 C3 G2 E3m D3 A2m B2 G2 D3 B2 E3m", "03130314", "0..00.1.", "o.xoo.x."},
    {"dungeon", 88, kHorn,
     "D4:3 F4 | E4:2 D4 A3 | Bb3:3 D4 | C#4:3 - | D4 F4 A4:2 | Bb4:2 G4 D4 | E4:1.5 F4:0.5 E4 C#4 | D4:3 -",
     "D3m D3m Bb2 A2 D3m G2m A2 D3m", "0.10.103", "0..0....", "o..o..o."},
};

/// The pitches of a chord, spread over two octaves.
std::array<double, 6> NotesOf(std::string_view chord) {
    // Counts as 1 below when true, which cuts the "m" off the root's name.
    const bool minor = chord.ends_with('m');
    const double root = PitchOf(chord.substr(0, chord.size() - minor));
    // Semitones in equal temperament: 3 for a minor third, 4 for a major one, 7 for a fifth.
    const double third = std::exp2((minor ? 3 : 4) / 12.0), fifth = std::exp2(7 / 12.0);
    // The third is left out of the lower octave. A minor chord on 110 gives about 110, 165, 220,
    // 262, 330 and 440.
    return {root, root * fifth, root * 2, root * 2 * third, root * 2 * fifth, root * 4};
}

void Accompany(Track& track, const Piece& piece, std::string_view chord, double at, double halfBeat) {
    const std::array<double, 6> notes = NotesOf(chord);
    // Held for the whole bar, and placed before the loop because that moves `at` onwards.
    for (const size_t note : {2, 3, 4}) track.Note(kStrings, notes[note], at, halfBeat * piece.harp.size(), 0.06);
    for (size_t step = 0; step < piece.harp.size(); ++step, at += halfBeat) {
        // Doubling the pitch lifts the harp an octave above the written chord.
        if (piece.harp[step] != '.') track.Note(kHarp, notes[piece.harp[step] - '0'] * 2, at, halfBeat, 0.17);
        if (piece.bass[step] != '.') track.Note(kBass, notes[piece.bass[step] - '0'], at, halfBeat * 3, 0.26);
        if (piece.drums[step] == 'o') track.Tone({at, 0.2, 120, 50, 0.3});
        if (piece.drums[step] == 'x') track.Noise({at, 0.08, 4500, 4000, 0.06, 0.015});
    }
}

Track Perform(const Piece& piece) {
    std::istringstream words{std::string(piece.chords)};
    const std::vector<std::string> chords(std::istream_iterator<std::string>(words), {});
    // At 120 beats per minute and 6 signs a beat takes 0.5 seconds and a bar 1.5, so the 16 chords
    // of "meadow" last 24 seconds.
    const double beat = 60 / piece.beatsPerMinute, bar = beat / 2 * piece.harp.size();

    Track track(bar * chords.size(), Track::Kind::Loop);
    track.Melody(piece.voice, piece.tune, beat, 0.34);
    for (size_t index = 0; index < chords.size(); ++index)
        Accompany(track, piece, chords[index], bar * index, beat / 2);
    // After all the notes, so that the reverb covers the accompaniment too.
    track.Reverberate(0.13);
    return track;
}

}  // namespace

void ComposeMusic(const Folders& folders) {
    // Each call builds its own track and writes a file named after its piece, so names must
    // differ.
    ParallelForEach(kPieces, [&](const Piece& piece) {
        Perform(piece).Save(folders.output / "music" / (piece.name + ".mp3"), kMusicPeak);
    });
}

}  // namespace Builder

/*
 * Makes the game's short sounds from a table and saves each as an MP3. An effect mixes gliding
 * tones, bursts of noise and a little melody in one track, and any of the three may be absent.
 * `MakeSoundEffects` adds them in that order and scales nothing itself: the peak goes to `Save`
 * along with the path.
 */
#include "Content/Builder/Sounds/Synth.h"
#include "Content/Builder/Steps.h"

namespace Builder {
namespace {

using namespace Sounds;

struct Jingle {
    // Null means that the effect has no jingle.
    const Instrument* instrument = nullptr;
    std::string_view score = {};
    // In seconds, unlike the beats per minute of the music.
    double beat = 0;
};

/// The sum of its tones, its noises and its jingle.
struct Effect {
    std::string name;
    // Has to leave room for the jingle: the 13 beats of "levelup" at 0.1 take 1.3 of its 1.8
    // seconds, and the rest lets the last note fade.
    double seconds;
    double peak;
    // The defaults from here on let a row stop early; a row that skips tones but has noises writes
    // empty braces in their place.
    std::vector<Sweep> tones = {};
    std::vector<Sweep> noises = {};
    Jingle jingle = {};
};

// Two tones at once give some effects their character: "empower" keeps a pure fifth, 196 to 294,
// while it rises, and the tones of "wail" lie so close, 720 and 735, that they beat against each
// other.
const Effect kEffects[] = {
    {"button", 0.12, 0.28, {{0, 0.07, 880, 620}, {0, 0.03, 1900, 1500, 0.25}}},
    {"getitem", 0.7, 0.32, {{0, 0.08, 300, 700, 0.6}}, {}, {&kHarp, "- G5 D6:2", 0.06}},
    {"getmoney", 0.6, 0.26, {}, {{0, 0.04, 4800, 4400, 0.3}}, {&kBell, "B6 E7 B6 E7:2", 0.05}},
    {"levelup", 1.8, 0.45, {}, {{0.4, 1, 3000, 5000, 0.08, 0.3}}, {&kHorn, "G4 C5 E5 G5:2 E5 C6:7", 0.1}},
    {"missionevent", 1.4, 0.4, {}, {}, {&kBell, "D5 F#5 A5 D6:4", 0.11}},
    {"revive", 1.7, 0.38, {{0, 1.3, 220, 440, 0.5, 0.6}}, {}, {&kHarp, "A4 C#5 E5 A5 B5 C#6 E6 A6:4", 0.09}},
    {"studyskill", 1.2, 0.36, {}, {{0, 0.15, 1800, 3600, 0.5, 0.06}}, {&kBell, "-:2 E5 B5 G#5 E6:3", 0.08}},

    {"slash", 0.3, 0.3, {{0.09, 0.1, 210, 90, 0.5}}, {{0, 0.18, 900, 3400, 1, 0.07}}},
    {"smash", 0.5, 0.42, {{0.1, 0.3, 150, 45, 1.3}}, {{0, 0.16, 500, 2200, 0.7, 0.08}, {0.1, 0.25, 900, 200}}},
    {"whirl",
     0.7,
     0.34,
     {},
     {{0, 0.25, 600, 2000, 1, 0.12}, {0.16, 0.25, 700, 2500, 1, 0.12}, {0.32, 0.3, 800, 3000, 1, 0.12}}},
    {"quake", 0.9, 0.48, {{0, 0.6, 110, 36, 1.4}}, {{0, 0.8, 420, 70}, {0.12, 0.2, 1400, 600, 0.3}}},
    {"spark", 0.3, 0.24, {{0, 0.22, 1500, 480}, {0.02, 0.2, 2260, 720, 0.4}}, {{0, 0.1, 4000, 2500, 0.3}}},
    {"fire", 0.8, 0.38, {{0, 0.4, 170, 70, 0.5, 0.05}}, {{0, 0.7, 1300, 220, 1, 0.1}}},
    {"frost", 0.9, 0.3, {}, {{0, 0.6, 5000, 2600, 0.7, 0.03}}, {&kBell, "E7 B6 F#7 C#7 G#6", 0.045}},
    {"empower", 0.9, 0.3, {{0, 0.8, 196, 392, 1, 0.3}, {0, 0.8, 294, 588, 0.6, 0.4}}, {{0, 0.7, 800, 3600, 0.2, 0.4}}},
    {"heal", 1.2, 0.3, {}, {}, {&kBell, "F5 A5 C6 F6 A6:2", 0.075}},
    {"shot", 0.3, 0.27, {{0, 0.12, 340, 190}}, {{0.02, 0.2, 3800, 1500, 0.6, 0.03}}},
    {"volley",
     0.7,
     0.3,
     {{0.25, 0.08, 260, 110}, {0.35, 0.08, 300, 120}, {0.46, 0.08, 240, 100}},
     {{0, 0.45, 4200, 1300, 0.7, 0.2}}},
    {"maul", 0.25, 0.24, {{0, 0.15, 190, 70}}, {{0, 0.08, 1100, 500, 0.5}}},
    {"wail", 0.8, 0.22, {{0, 0.7, 720, 380, 1, 0.2}, {0, 0.7, 735, 372, 0.8, 0.25}}, {{0, 0.6, 1400, 700, 0.3, 0.2}}},
    {"roar", 1, 0.42, {{0, 0.8, 130, 72, 1, 0.1}, {0, 0.8, 161, 95, 0.8, 0.1}}, {{0, 0.95, 800, 240, 1, 0.15}}},
};

}  // namespace

void MakeSoundEffects(const Folders& folders) {
    for (const Effect& effect : kEffects) {
        Track track(effect.seconds, Track::Kind::Once);
        for (const Sweep& tone : effect.tones) track.Tone(tone);
        for (const Sweep& noise : effect.noises) track.Noise(noise);
        // Tests the instrument alone, so a row without a jingle gets neither melody nor reverb.
        if (const auto& [instrument, score, beat] = effect.jingle; instrument) {
            track.Melody(*instrument, score, beat, 0.6);
            // Runs when tones and noises are already in the track, so it works on the whole mix
            // and not just on the melody.
            track.Reverberate(0.1);
        }
        // The name becomes the file's name, so two rows with the same one would write to the same
        // path.
        track.Save(folders.output / "soundeffect" / (effect.name + ".mp3"), effect.peak);
    }
}

}  // namespace Builder

#pragma once

#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

namespace Builder::Sounds {

/// A voice made of harmonics. Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio;  ///< Of the note's frequency.
        double gain;
        double decay;  ///< Per second.
    };

    std::vector<Partial> partials;
    double attack = 0.004;
    double release = 0.3;  ///< How long it rings after the note's end.
    double vibrato = 0;    ///< As a share of the frequency.
};

extern const Instrument kHarp, kBell, kFlute, kStrings, kBass, kHorn;

/// A gesture that swells for `attack` seconds and then fades, while its pitch glides. Pitches are in Hz.
struct Sweep {
    double at = 0;
    double length = 0;
    double from = 0;
    double to = 0;
    double gain = 1;
    double attack = 0.004;
};

/// The frequency of a note such as "C4", "F#5" or "Bb3".
double PitchOf(std::string_view note);

/// Mono sound that voices are mixed into. In a loop, what rings past the end is heard at the beginning.
class Track {
public:
    enum class Kind { Once, Loop };

    Track(double seconds, Kind kind);

    void Note(const Instrument& instrument, double pitch, double at, double length, double gain);
    /// Plays words such as "E5 G5:2 -:0.5": a note or a rest, then its length in beats when that is not 1. Bar lines
    /// ("|") are for the reader.
    void Melody(const Instrument& instrument, std::string_view score, double beat, double gain, double at = 0);
    void Tone(const Sweep& sweep);
    /// Noise in a band around the sweep's pitch.
    void Noise(const Sweep& sweep);
    /// Adds the echoes of a room; `share` is their loudness.
    void Reverberate(double share);

    /// Writes an MP3 file whose loudest sample is `peak` of full scale.
    void Save(const std::filesystem::path& file, double peak) const;

private:
    void Add(size_t index, double value);

    std::vector<float> m_Samples;
    Kind m_Kind;
    std::minstd_rand m_Random;
};

}  // namespace Builder::Sounds

/*
 * Mixes notes, gliding tones, filtered noise and echoes into one buffer of samples and writes it
 * as a mono MP3 through LAME. The voices only add to the buffer, through Add, which decides what
 * becomes of samples past the end. Reverberate echoes what the buffer holds when it is called, so
 * voices mixed in later stay dry. Save scales a copy to the wanted peak, so gains matter only
 * relative to each other.
 */
#include "Content/Builder/Sounds/Synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <sstream>

#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Log.h"

namespace Builder::Sounds {
namespace {

constexpr int kRate = 32000;
constexpr int kKilobitsPerSecond = 64;
constexpr int kFastEncoding = 7;
/// What LAME may write beyond 1.25 bytes a sample.
constexpr size_t kEncoderSlack = 7200;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.2;

size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

/// Calls `play(index, pitch, loudness)` for each sample.
template <class Play>
void Follow(const Sweep& sweep, Play play) {
    const size_t count = Samples(sweep.length);
    for (size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / count;
        // Rises in a straight line over the attack, times the square of the share that is left:
        // halfway through, with the attack over, it is 0.5 * 0.5 = 0.25.
        const double loudness = std::min(1.0, share * sweep.length / sweep.attack) * (1 - share) * (1 - share);
        // The pitch moves by equal ratios in equal times: from 400 to 100 Hz, it is 200 halfway.
        // Both ends must be above 0.
        play(Samples(sweep.at) + i, sweep.from * std::pow(sweep.to / sweep.from, share), loudness * sweep.gain);
    }
}

}  // namespace

const Instrument kHarp{.partials = {{1, 1, 2.6}, {2, 0.42, 4.5}, {3, 0.18, 7}, {4, 0.08, 11}}, .release = 0.7};
const Instrument kBell{.partials = {{1, 1, 2.4}, {2, 0.25, 4}, {4.02, 0.2, 9}, {5.4, 0.06, 16}}, .release = 0.9};
const Instrument kFlute{{{1, 1, 0.25}, {2, 0.2, 0.5}, {3, 0.09, 0.9}}, 0.05, 0.12, 0.004};
const Instrument kStrings{{{1, 0.6, 0.1}, {1.004, 0.5, 0.1}, {2, 0.25, 0.2}, {2.995, 0.12, 0.3}}, 0.5, 0.7, 0};
const Instrument kBass{.partials = {{1, 1, 1.6}, {2, 0.5, 2.6}, {3, 0.2, 5}}, .attack = 0.01, .release = 0.15};
const Instrument kHorn{{{1, 1, 0.4}, {2, 0.6, 0.6}, {3, 0.36, 0.9}, {4, 0.18, 1.3}, {5, 0.08, 2}}, 0.04, 0.15, 0.002};

double PitchOf(std::string_view note) {
    constexpr std::string_view kScale = "C D EF G A B";
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // A letter's place in `kScale` is its distance from C in semitones. "A4" gives 9 and so 440
    // Hz; "Bb3" gives 11 - 1 - 12 = -2, about 233 Hz. The octave is a single digit.
    const int fromMiddleC = static_cast<int>(kScale.find(note[0])) + accidental + 12 * (note.back() - '4');
    return 440 * std::exp2((fromMiddleC - 9) / 12.0);
}

Track::Track(double seconds, Kind kind) : m_Samples(Samples(seconds)), m_Kind(kind) {}

void Track::Note(const Instrument& instrument, double pitch, double at, double length, double gain) {
    const size_t count = Samples(length + instrument.release);
    for (const auto& [ratio, share, decay] : instrument.partials) {
        // A turning, shrinking complex number is a fading sine; its speed is set anew for each block, for the vibrato.
        constexpr size_t kBlock = 128;
        std::complex<double> wave = share * gain, step;
        for (size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / kRate;
            if (i % kBlock == 0) {
                const double bend =
                    1 + instrument.vibrato * std::min(1.0, time * 3) * std::sin(kTurn * kVibratoRate * time);
                step = std::polar(std::exp(-decay / kRate), kTurn * pitch * ratio * bend / kRate);
            }
            // Held at 1 until the note's end, then down to 0 over the release: with a release of
            // 0.7, it is 0.5 after 0.35 s, and 0.25 once squared.
            const double fade = std::min(1.0, 1 - (time - length) / instrument.release);
            Add(Samples(at) + i, wave.imag() * std::min(1.0, time / instrument.attack) * fade * fade);
            wave *= step;
        }
    }
}

void Track::Melody(const Instrument& instrument, std::string_view score, double beat, double gain, double at) {
    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const size_t colon = word.find(':');
        const double length = beat * (colon == word.npos ? 1 : std::stod(word.substr(colon + 1)));
        // A note is held for 92% of its time, but `at` moves on by all of it, so the gap does not
        // shift the beat.
        if (word[0] != '-') Note(instrument, PitchOf(word.substr(0, colon)), at, length * 0.92, gain);
        at += length;
    }
}

void Track::Tone(const Sweep& sweep) {
    double phase = 0;
    Follow(sweep, [&](size_t index, double pitch, double loudness) {
        // The phase is summed sample by sample because the pitch changes; the sine of pitch times
        // time would sweep through other frequencies.
        phase += kTurn * pitch / kRate;
        Add(index, std::sin(phase) * loudness);
    });
}

void Track::Noise(const Sweep& sweep) {
    constexpr double kDamping = 0.6;
    double low = 0, band = 0;
    Follow(sweep, [&](size_t index, double pitch, double loudness) {
        const double white = 2.0 * m_Random() / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(kTurn / 2 * pitch / kRate);
        low += tuning * band;
        band += tuning * (white - low - kDamping * band);
        // The band widens as its pitch rises and lets more noise through; dividing by the root
        // evens out the loudness.
        Add(index, band / std::sqrt(tuning) * loudness);
    });
}

void Track::Reverberate(double share) {
    constexpr double kFeedback = 0.68, kDullness = 0.45, kLongestTail = 2;
    // A copy, because Add changes `m_Samples`: without it, each delay line would also echo the
    // lines before it.
    const std::vector<float> dry = m_Samples;
    for (const double delay : {0.0797, 0.1013, 0.1277, 0.1553}) {
        std::vector<double> line(Samples(delay));
        double dulled = 0;
        for (size_t i = 0; i < dry.size() + Samples(kLongestTail); ++i) {
            double& echo = line[i % line.size()];
            dulled += (echo - dulled) * (1 - kDullness);
            Add(i, dulled * share);
            // The slot has just given the sound of one delay ago and now takes what returns one
            // delay later. Feedback below 1 lets it die away: 0.68 to the power of 12 is about
            // 0.01.
            echo = dulled * kFeedback + (i < dry.size() ? dry[i] : 0);
        }
    }
}

void Track::Save(const std::filesystem::path& file, double peak) const {
    // The projection compares sizes but the sample comes back with its sign, hence the outer abs.
    // The track must be neither empty nor silent, since this is a divisor.
    const float loudest = std::abs(std::ranges::max(m_Samples, {}, [](float sample) { return std::abs(sample); }));
    std::vector<float> samples = m_Samples;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Fades the last fifth: of 1000 samples, number 800 has 1 and number 900 has 0.5. A loop
        // keeps its level, because its end runs into its beginning.
        const double fadeOut = m_Kind == Kind::Once ? std::min(1.0, 5.0 * (samples.size() - i) / samples.size()) : 1;
        samples[i] *= peak / loudest * fadeOut;
    }

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kFastEncoding);
    if (lame_init_params(lame.get()) < 0) return Engine::LogError("{}: cannot set up the encoder", file.string());

    // One slack is for the encoding call and one for the flush: 32000 samples get 40000 + 14400
    // bytes.
    std::string bytes(samples.size() * 5 / 4 + 2 * kEncoderSlack, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), samples.size(), out, bytes.size());
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out + body, bytes.size() - body);
    if (tail < 0) return Engine::LogError("{}: the encoder failed with {}", file.string(), tail);
    // The first frame tells a decoder how much padding to drop, so that a loop has no gap.
    lame_get_lametag_frame(lame.get(), out, bytes.size());
    bytes.resize(body + tail);
    WriteFile(file, bytes);
}

void Track::Add(size_t index, double value) {
    if (index < m_Samples.size()) {
        m_Samples[index] += value;
    } else if (m_Kind == Kind::Loop) {
        // In a loop of 96000 samples, index 100000 lands on 4000. A track of the other kind drops
        // it.
        m_Samples[index % m_Samples.size()] += value;
    }
}

}  // namespace Builder::Sounds

/*
 * Plays good and bad sounds with and without an audio device and checks that both cases look alike
 * to the caller. The listener records what played, the log capture what failed.
 */
#include <gmock/gmock.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Base/Files.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string SilentMp3() {
    constexpr size_t kFrameBytes = 417;  // at 128 kbit/s and 44.1 kHz
    std::string frame = "\xFF\xFB\x90\xC4";
    // Pads the header with zero bytes to the full frame, 144 * 128000 / 44100 rounded down.
    frame.resize(kFrameBytes);
    std::string file;
    for (int count = 0; count < 20; ++count) file += frame;
    return file;
}

class Sound : public testing::Test {
protected:
    Sound() {
        Files::SetContentDir(m_Dir.Path());
        m_Dir.Write("tune.mp3", SilentMp3());
        m_Dir.Write("click.mp3", SilentMp3());
        m_Dir.Write("noise.mp3", "not a sound");
        Audio::SetListener([this](std::string_view path) { m_Played.emplace_back(path); });
    }
    ~Sound() override {
        // The listener holds this fixture, so it has to go before the fixture does.
        Audio::SetListener({});
        Audio::End();
    }

    void ExpectToPlayAndToReportOnce(const char* badFile) {
        Audio::PlayMusic("tune.mp3");
        Audio::PlayEffect("click.mp3");
        Audio::PlayEffect(badFile);
        // The bad file is asked for three times in all, twice as an effect and once as music, yet
        // only one error may be logged.
        Audio::PlayEffect(badFile);
        EXPECT_EQ(Audio::CurrentMusic(), "tune.mp3");
        Audio::PlayMusic(badFile);
        EXPECT_EQ(Audio::CurrentMusic(), "");
        EXPECT_THAT(m_Played, ElementsAre("tune.mp3", "click.mp3"));
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr(badFile)));
    }

    TempDir m_Dir;
    LogCapture m_Log;
    std::vector<std::string> m_Played;
};

TEST_F(Sound, PlaysOnADevice) {
    // SDL reads the driver's name when audio starts, so it is set before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    ASSERT_TRUE(Audio::OpenDevice());
    ExpectToPlayAndToReportOnce("noise.mp3");
}

TEST_F(Sound, GoesOnSilentlyWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", /*replace=*/1);
    ASSERT_FALSE(Audio::OpenDevice());
    ExpectToPlayAndToReportOnce("absent.mp3");
}

}  // namespace
}  // namespace Engine

/*
 * Plays one piece of music and overlapping effects through SDL_mixer. A play call checks the file,
 * starts it if a device is open, and then tells the listener; without a device the first and last
 * steps still happen. Effects are decoded once and cached until `End`, while music is loaded anew
 * at each start. The state is in `g_Mixer`, which `End` resets; the listener is kept apart and
 * outlives that.
 */
#include "Engine/Audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace Engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
// SDL_mixer reads -1 in three ways: the first free channel when playing an effect, every channel
// when halting or setting volume, and endless repetition for music.
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

struct FreeSound {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

struct Mixer {
    bool hasDevice = false;
    bool musicPaused = false;
    std::string musicPath;
    std::unique_ptr<Mix_Music, FreeSound> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>, std::less<>> effects;
    /// Reported once, and not tried again.
    std::set<std::string, std::less<>> badFiles;
};

Mixer g_Mixer;
std::function<void(std::string_view)> g_Listener;

void Reject(std::string_view path, std::string_view reason) {
    LogError("{}: {}", path, reason);
    g_Mixer.badFiles.emplace(path);
}

bool IsPlayable(std::string_view path) {
    if (g_Mixer.badFiles.contains(path)) return false;
    if (g_Mixer.effects.contains(path) || Files::Exists(path)) return true;
    Reject(path, "no such sound");
    return false;
}

bool StartMusic(std::string_view path, bool loop) {
    // The mixer reads from this object while it plays, so it is kept in `g_Mixer` and not freed on
    // return.
    g_Mixer.music.reset(Mix_LoadMUS(Files::FullPath(path).c_str()));
    if (g_Mixer.music && Mix_PlayMusic(g_Mixer.music.get(), loop ? kForever : 0) == 0) return true;
    Reject(path, Mix_GetError());
    return false;
}

Mix_Chunk* DecodeEffect(std::string_view path) {
    // Left to open the file itself, the mixer forgets to close it when the contents are bad.
    SDL_RWops* file = SDL_RWFromFile(Files::FullPath(path).c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

bool StartEffect(std::string_view path) {
    // This adds an empty entry, which stays if decoding fails. IsPlayable asks `badFiles` before
    // `effects`, so the entry is not then taken for a sound that can be played.
    auto& effect = g_Mixer.effects[std::string(path)];
    if (!effect) effect.reset(DecodeEffect(path));
    if (!effect) {
        Reject(path, Mix_GetError());
        return false;
    }
    // With every voice busy the effect is dropped, which nobody hears in such a din.
    Mix_PlayChannel(kAnyVoice, effect.get(), 0);
    return true;
}

/// Without a sound card, the ALSA library would print a page of errors before the mixer's one line that says so.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

int MixerVolume(float volume) {
    // The fraction is cut off: with a maximum of 128, 0.5 gives 64 and 0.999 gives 127.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

bool OpenDevice() {
    if (g_Mixer.hasDevice) return true;
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        LogWarning("Playing without sound: {}", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kVoices);
    g_Mixer.hasDevice = true;
    return true;
}

void End() {
    // Read before the reset, which clears it. The reset also frees the music and the effects, and
    // that has to happen while the mixer is still open, so it comes before Mix_CloseAudio.
    const bool hadDevice = g_Mixer.hasDevice;
    g_Mixer = {};
    if (!hadDevice) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL as a whole is shut down only when no other subsystem, such as video, is still running.
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
}

void PlayMusic(std::string_view path, bool loop) {
    std::string piece(path);  // `path` may view the name that stopping clears
    StopMusic();
    if (!IsPlayable(piece) || (g_Mixer.hasDevice && !StartMusic(piece, loop))) return;
    g_Mixer.musicPath = std::move(piece);
    // Called last, so a listener that asks CurrentMusic already gets the new piece.
    if (g_Listener) g_Listener(g_Mixer.musicPath);
}

void StopMusic() {
    g_Mixer.music.reset();
    g_Mixer.musicPath.clear();
    // Lifts a pause too, or the next piece would start with `musicPaused` still set.
    ResumeMusic();
}

void PauseMusic() {
    g_Mixer.musicPaused = true;
    if (g_Mixer.hasDevice) Mix_PauseMusic();
}

void ResumeMusic() {
    g_Mixer.musicPaused = false;
    if (g_Mixer.hasDevice) Mix_ResumeMusic();
}

const std::string& CurrentMusic() {
    return g_Mixer.musicPath;
}

bool IsMusicPaused() {
    return g_Mixer.musicPaused;
}

void PlayEffect(std::string_view path) {
    if (!IsPlayable(path) || (g_Mixer.hasDevice && !StartEffect(path))) return;
    if (g_Listener) g_Listener(path);
}

void StopAllEffects() {
    if (g_Mixer.hasDevice) Mix_HaltChannel(kAllVoices);
}

void SetMusicVolume(float volume) {
    if (g_Mixer.hasDevice) Mix_VolumeMusic(MixerVolume(volume));
}

void SetEffectsVolume(float volume) {
    if (g_Mixer.hasDevice) Mix_Volume(kAllVoices, MixerVolume(volume));
}

void SetListener(std::function<void(std::string_view)> listener) {
    g_Listener = std::move(listener);
}

}  // namespace Engine::Audio

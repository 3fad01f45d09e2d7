#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Background music and sound effects, from MP3 files of the content. Until a device is opened, and after `End`,
/// everything works but nothing is heard. For the game thread only.
namespace Engine::Audio {

/// False when there is no sound device.
bool OpenDevice();
/// Stops everything, frees the sounds and closes the device.
void End();

/// Replaces the music, from its start even if it is the same piece.
void PlayMusic(std::string_view path, bool loop = true);
void StopMusic();
void PauseMusic();
void ResumeMusic();
/// The piece last started; empty after `StopMusic`.
const std::string& CurrentMusic();
bool IsMusicPaused();

void PlayEffect(std::string_view path);
void StopAllEffects();

/// From 0 to 1; a value outside counts as the nearer end.
void SetMusicVolume(float volume);
void SetEffectsVolume(float volume);

/// Hears the path of every piece and effect that starts, with or without a device.
void SetListener(std::function<void(std::string_view path)> listener);

}  // namespace Engine::Audio

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Makes `dir`, for its owner only, and takes it as the working directory and the home of the key-value store.
/// If it cannot be made, that is logged and the game goes on without saving anything. It removes the temporary files
/// that writes cut off by a crash or a kill left there, and from then on a file-size limit fails a write as a full disk
/// does, where it would end the game.
void OpenStateDir(const std::filesystem::path& dir);
/// Absolute; empty before `OpenStateDir`.
const std::filesystem::path& StateDir();
/// False before `OpenStateDir`, and after one that failed: then nothing is written anywhere.
bool StateDirIsOpen();

/// Replaces the file in one step, so that a crash leaves the old contents or the new. Only its owner can read it.
/// Logs the reason of a failure. A link at its name is replaced, and what it led to is left alone.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);
/// `WritePrivateFile` in the state folder. False, and no log line, while the folder is not open.
bool WriteStateFile(std::string_view name, std::string_view bytes);

/// The whole file; nothing, and no log line, when it is missing. Only a regular file is read, and no link is followed:
/// anything else, such as a pipe, which would hang the game, is taken as missing with a warning.
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file);
/// `ReadPrivateFile` in the state folder. Nothing, and no log line, while the folder is not open.
std::optional<std::string> ReadStateFile(std::string_view name);

/// Stands for this installation: 20 random digits, made once and stored. It says nothing about the machine.
std::string DeviceId();

}  // namespace Engine

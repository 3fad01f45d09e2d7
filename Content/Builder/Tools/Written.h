#pragma once

#include <filesystem>
#include <string_view>

namespace Builder {

// What a step wrote into the output folder is listed in `<output>/.work/<step>.files`, one path within the output a
// line, so that the step run again first removes all of it and the folder then holds what a fresh one would. Nothing
// else is ever removed: not a file the list does not name, nor one that another step's list names.

/// Removes the files of the step's last list, and the folders that this leaves empty.
void RemoveWhatTheStepWrote(const std::filesystem::path& output, std::string_view step);

/// Lists what WriteFile has written under `output`, outside `.work`, since the last call, as the step's list.
void ListWhatTheStepWrote(const std::filesystem::path& output, std::string_view step);

}  // namespace Builder

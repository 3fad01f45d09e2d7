#pragma once

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

/// What the loaders in this folder share. A parser gives up by throwing `Malformed`, which `LoadFile` turns into
/// one log line and an empty result; it never leaves the folder.
namespace Engine::Parsing {

struct Malformed {
    std::string reason;
};

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> reason, Args&&... args) {
    if (!condition) throw Malformed{fmt::vformat(reason, fmt::make_format_args(args...))};
}

template <class Parser>
auto LoadFile(std::string_view path, Parser parse) -> std::optional<decltype(parse(std::string_view()))> {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    try {
        return parse(*bytes);
    } catch (const Malformed& failure) {
        LogError("{}: {}", path, failure.reason);
        return std::nullopt;
    }
}

/// Where `reference`, written in the file at `path`, points.
inline std::string PathBeside(std::string_view path, std::string_view reference) {
    return (std::filesystem::path(path).parent_path() / reference).lexically_normal().string();
}

/// The finite numbers in `text`, between any of the `separators`.
template <class Number>
std::vector<Number> ParseNumbers(std::string_view text, std::string_view separators) {
    std::vector<Number> numbers;
    for (size_t at = 0; (at = text.find_first_not_of(separators, at)) != std::string_view::npos;) {
        const std::string_view word = text.substr(at, text.find_first_of(separators, at) - at);
        Number& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        const bool valid = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
        Require(valid, "\"{:.20}\" is not a valid number", word);
        at += word.size();
    }
    return numbers;
}

}  // namespace Engine::Parsing

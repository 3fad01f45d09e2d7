#include "Vek/Format.h"

#include <fmt/printf.h>

#include <charconv>
#include <optional>

#include "Engine/Base/Log.h"

namespace UtilityHelper {
namespace {

/// What may stand between a placeholder's "%" and its conversion letter.
constexpr std::string_view kModifiers = "0123456789$-+ #.*hlLjzt";

/// A width or a precision is allocated before the result is cut, so it has to be bounded.
bool HasHugeNumber(std::string_view spec) {
    size_t number = 0;
    for (const char c : spec) {
        number = c >= '0' && c <= '9' ? number * 10 + static_cast<size_t>(c - '0') : 0;
        if (number > kMaxFormatLength) return true;
    }
    return false;
}

/// Takes a leading "2$" off `spec` and gives the index of the argument that it names.
std::optional<size_t> TakePosition(std::string_view& spec) {
    const size_t dollar = spec.find('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    size_t position = 0;
    std::from_chars(spec.data(), spec.data() + dollar, position);
    spec.remove_prefix(dollar + 1);
    return position - 1;
}

std::optional<std::string> FormatOne(std::string_view spec, const FormatArg& arg) {
    if (spec.empty() || HasHugeNumber(spec)) return std::nullopt;
    const bool isString = std::holds_alternative<std::string_view>(arg.value);
    if (isString != (spec.back() == 's')) return std::nullopt;
    try {
        const std::string placeholder = "%" + std::string(spec);
        return std::visit([&](auto value) { return fmt::sprintf(placeholder, value); }, arg.value);
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

void CutBetweenCharacters(std::string& text) {
    if (text.size() <= kMaxFormatLength) return;
    size_t length = kMaxFormatLength;
    while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
    text.resize(length);
}

}  // namespace

std::string vformat(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    size_t nextArg = 0;
    std::string_view rest = pattern;
    for (size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const size_t letter = rest.find_first_not_of(kModifiers);
        // No conversion letter is beyond ASCII, and a character that follows a lone "%" stays whole.
        const bool hasLetter = letter != std::string_view::npos && static_cast<unsigned char>(rest[letter]) < 0x80;
        std::string_view spec = rest.substr(0, hasLetter ? letter + 1 : letter);
        rest.remove_prefix(spec.size());
        if (spec == "%") {
            result += '%';
            continue;
        }
        const std::optional<size_t> position = TakePosition(spec);
        const size_t index = position ? *position : nextArg++;
        if (const auto text = index < args.size() ? FormatOne(spec, args.begin()[index]) : std::nullopt) {
            result += *text;
        } else {
            Engine::LogError("format \"{}\": no suitable argument for %{}", pattern, spec);
        }
    }
    result += rest;
    CutBetweenCharacters(result);
    return result;
}

}  // namespace UtilityHelper

#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Engine/Text/StringArg.h"

namespace UtilityHelper {

/// One argument of `format`: a number, an enumerator, or a borrowed string (null is empty).
struct FormatArg {
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(int number) : value(number) {}
    FormatArg(unsigned number) : value(number) {}
    FormatArg(long number) : value(static_cast<long long>(number)) {}
    FormatArg(unsigned long number) : value(static_cast<unsigned long long>(number)) {}
    FormatArg(long long number) : value(number) {}
    FormatArg(unsigned long long number) : value(number) {}
    FormatArg(double number) : value(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum> FormatArg(Enum number)
        : FormatArg(static_cast<std::underlying_type_t<Enum>>(number)) {}

    std::variant<std::string_view, int, unsigned, long long, unsigned long long, double> value;
};

inline constexpr size_t kMaxFormatLength = 2047;

std::string vformat(std::string_view pattern, std::initializer_list<FormatArg> args);

/// printf for formats that come from data; the result is cut at `kMaxFormatLength` bytes. A placeholder that does not
/// suit its argument, or has none, is logged and writes nothing. Spare arguments are ignored.
template <class... Args>
std::string format(Engine::StringArg pattern, const Args&... args) {
    return vformat(pattern, {FormatArg(args)...});
}

}  // namespace UtilityHelper

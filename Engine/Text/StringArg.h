#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A borrowed string parameter that takes every kind of string. A null pointer is the empty string.
class StringArg : public std::string_view {
public:
    StringArg(const char* text) : std::string_view(text ? text : "") {}
    StringArg(const std::string& text) : std::string_view(text) {}
    StringArg(std::string_view text) : std::string_view(text) {}
};

}  // namespace Engine

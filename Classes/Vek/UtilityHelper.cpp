#include "Vek/UtilityHelper.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Engine/Base/Clock.h"

namespace UtilityHelper {

void SplitString(Engine::StringArg text, std::string_view delimiter, std::vector<std::string>& out) {
    for (size_t end; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    out.emplace_back(text);
}

void SplitInt(Engine::StringArg text, std::string_view delimiter, std::vector<int>& out) {
    std::vector<std::string> pieces;
    SplitString(text, delimiter, pieces);
    for (const std::string& piece : pieces) {
        out.push_back(static_cast<int>(std::clamp<long>(std::strtol(piece.c_str(), nullptr, 10), INT_MIN, INT_MAX)));
    }
}

uint32_t getCurMillSecond() {
    return static_cast<uint32_t>(Engine::Clock::Wall().time_since_epoch() / std::chrono::milliseconds(1));
}

int64_t getCurClientSecond() {
    return Engine::Clock::UnixSeconds();
}

}  // namespace UtilityHelper

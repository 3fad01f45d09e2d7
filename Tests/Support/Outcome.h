#pragma once

#include <string>

/// Whether something a player tried was possible, and if not, why.
struct [[nodiscard]] Outcome {
    /// Empty on success.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

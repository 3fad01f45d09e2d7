#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// A widget's callback. It may be replaced while it runs, and a copy of it is empty, so clones have no handlers.
template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    Handler() = default;
    Handler(const Handler&) {}
    Handler& operator=(const Handler&) = delete;

    void Set(Function function) { m_Function = function ? std::make_shared<Function>(std::move(function)) : nullptr; }

    void operator()(Args... args) const {
        if (const auto running = m_Function) (*running)(args...);
    }

private:
    std::shared_ptr<Function> m_Function;
};

}  // namespace Engine

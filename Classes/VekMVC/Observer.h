#pragma once

#include <memory>
#include <type_traits>

#include "VekMVC/Notification.h"

namespace VekMVC {

class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void notifyObserver(const Notification& notification) = 0;
    virtual bool compareNotifyContext(const void* context) const = 0;
};

/// Calls a method of `T`, which takes the notification or, when it has no use for it, nothing.
template <class M, class T>
class Observer : public IObserver {
public:
    Observer(M method, T* context) : m_Method(method), m_Context(context) {}

    void notifyObserver([[maybe_unused]] const Notification& notification) override {
        if (!m_Method || !m_Context) return;
        if constexpr (std::is_invocable_v<M, T*>) {
            (m_Context->*m_Method)();
        } else {
            (m_Context->*m_Method)(notification);
        }
    }

    bool compareNotifyContext(const void* context) const override { return context == m_Context; }

private:
    M m_Method;
    T* m_Context;
};

template <class M, class T>
std::unique_ptr<IObserver> MakeObserver(M method, T* context) {
    return std::make_unique<Observer<M, T>>(method, context);
}

}  // namespace VekMVC

#pragma once

#include <memory>
#include <type_traits>

#include "Vek/IntPtr.h"

namespace Vek {

/// An action that a proxy hands to a dialog, a menu or a keypad, to be run when the player presses its button.
class FCallBack {
public:
    virtual ~FCallBack() = default;

    /// True when the action is complete, so that its dialog may close.
    virtual bool DoEvent() { return true; }
    virtual void SetUserData(void* /*data*/) {}
};

/// Shared because an action may reset the popup that holds it: copy the pointer before running it.
using CallBackPtr = std::shared_ptr<FCallBack>;

template <class T>
class CallBackEvent : public FCallBack {
public:
    using Action = bool (T::*)(void* userData);

    CallBackEvent(T* target, Action action, void* userData)
        : m_Target(target), m_Action(action), m_UserData(userData) {}

    bool DoEvent() override { return (m_Target->*m_Action)(m_UserData); }
    void SetUserData(void* data) override { m_UserData = data; }

private:
    T* m_Target;
    Action m_Action;
    void* m_UserData;
};

template <class T>
CallBackPtr MakeCallBack(std::type_identity_t<T>* target, bool (T::*action)(void*), void* userData = nullptr) {
    return std::make_shared<CallBackEvent<T>>(target, action, userData);
}

}  // namespace Vek

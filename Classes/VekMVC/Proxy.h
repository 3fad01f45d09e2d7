#pragma once

#include <string>

#include "Vek/Singleton.h"
#include "VekMVC/Notification.h"
#include "VekMVC/Notifier.h"
#include "VekMVC/Notify.h"
#include "VekMVC/Subscriptions.h"

namespace VekMVC {

/// The keeper of one area of the game's data and logic. It registers itself with `MainFacade` under its name, which
/// also fixes its turn in `Update`, `onChangeMap` and `onLogout`.
class Proxy : public Notifier {
public:
    static constexpr const char* NAME = "IProxy";

    explicit Proxy(std::string name = NAME, const void* data = nullptr);
    ~Proxy() override;

    const std::string& getProxyName() const { return m_ProxyName; }
    const void* getData() const { return m_ProxyData; }
    void setData(const void* data) { m_ProxyData = data; }

    virtual void onRegister() {}
    virtual void onRemove() {}
    virtual void onChangeMap() {}
    virtual void onLogout() {}
    /// `dt` is in seconds.
    virtual void Update(float /*dt*/) {}

protected:
    /// `Observe(MailPanel::UI_READ, &MailProxy::UI_Read)`. The method takes the notification, or nothing.
    template <class Signature, class T>
    void Observe(int id, Signature T::*method) {
        m_Subscriptions.Observe(id, method, static_cast<T*>(this));
    }

private:
    std::string m_ProxyName;
    const void* m_ProxyData;
    Subscriptions m_Subscriptions;
};

}  // namespace VekMVC

#pragma once

#include <string>

#include "Net/Dispatch.h"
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

    /// Queues a request. False when there is no connection, or its type was never registered, or it is too long.
    static bool SendCmd(const google::protobuf::Message& request);

protected:
    /// `RegisterRequest<pb::RequestReadMail>(pb::MSG_MAIL, pb::OP_READ_MAIL)` gives `SendCmd` the id of that type.
    template <class Request>
    static void RegisterRequest(int type, int op) {
        regProtoMsg(NET::MakeCommandId(type, op), Request::default_instance());
    }

    /// `BindHandler(pb::MSG_MAIL, pb::OP_READ_MAIL, &MailProxy::handleResponseReadMail)`. The method gets the parsed
    /// message; a body that does not parse is logged and dropped.
    template <class T, class Message>
    void BindHandler(int type, int op, void (T::*method)(const Message&)) {
        bindParsingHandler(NET::MakeCommandId(type, op), Message::default_instance(),
                           [self = static_cast<T*>(this), method](const google::protobuf::Message& message) {
                               (self->*method)(static_cast<const Message&>(message));
                           });
    }

    /// A method without a parameter runs whatever the body holds.
    template <class T>
    void BindHandler(int type, int op, void (T::*method)()) {
        bindPlainHandler(NET::MakeCommandId(type, op), [self = static_cast<T*>(this), method] { (self->*method)(); });
    }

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

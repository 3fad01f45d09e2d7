#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VekMVC/Notification.h"
#include "VekMVC/Notifier.h"

namespace VekMVC {

/// Hears a fixed list of notifications on behalf of a view component.
class Mediator : public Notifier {
public:
    static constexpr const char* NAME = "Mediator";

    explicit Mediator(std::string name = NAME, const void* viewComponent = nullptr)
        : m_Name(std::move(name)), m_ViewComponent(viewComponent) {}

    const std::string& getMediatorName() const { return m_Name; }
    const void* getViewComponent() const { return m_ViewComponent; }
    void setViewComponent(const void* viewComponent) { m_ViewComponent = viewComponent; }
    const std::vector<int>& listNotificationInterests() const { return m_Interests; }

    virtual void handleNotification(const Notification& /*notification*/) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    /// Must not change while the mediator is registered.
    std::vector<int> m_Interests;

private:
    std::string m_Name;
    const void* m_ViewComponent;
};

}  // namespace VekMVC

#include "VekMVC/View.h"

#include <algorithm>

#include "VekMVC/Mediator.h"

namespace VekMVC {

Multiton<View> View::s_Views;

void View::registerObserver(int id, std::unique_ptr<IObserver> observer) {
    if (observer) m_Observers[id].push_back(std::move(observer));
}

void View::removeObserver(int id, const void* context) {
    auto& observers = m_Observers[id];
    const auto found = std::find_if(observers.begin(), observers.end(),
                                    [&](const auto& observer) { return observer->compareNotifyContext(context); });
    if (found != observers.end()) observers.erase(found);
}

void View::notifyObservers(const Notification& notification) {
    const auto found = m_Observers.find(notification.getName());
    if (found == m_Observers.end()) return;

    const auto& registered = found->second;
    const auto snapshot = registered;
    for (const auto& observer : snapshot) {
        const bool stillRegistered = std::find(registered.begin(), registered.end(), observer) != registered.end();
        if (stillRegistered) observer->notifyObserver(notification);
    }
}

void View::registerMediator(Mediator* mediator) {
    if (!m_Mediators.emplace(mediator->getMediatorName(), mediator).second) return;
    mediator->initializeNotifier(m_Key);
    for (const int id : mediator->listNotificationInterests()) {
        registerObserver(id, MakeObserver(&Mediator::handleNotification, mediator));
    }
    mediator->onRegister();
}

Mediator* View::retrieveMediator(const std::string& name) const {
    const auto found = m_Mediators.find(name);
    return found != m_Mediators.end() ? found->second : nullptr;
}

Mediator* View::removeMediator(const std::string& name) {
    Mediator* mediator = retrieveMediator(name);
    if (!mediator) return nullptr;
    m_Mediators.erase(name);
    for (const int id : mediator->listNotificationInterests()) removeObserver(id, mediator);
    mediator->onRemove();
    return mediator;
}

}  // namespace VekMVC

#include "VekMVC/Facade.h"

#include "VekMVC/Controller.h"
#include "VekMVC/Model.h"
#include "VekMVC/View.h"

namespace VekMVC {

std::map<std::string, Facade*> Facade::s_Facades;

void Facade::removeCore(const std::string& key) {
    if (!hasCore(key)) return;
    Model::removeModel(key);
    Controller::removeController(key);
    View::removeView(key);
    s_Facades.erase(key);
}

void Facade::broadcastNotification(const Notification& notification) {
    for (const auto& [key, facade] : s_Facades) facade->notifyObservers(notification);
}

Facade::Facade(const std::string& key) {
    initializeNotifier(key);
    s_Facades.emplace(key, this);
}

Facade::~Facade() {
    std::erase_if(s_Facades, [this](const auto& entry) { return entry.second == this; });
}

void Facade::initializeFacade() {
    if (m_Controller) return;
    m_Controller = Controller::getInstance(getMultitonKey());
    m_Model = Model::getInstance(getMultitonKey());
    m_View = View::getInstance(getMultitonKey());
}

void Facade::sendNotification(int id, const void* body, const std::string& type) {
    notifyObservers(Notification(id, body, type));
}

void Facade::notifyObservers(const Notification& notification) {
    if (m_View) m_View->notifyObservers(notification);
}

void Facade::registerObserver(int id, std::unique_ptr<IObserver> observer) {
    if (m_View) m_View->registerObserver(id, std::move(observer));
}

void Facade::removeObserver(int id, const void* context) {
    if (m_View) m_View->removeObserver(id, context);
}

void Facade::registerCommand(int id, std::shared_ptr<Command> command) {
    if (m_Controller) m_Controller->registerCommand(id, std::move(command));
}

std::shared_ptr<Command> Facade::removeCommand(int id) {
    return m_Controller ? m_Controller->removeCommand(id) : nullptr;
}

Command* Facade::retrieveCommand(int id) const {
    return m_Controller ? m_Controller->retrieveCommand(id) : nullptr;
}

void Facade::registerProxy(Proxy* proxy) {
    if (m_Model) m_Model->registerProxy(proxy);
}

Proxy* Facade::removeProxy(const std::string& name) {
    return m_Model ? m_Model->removeProxy(name) : nullptr;
}

Proxy* Facade::retrieveProxy(const std::string& name) const {
    return m_Model ? m_Model->retrieveProxy(name) : nullptr;
}

void Facade::registerMediator(Mediator* mediator) {
    if (m_View) m_View->registerMediator(mediator);
}

Mediator* Facade::removeMediator(const std::string& name) {
    return m_View ? m_View->removeMediator(name) : nullptr;
}

Mediator* Facade::retrieveMediator(const std::string& name) const {
    return m_View ? m_View->retrieveMediator(name) : nullptr;
}

void Facade::Update(float dt) {
    if (m_Model) m_Model->Update(dt);
}

void Facade::onChangeMap() {
    if (m_Model) m_Model->ChangeMap();
}

void Facade::onLogout() {
    if (m_Model) m_Model->onLogout();
}

}  // namespace VekMVC

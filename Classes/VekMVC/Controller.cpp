#include "VekMVC/Controller.h"

#include "VekMVC/View.h"

namespace VekMVC {

Multiton<Controller> Controller::s_Controllers;

Controller::Controller(const std::string& key) : m_Key(key), m_View(View::getInstance(key)) {}

Controller::~Controller() {
    for (const auto& [id, command] : m_Commands) m_View->removeObserver(id, this);
}

void Controller::registerCommand(int id, std::shared_ptr<Command> command) {
    if (!hasCommand(id)) m_View->registerObserver(id, MakeObserver(&Controller::executeCommand, this));
    command->initializeNotifier(m_Key);
    m_Commands[id] = std::move(command);
}

std::shared_ptr<Command> Controller::removeCommand(int id) {
    auto entry = m_Commands.extract(id);
    if (!entry) return nullptr;
    m_View->removeObserver(id, this);
    return std::move(entry.mapped());
}

Command* Controller::retrieveCommand(int id) const {
    const auto found = m_Commands.find(id);
    return found != m_Commands.end() ? found->second.get() : nullptr;
}

void Controller::executeCommand(const Notification& notification) {
    const auto found = m_Commands.find(notification.getName());
    if (found == m_Commands.end()) return;
    const std::shared_ptr<Command> running = found->second;  // It may replace or remove itself.
    running->execute(notification);
}

}  // namespace VekMVC

#include "VekMVC/Command.h"

namespace VekMVC {

MacroCommand::MacroCommand(const std::deque<Command*>& commands) {
    for (Command* command : commands) addSubCommand(command);
}

void MacroCommand::addSubCommand(Command* command) {
    if (command) m_SubCommands.push_back(command);
}

void MacroCommand::execute(const Notification& notification) {
    while (!m_SubCommands.empty()) {
        Command* command = m_SubCommands.front();
        m_SubCommands.pop_front();
        command->initializeNotifier(getMultitonKey());
        command->execute(notification);
    }
}

}  // namespace VekMVC

#pragma once

#include <map>
#include <memory>
#include <string>

#include "VekMVC/Command.h"
#include "VekMVC/Multiton.h"

namespace VekMVC {

class View;

/// Owns the commands of one core, at most one for each notification id, and runs them.
class Controller {
public:
    static std::shared_ptr<Controller> getInstance(const std::string& key) { return s_Controllers.Get(key); }
    static void removeController(const std::string& key) { s_Controllers.Forget(key); }

    explicit Controller(const std::string& key);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();

    /// Replaces the id's earlier command.
    void registerCommand(int id, std::shared_ptr<Command> command);
    std::shared_ptr<Command> removeCommand(int id);
    Command* retrieveCommand(int id) const;
    bool hasCommand(int id) const { return m_Commands.contains(id); }
    void executeCommand(const Notification& notification);

private:
    static Multiton<Controller> s_Controllers;

    std::string m_Key;
    std::shared_ptr<View> m_View;
    std::map<int, std::shared_ptr<Command>> m_Commands;
};

}  // namespace VekMVC

#pragma once

#include <deque>

#include "VekMVC/Notification.h"
#include "VekMVC/Notifier.h"

namespace VekMVC {

/// Runs whenever the notification that it is registered for is sent.
class Command : public Notifier {
public:
    virtual void execute(const Notification& notification) = 0;
};

class SimpleCommand : public Command {
public:
    void execute(const Notification& /*notification*/) override {}
};

/// Runs its sub-commands, which it only borrows, in order, and forgets each as it runs.
class MacroCommand : public Command {
public:
    MacroCommand() = default;
    explicit MacroCommand(const std::deque<Command*>& commands);

    /// Ignores null.
    void addSubCommand(Command* command);
    void execute(const Notification& notification) override;

private:
    std::deque<Command*> m_SubCommands;
};

}  // namespace VekMVC

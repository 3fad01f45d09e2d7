#pragma once

#include <map>
#include <memory>
#include <string>

#include "VekMVC/Notifier.h"
#include "VekMVC/Observer.h"

namespace VekMVC {

class Command;
class Controller;
class Mediator;
class Model;
class Proxy;
class View;

/// The one entrance to a core's model, view and controller. Until `initializeFacade` has run, its operations do
/// nothing and return null or false.
class Facade : public Notifier {
public:
    static bool hasCore(const std::string& key) { return s_Facades.contains(key); }
    /// Frees the key for a new core. The old facade goes on working.
    static void removeCore(const std::string& key);
    static void broadcastNotification(const Notification& notification);

    explicit Facade(const std::string& key);
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;
    ~Facade() override;

    void initializeFacade();

    void sendNotification(int id, const void* body = nullptr, const std::string& type = {});
    void notifyObservers(const Notification& notification);

    /// `context` must be removed before it dies; `Subscriptions` does that by itself.
    template <class M, class T>
    void registerObserver(int id, M method, T* context) {
        registerObserver(id, MakeObserver(method, context));
    }
    void registerObserver(int id, std::unique_ptr<IObserver> observer);
    void removeObserver(int id, const void* context);

    void registerCommand(int id, std::shared_ptr<Command> command);
    std::shared_ptr<Command> removeCommand(int id);
    Command* retrieveCommand(int id) const;
    bool hasCommand(int id) const { return retrieveCommand(id) != nullptr; }

    void registerProxy(Proxy* proxy);
    Proxy* removeProxy(const std::string& name);
    Proxy* retrieveProxy(const std::string& name) const;
    bool hasProxy(const std::string& name) const { return retrieveProxy(name) != nullptr; }

    void registerMediator(Mediator* mediator);
    Mediator* removeMediator(const std::string& name);
    Mediator* retrieveMediator(const std::string& name) const;
    bool hasMediator(const std::string& name) const { return retrieveMediator(name) != nullptr; }

    // Passed to every proxy.
    void Update(float dt);
    void onChangeMap();
    void onLogout();

private:
    static std::map<std::string, Facade*> s_Facades;

    // Commands are destroyed first, while the view that they may talk to is still there.
    std::shared_ptr<View> m_View;
    std::shared_ptr<Model> m_Model;
    std::shared_ptr<Controller> m_Controller;
};

}  // namespace VekMVC

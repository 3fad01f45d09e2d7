#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "VekMVC/Multiton.h"
#include "VekMVC/Observer.h"

namespace VekMVC {

class Mediator;

/// Owns the observers of one core and delivers notifications to them.
class View {
public:
    static std::shared_ptr<View> getInstance(const std::string& key) { return s_Views.Get(key); }
    static void removeView(const std::string& key) { s_Views.Forget(key); }

    explicit View(std::string key) : m_Key(std::move(key)) {}

    void registerObserver(int id, std::unique_ptr<IObserver> observer);
    /// Removes the earliest registration of `context` for the id.
    void removeObserver(int id, const void* context);
    /// In order of registration. An observer added meanwhile waits for the next delivery; one removed is not called.
    void notifyObservers(const Notification& notification);

    /// Borrows the mediator. The first of a name stays.
    void registerMediator(Mediator* mediator);
    Mediator* retrieveMediator(const std::string& name) const;
    Mediator* removeMediator(const std::string& name);
    bool hasMediator(const std::string& name) const { return m_Mediators.contains(name); }

private:
    static Multiton<View> s_Views;

    std::string m_Key;
    std::map<std::string, Mediator*> m_Mediators;
    std::unordered_map<int, std::vector<std::shared_ptr<IObserver>>> m_Observers;
};

}  // namespace VekMVC

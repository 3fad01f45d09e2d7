#pragma once

#include <map>
#include <memory>
#include <string>

namespace VekMVC {

/// The live instances of one kind of actor, by the key of their core. Whoever asked for an actor owns it.
template <class Actor>
class Multiton {
public:
    std::shared_ptr<Actor> Get(const std::string& key) {
        std::weak_ptr<Actor>& entry = m_Actors[key];
        std::shared_ptr<Actor> actor = entry.lock();
        if (!actor) entry = actor = std::make_shared<Actor>(key);
        return actor;
    }

    void Forget(const std::string& key) { m_Actors.erase(key); }

private:
    std::map<std::string, std::weak_ptr<Actor>> m_Actors;
};

}  // namespace VekMVC

#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "VekMVC/Multiton.h"

namespace VekMVC {

class Proxy;

/// Borrows the proxies of one core, and passes events to all of them in the byte order of their names.
class Model {
public:
    static std::shared_ptr<Model> getInstance(const std::string& key) { return s_Models.Get(key); }
    static void removeModel(const std::string& key) { s_Models.Forget(key); }

    explicit Model(std::string key) : m_Key(std::move(key)) {}

    /// The first proxy of a name stays.
    void registerProxy(Proxy* proxy);
    Proxy* retrieveProxy(const std::string& name) const;
    Proxy* removeProxy(const std::string& name);
    bool hasProxy(const std::string& name) const { return m_Proxies.contains(name); }

    // A proxy created by one of the hooks is reached in the same round only if its name sorts later.
    void Update(float dt);
    void ChangeMap();
    void onLogout();

private:
    static Multiton<Model> s_Models;

    std::string m_Key;
    std::map<std::string, Proxy*> m_Proxies;
};

}  // namespace VekMVC

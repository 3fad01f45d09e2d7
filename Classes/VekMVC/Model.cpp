#include "VekMVC/Model.h"

#include "VekMVC/Proxy.h"

namespace VekMVC {

Multiton<Model> Model::s_Models;

void Model::registerProxy(Proxy* proxy) {
    proxy->initializeNotifier(m_Key);
    m_Proxies.emplace(proxy->getProxyName(), proxy);
    proxy->onRegister();
}

Proxy* Model::retrieveProxy(const std::string& name) const {
    const auto found = m_Proxies.find(name);
    return found != m_Proxies.end() ? found->second : nullptr;
}

Proxy* Model::removeProxy(const std::string& name) {
    const auto entry = m_Proxies.extract(name);
    if (!entry) return nullptr;
    entry.mapped()->onRemove();
    return entry.mapped();
}

void Model::Update(float dt) {
    for (const auto& [name, proxy] : m_Proxies) proxy->Update(dt);
}

void Model::ChangeMap() {
    for (const auto& [name, proxy] : m_Proxies) proxy->onChangeMap();
}

void Model::onLogout() {
    for (const auto& [name, proxy] : m_Proxies) proxy->onLogout();
}

}  // namespace VekMVC

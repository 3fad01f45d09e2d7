#include "VekMVC/Proxy.h"

#include "VekMVC/MainFacade.h"

namespace VekMVC {

Proxy::Proxy(std::string name, const void* data) : m_ProxyName(std::move(name)), m_ProxyData(data) {
    MainFacade::Instance()->registerProxy(this);
}

Proxy::~Proxy() {
    MainFacade* facade = MainFacade::Existing();
    if (facade && facade->retrieveProxy(m_ProxyName) == this) facade->removeProxy(m_ProxyName);
}

}  // namespace VekMVC

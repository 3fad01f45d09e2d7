#include "VekMVC/Proxy.h"

#include <google/protobuf/message.h>

#include "Net/GameSocket.h"
#include "VekMVC/MainFacade.h"

namespace VekMVC {

Proxy::Proxy(std::string name, const void* data) : m_ProxyName(std::move(name)), m_ProxyData(data) {
    MainFacade::Instance()->registerProxy(this);
}

Proxy::~Proxy() {
    MainFacade* facade = MainFacade::Existing();
    if (facade && facade->retrieveProxy(m_ProxyName) == this) facade->removeProxy(m_ProxyName);
}

bool Proxy::SendCmd(const google::protobuf::Message& request) {
    return NET::GameSocket::getInstance()->sendCmd(request);
}

}  // namespace VekMVC

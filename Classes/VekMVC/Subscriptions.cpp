#include "VekMVC/Subscriptions.h"

#include "VekMVC/MainFacade.h"

namespace VekMVC {

void Subscriptions::Add(int id, const void* context, std::unique_ptr<IObserver> observer) {
    MainFacade::Instance()->registerObserver(id, std::move(observer));
    m_Entries.push_back({id, context});
}

void Subscriptions::Clear() {
    if (MainFacade* facade = MainFacade::Existing()) {
        for (const Entry& entry : m_Entries) facade->removeObserver(entry.id, entry.context);
    }
    m_Entries.clear();
}

}  // namespace VekMVC

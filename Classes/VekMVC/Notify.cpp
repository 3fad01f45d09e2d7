#include "VekMVC/Notify.h"

#include "VekMVC/MainFacade.h"

void Notify(int id, const void* body, const std::string& type) {
    // Without a facade nobody observes; this also keeps destructors from bringing a released one back.
    if (MainFacade* facade = MainFacade::Existing()) facade->sendNotification(id, body, type);
}

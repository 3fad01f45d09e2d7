#pragma once

#include "Vek/Singleton.h"
#include "VekMVC/Facade.h"

/// The game's only facade: every proxy registers here and every notification passes through it.
class MainFacade : public VekMVC::Facade, public Vek::Singleton<MainFacade> {
public:
    static constexpr const char* Host_Name = "main";

    MainFacade() : Facade(Host_Name) {}

private:
    void Initialize() override { initializeFacade(); }
};

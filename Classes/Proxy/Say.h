#pragma once

#include <type_traits>

#include "Proxy/Hud/MainProxy.h"
#include "Store/Texts.h"

/// The toast with one of a feature's texts.
template <class Id>
requires std::is_enum_v<Id>
void Say(Id text) {
    MainProxy::ShowCommonString(TextById(text));
}

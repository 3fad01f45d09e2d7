#pragma once

#include <string>

#include "Vek/IntPtr.h"
#include "VekMVC/NotificationId.h"

/// Sends a notification through `MainFacade`, and returns when all its observers have.
void Notify(int id, const void* body = nullptr, const std::string& type = {});

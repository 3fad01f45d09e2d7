#pragma once

#include "EngineTypes.h"
#include "Vek/CallBack.h"

/// The usual question in the message box: no title, "OK" and "Cancel", and a close button.
void Confirm(StringArg question, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel = nullptr);

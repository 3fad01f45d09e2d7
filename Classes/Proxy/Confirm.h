#pragma once

#include "EngineTypes.h"
#include "Vek/CallBack.h"

/// "OK" and "Cancel" without a close button.
void InsistOnAnswer(StringArg question, Vek::CallBackPtr onOk);

/// The usual question in the message box: no title, "OK" and "Cancel", and a close button.
void Confirm(StringArg question, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel = nullptr);

/// Another player's question: "Accept" and "Decline", and no way to close the box without an answer.
void AskToAccept(StringArg question, Vek::CallBackPtr onAccept, Vek::CallBackPtr onDecline);

#pragma once

#include "EngineTypes.h"
#include "Vek/CallBack.h"

/// "OK" and "Cancel" without a close button.
void InsistOnAnswer(StringArg question, Vek::CallBackPtr onOk);

/// The usual question in the message box: no title, "OK" and "Cancel", and a close button.
void Confirm(StringArg question, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel = nullptr);

/// Another player's question: "Accept" and "Decline", and no way to close the box without an answer.
void AskToAccept(StringArg question, Vek::CallBackPtr onAccept, Vek::CallBackPtr onDecline);

/// The same, with one method for both answers: its argument is non-null for "Accept" and null for "Decline".
template <class Owner>
void AskToAccept(StringArg question, Owner* owner, bool (Owner::*onAnswer)(void* accepted)) {
    AskToAccept(question, Vek::MakeCallBack(owner, onAnswer, Vek::IntToPtr(true)), Vek::MakeCallBack(owner, onAnswer));
}

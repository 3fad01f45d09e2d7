/*
 * Puts a question with two buttons into the shared HintPanel. The three functions differ in the
 * button labels, in the callback of the second button and in the last argument, which is true only
 * where a close button is wanted.
 */
#include "Proxy/Confirm.h"

#include "Proxy/CommonText.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"

// "Cancel" has no callback here, so the caller hears only of "OK".
void InsistOnAnswer(StringArg question, Vek::CallBackPtr onOk) {
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1("", question, std::move(onOk), TextById(CommonText::Ok),
                                                            nullptr, TextById(CommonText::Cancel), false);
}

void Confirm(StringArg question, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel) {
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1("", question, std::move(onOk), TextById(CommonText::Ok),
                                                            std::move(onCancel), TextById(CommonText::Cancel), true);
}

void AskToAccept(StringArg question, Vek::CallBackPtr onAccept, Vek::CallBackPtr onDecline) {
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1("", question, std::move(onAccept),
                                                            TextById(CommonText::Accept), std::move(onDecline),
                                                            TextById(CommonText::Decline), false);
}

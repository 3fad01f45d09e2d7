#include "Proxy/Confirm.h"

#include "Proxy/CommonText.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"

void Confirm(StringArg question, Vek::CallBackPtr onOk, Vek::CallBackPtr onCancel) {
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1("", question, std::move(onOk), TextById(CommonText::Ok),
                                                            std::move(onCancel), TextById(CommonText::Cancel), true);
}

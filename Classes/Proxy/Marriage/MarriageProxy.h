/*
 * Declares the go-between for marriage, whose public side is just the two calls that open its
 * dialogs. All the rest is reached through the handlers and observers that the constructor
 * registers.
 */
#pragma once

#include "ProtoCommon/ProtoRelations.pb.h"
#include "VekMVC/Proxy.h"

/// Weddings and divorces, which an NPC starts. It checks neither money nor partner: the server decides.
class MarriageProxy : public VekMVC::Proxy, public Vek::Singleton<MarriageProxy> {
public:
    MarriageProxy();

    void Active_Marriage_Apply_Panel();
    void Active_Un_Marriage_Panel();

private:
    // Must stay a value that no ceremony uses, since applying detects a missing choice by a failed
    // table lookup.
    static constexpr int kNoMode = 0;

    void RegisterProtocol();
    void RegisterUIEvent();

    void Req_Marry(int mode);
    void Req_AskMarry(bool agree);
    void Req_Unmarry(int type);
    void Req_AskUnmarry(bool agree);

    void handleNotifyMarry(const pb::NotifyMarry& notice);
    void handleRequestAskMarry();
    void handleNotifyUnmarry(const pb::NotifyUnmarry& notice);
    void handleRequestAskUnmarry();

    void UI_MarriageApply_Exit();
    void UI_MarriageApply_SelectMode(const VekMVC::Notification& note);
    void UI_MarriageApply_Apply();
    void UI_MarriageApply_Click_Item(const VekMVC::Notification& note);

    bool CB_Marry(void* mode);
    bool CB_ResponseAskMarry(void* agree);
    bool CB_UnMarry(void* type);
    bool CB_ResponseAskUnMarry(void* agree);

    // The mode of the chosen ceremony, not its row on the panel.
    int m_SelectMode = kNoMode;
};

#pragma once

#include <set>
#include <vector>

#include "ProtoCommon/ProtoMail.pb.h"
#include "VekMVC/Proxy.h"

/// The mailbox and the mail being written. It fills their two pages; `SocialProxy` decides which one is shown.
class MailProxy : public VekMVC::Proxy, public Vek::Singleton<MailProxy> {
public:
    MailProxy();

    void Req_GetMail();
    void Req_TakeOutAttachment(const std::vector<int>& ids);
    /// Null when there is none.
    const pb::MailInfo* GetSelectMail() const;

    /// Drops the attachment and redraws the bag beside the page.
    void PrepareWritingPage();
    // The attachment of the mail being written. A count of 0 means none.
    void SetSendItem(int pkg, int slot, int count);
    void GetSendItem(int& pkg, int& slot, int& count) const;

    void onLogout() override;

private:
    static constexpr int kNoPackage = 8;
    static constexpr int kNoMail = -1;

    void RegisterProtocol();
    void RegisterUIEvent();

    // Reading: MailProxy.cpp
    int IndexOfMail(int id) const;
    /// Every copy of that mail in the list.
    void UpdateMailInfo(const pb::MailInfo& mail);
    /// The first mail of that id; later mails move up.
    void RemoveMail(int id);
    void ShowSelectedMail();
    void RefreshMailList() const;
    void RefreshMailContent(const pb::MailInfo& mail) const;
    void Req_ReadMail(int id);
    void Req_DeleteMail(const std::vector<int>& ids);
    void handleResponseGetMail(const pb::ResponseGetMail& response);
    void handleResponseReadMail(const pb::ResponseReadMail& response);
    void handleResponseTakeOutAttachment(const pb::ResponseTakeOutAttachment& response);
    void handleResponseDeleteMail(const pb::ResponseDeleteMail& response);
    void UI_Mail_List_ClickMail(const VekMVC::Notification& note);
    void UI_Mail_List_Get();
    void UI_Mail_List_GetAll();
    void UI_Mail_List_Delete();
    void UI_Mail_List_DeleteAll();
    bool CB_Delete_Mail(void*);
    bool CB_DeleteAll_Mail(void*);

    // Writing: MailProxyWrite.cpp
    void Req_WriteMail(const pb::MailInfo& mail, const pb::ItemLocNum& item);
    void handleResponseWriteMail(const pb::ResponseWriteMail& response);
    void UI_Mail_List_Write() { PrepareWritingPage(); }
    void UI_Mail_Write_Send();
    void UI_Mail_Write_List() { Req_GetMail(); }

    int m_SelectIndex = 0;
    std::vector<pb::MailInfo> m_MailList;
    /// Those whose full text has come since the list did.
    std::set<int> m_ReadMailIds;
    int m_SendItemPkg = kNoPackage;
    int m_SendItemSlot = 0;
    int m_SendItemCount = 0;
};

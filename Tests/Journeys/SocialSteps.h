#pragma once

#include <fmt/format.h>

#include <string>

#include "Server/Residents.h"
#include "Store/Texts.h"
#include "Tests/Journeys/ItemSteps.h"
#include "Tests/Support/Peer.h"
#include "UI/Social/SocialPanel.h"

/// A journey in company: the social window, and a second player.
class SocialSteps : public ItemSteps {
protected:
    /// A widget of the page that the social window shows.
    static std::string OnPage(std::string_view path) { return fmt::format("Social/bg/fenceroot/{}", path); }

    /// Opens the window if need be.
    void OpenSocial(SocialPanel::SocialPage page) {
        const bool wasOpen = IsShown("Social");
        if (!wasOpen) OpenMenu(kSocialMenu);
        if (wasOpen || page != SocialPanel::PAGE_MAIL) Tap(fmt::format("Social/bg/pagebk/page{}", int{page}));
    }
    void CloseSocial() { Tap("Social/bg/exit"); }

    /// The first column of a list of characters.
    Texts Names(const std::string& list = OnPage("lists")) {
        Texts names;
        while (const Widget* row = Find(list).FindChild(std::to_string(names.size()))) {
            if (!row->IsEnabled()) break;
            names.push_back(row->FindChild("name")->ShownText());
        }
        return names;
    }
    std::string RowOf(std::string_view name, const std::string& list = OnPage("lists")) {
        const Texts names = Names(list);
        return fmt::format("{}/{}", list, std::find(names.begin(), names.end(), name) - names.begin());
    }
    /// Taps the character's row, then that entry of its menu.
    void ChooseOn(std::string_view name, std::string_view entry) {
        Tap(RowOf(name));
        ChooseFromMenu(entry);
    }
    /// Opens the menu on a row, reads it and closes it.
    Texts MenuOn(const std::string& row) {
        Tap(row);
        const Texts entries = TextsOf("Menu");
        if (IsShown("Menu")) TapAt({2, 2});
        return entries;
    }

    template <class Id>
    static bool IsToasted(Id text) {
        const Texts toasts = Toasts();
        return std::find(toasts.begin(), toasts.end(), TextOrEmpty(text)) != toasts.end();
    }
    static std::string Question() { return TextsOf("Hint/com_dlg_1/text").at(0); }

    /// Brings a second player into the city, on `m_Peer`.
    Server::Character& MeetPeer(const Server::NewCharacter& wanted = {.name = "Bob", .race = 4, .level = 7}) {
        Server::Character& character = GetServer().AddCharacter(wanted.name, wanted);
        m_Peer.EnterWorld(character);
        Wait(0.1f);
        return character;
    }
    /// Has the second player send a request, and the client take in what comes of it.
    void PeerSends(int type, int op, const Server::Message& request) {
        m_Peer.Send(type, op, request);
        Wait(0.05f);
    }

    Peer m_Peer{GetServer()};
};

#include "ProtoCommon/ProtoSelectChar.pb.h"
#include "Proxy/Login/LoginText.h"
#include "Store/Texts.h"
#include "Tests/Journeys/Journey.h"

namespace {

constexpr const char* kName = "CreateRole/nameblock/inputname";

class NamesJourney : public Journey {};

TEST_F(NamesJourney, ANameThatNobodyCouldReadTypeBackOrTellFromAnotherIsRefusedBeforeItIsSent) {
    Launch();
    LogIn();
    Tap("Zone/bg/hintbk/hintlogin");
    Type(kName, std::string(30, 'w'));
    EXPECT_EQ(TextOf(kName), std::string(20, 'w'));
    Shot("create_role_longest_name");

    // Then a Cyrillic A and a Cyrillic a among Latin letters, marks over nothing, and what the font has no picture of.
    for (const char* unreadable : {"\u200B\u200B\u200B", "\u202EnnA\u202C", "Ann\u2066", "\u0410dmin", "T\u0430msin",
                                   "\u0301\u0308", "\U0001F600Ann"}) {
        Type(kName, unreadable);
        Tap("CreateRole/go");
        EXPECT_THAT(Toasts(), ElementsAre(TextOrEmpty(LoginText::NameForbidden))) << unreadable;
        Wait(2.1f);
    }
    EXPECT_THAT(Sent<pb::RequestCreateChar>(), IsEmpty());
}

}  // namespace

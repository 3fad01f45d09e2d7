#include <gmock/gmock.h>

#include "Engine/Base/Names.h"
#include "Engine/Base/Utf8.h"

namespace Engine {
namespace {

TEST(Names, APlainNameKeepsToOneScriptAndPutsNoMarkOverNothing) {
    const std::pair<std::string_view, bool> cases[] = {
        {"Brave Ann", true},
        {"Zoë", true},
        {"Zoe\u0308", true},  // the same, with a combining diaeresis
        {"Тамсин", true},
        {"灯笼谷", true},
        {"Ann2", true},
        {"Ann\xF0\x9F\x8F\xAE", true},  // a lantern: no letter, so of no script
        {"Hana花子", true},             // Latin with Han, as Japanese writes
        {"\u0410dmin", false},          // a Cyrillic A among Latin letters
        {"T\u0430msin", false},         // a Cyrillic a
        {"\u03A4amsin", false},         // a Greek T
        {"Ann\u0661\u0662", false},     // Latin with Arabic-Indic digits
        {"1\u0661", false},             // digits of two systems
        {"\u0301\u0308", false},        // marks over nothing
        {"\u0301Ann", false},
        {"Ann\u0301\u0301", false},  // one mark twice over a letter
        {"Ann\u200Bie", false},      // and what is not even legible
        {"\u202EnnA", false},
        {"ann\xFF", false},
        {"", false},
    };
    for (const auto& [name, plain] : cases) EXPECT_EQ(Names::IsPlain(name), plain) << testing::PrintToString(name);
}

TEST(Names, LookAlikesAreFoundInEitherCase) {
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"admin", "admin", true},   {"admin", "ADMIN", true},
        {"admin", "AdMiN", true},   {"admin", "\u0430dmin", true},         // a Cyrillic a
        {"admin", "adrnin", true},                                         // r and n for m
        {"Tamsin", "TamsIn", true}, {"Lamplighter", "LampIighter", true},  // a capital I for a small l
        {"Ann", "Anne", false},     {"Ann", "Ana", false},
        {"Zoë", "Zoe", false},
    };
    for (const auto& [one, other, alike] : cases) {
        EXPECT_EQ(Names::LookAlike(one, other), alike) << one << " " << other;
        EXPECT_EQ(Names::LookAlike(other, one), alike) << other << " " << one;
    }
}

TEST(Utf8, OnlyValidTextWithoutHiddenCharactersShowsEveryCharacter) {
    const std::tuple<std::string_view, bool, bool> cases[] = {
        // text, valid, shows every character
        {"", true, true},
        {"  ", true, true},
        {"candle", true, true},
        {"\uFFFD", true, false},
        {"can\xFF", false, false},
        {"\xE7\x81", false, false},
        {"Ann\u200Bie", true, false},
        {"\u202Eeinna", true, false},
        {"two\nlines", true, false},
    };
    for (const auto& [text, valid, shown] : cases) {
        EXPECT_EQ(Utf8::IsValid(text), valid) << testing::PrintToString(text);
        EXPECT_EQ(Utf8::ShowsEveryCharacter(text), shown) << testing::PrintToString(text);
    }
}

TEST(Utf8, DirectionOverridesAndIsolatesAreTakenOut) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u202Eevil", "evil"},
        {"a\u202Ab\u202Bc\u202Cd\u202De", "abcde"},
        {"\u2066a\u2067b\u2068c\u2069", "abc"},
        {"\u200Fmarked\u200E", "\u200Fmarked\u200E"},  // marks turn nothing that follows
        {"bad\xE2\x80\xFF\u202E", "bad\xE2\x80\xFF"},
        {"灯\u202E笼", "灯笼"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(Utf8::WithoutDirectionOverrides(text), kept) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace Engine

#include <gtest/gtest.h>

#include <regex>

#include "Engine/Base/Files.h"
#include "Engine/Formats/BitmapFont.h"
#include "Engine/Text/Font.h"

namespace {

// The numbers of the interface stand on buttons and beside texts, so they are drawn in the same face.
TEST(NumberFont, DrawsTheDigitsInTheFaceOfTheTexts) {
    Engine::Files::SetContentDir(LV_CONTENT_DIR);
    const std::string path = "UI/number/attr_num.fnt";
    const auto font = Engine::LoadBitmapFont(path);
    const auto description = Engine::Files::Read(path);
    ASSERT_TRUE(font && description);
    std::smatch size;
    ASSERT_TRUE(std::regex_search(*description, size, std::regex(R"(\bsize=(\d+))")));

    Engine::Font text("fonts/Hei.ttf");
    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        EXPECT_NEAR(font->glyphs.at(digit).advance, text.Advance(digit) * std::stof(size[1]), 1.5)
            << static_cast<char>(digit);
    }
}

}  // namespace

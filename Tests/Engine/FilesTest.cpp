/*
 * Checks that relative, dotted, double-slashed and absolute spellings of a content file resolve to
 * the same full path.
 */
#include <gtest/gtest.h>

#include "Engine/Base/Files.h"

namespace Engine {

TEST(Files, OneFileHasOnePathHoweverItIsSpelled) {
    Files::SetContentDir("/content");
    for (const char* spelling : {"UI/a.png", "./UI//a.png", "scene/../UI/a.png", "/content/UI/a.png"}) {
        EXPECT_EQ(Files::FullPath(spelling), "/content/UI/a.png");
    }
}

}  // namespace Engine

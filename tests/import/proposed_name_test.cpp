/*
 * Checks that only an extension in the last part of the path is replaced by .vek, or .vek added if
 * there is none: of photo.tar.gz only .gz goes, and a dot in a folder name does not count.
 */
#include "proposed_name.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(ProposedName, ReplacesTheExtensionOfThePictureFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"/pictures/photo.png", "/pictures/photo.vek"},
        {"/pictures/photo", "/pictures/photo.vek"},
        {"/pictures/photo.tar.gz", "/pictures/photo.tar.vek"},
        {"/pictures/photo.", "/pictures/photo.vek"},
        {"/my.pictures/photo", "/my.pictures/photo.vek"}, // stays in its folder
        {"/картинки/кот.JPG", "/картинки/кот.vek"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(proposedCrosswordName(path), expected) << path;
}

} // namespace vek2

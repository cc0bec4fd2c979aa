#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Loads every file of the engine's part of the content folder and fails on anything that does
// not resolve: a load error, an unknown script class, a clip event no component handles or one
// past its clip's end, a `references`, `clips_from` or `controller` name that nothing defines.
// The game's files name the game's script classes, which only the game's test executables link;
// they run the same check over the whole folder.
TEST(ContentCheckTest, EveryEngineContentFileLoadsAndEveryNameResolves) {
    const std::string dir = ContentDir::FilePath("engine");
    std::vector<ContentError> problems = CheckAllContent(dir);
    for (const ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    EXPECT_TRUE(problems.empty()) << problems.size() << " content problem(s) under " << dir;
    // The samples are there: the folder really is the content folder.
    EXPECT_TRUE(Resources::Has("SmokeMover")) << dir;
}

}  // namespace
}  // namespace engine

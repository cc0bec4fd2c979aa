#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/Resources.h"

// The whole content folder with every game class linked: every file loads, every class, field,
// clip event and referenced template resolves. The per-folder checks of the other test
// executables say where a problem lies; this one makes sure no folder is left out.
TEST(GameContentTest, EveryContentFileLoadsAndEveryNameResolves) {
    const std::string dir = engine::ContentDir::Path();
    const std::vector<engine::ContentError> problems = engine::CheckAllContent(dir);
    for (const engine::ContentError& problem : problems) ADD_FAILURE() << problem.ToString();
    EXPECT_TRUE(engine::Resources::Has("基础角色")) << dir << " is not the content folder";
}

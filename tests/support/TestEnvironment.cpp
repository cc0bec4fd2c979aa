// Linked into every test executable: points the game at the tests' own content folder and a
// scratch data folder before any test runs (also when a test binary is run by hand).
#include <cstdlib>

namespace {

const bool kTestEnvironment = [] {
    setenv("INKSTORM_EXTRA_CONTENT", INKSTORM_TESTS_CONTENT_DIR, 0);
    setenv("INKSTORM_DATA_DIR", INKSTORM_TEST_DATA_DIR, 0);
    return true;
}();

}  // namespace

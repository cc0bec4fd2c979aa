// Writes the content pack: inkstorm_pack OUT FOLDER[@NAME]...
// Every .yaml / .yml file under the folders, read once here, so that the game reads their trees
// at start instead of parsing YAML. A folder given with @NAME is carried file by file as NAME/...
// (the browser's pack, which the game reads those folders from).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ContentPack.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: inkstorm_pack OUT FOLDER[@NAME]...\n");
        return 2;
    }
    std::vector<std::string> folders(argv + 2, argv + argc);
    std::string error;
    int files = 0;
    if (!engine::ContentPack::Write(folders, argv[1], error, files)) {
        std::fprintf(stderr, "inkstorm_pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

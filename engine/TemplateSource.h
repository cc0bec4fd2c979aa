#pragma once
// Where a registered template's definition lies, so that the content loaded again unchanged (as a
// process that loads it before every battle does) keeps each template's one tree instead of a
// new one per load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace engine {

// The bytes a template is built from: a node of the content pack's trees (which live as long as
// the run), or a node of a tree read from `text`.
struct TemplateSource {
    const void* packTree = nullptr;
    uint32_t node = 0;
    std::shared_ptr<const std::string> text;

    // Whether both are known and name the same bytes.
    bool Same(const TemplateSource& other) const {
        if (packTree || other.packTree) return packTree == other.packTree && node == other.node;
        return text && other.text && node == other.node && *text == *other.text;
    }
};

// Resources::AddUnbuilt for a definition read from `source`; when the stored template of the name
// came from the same file and line and the same bytes, it stays as it is (built or not, its clip
// set too) and nothing is registered.
std::vector<ContentError> AddUnbuiltFrom(const TemplateSource& source, TemplateInfo info, Resources::Build build);

// The trees kept alive after their template was replaced, so that pointers handed out earlier
// never dangle.
size_t RetiredTemplateCount();

}  // namespace engine

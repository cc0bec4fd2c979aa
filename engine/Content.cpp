/*
 * Turns YAML content into templates in the resource store. A load call makes a Batch, which takes
 * a tree from the content pack if the pack has it and parses the YAML otherwise, then gives each
 * template map to a TemplateBuilder. The builder makes the object tree, clips, sound lists and
 * references, and sets component fields through OverrideVisitor, which matches content names
 * against the fields a component visits. Mistakes are collected with file and line while loading
 * goes on. A batch may also register templates unbuilt and leave a closure to build each one
 * later. Names that point to other templates are resolved only by CheckAllContent, once everything
 * is loaded.
 */
#include "engine/Content.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/SoundClipLibrary.h"
#include "engine/ClipLibrary.h"
#include "engine/ContentPack.h"
#include "engine/ContentTree.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateSource.h"

namespace engine {

// EngineComponents.cpp: referencing it keeps the engine's component registrations linked in.
bool EngineComponentsRegistered();

std::string ContentError::ToString() const { return file + ":" + std::to_string(line) + ": " + message; }

namespace {

// --- Scalars ---------------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    // Only spaces and tabs are cut, so a line break stays part of the text. The result points into
    // the caller's characters and must not outlive them.
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(begin, end - begin);
}

// Calls `read` with the text as a C string (the number readers need one); short texts are
// copied onto the stack.
template <class Read>
bool WithCString(std::string_view text, Read read) {
    // Holds up to 63 characters and the closing zero. Longer text takes the heap copy below.
    char small[64];
    if (text.size() < sizeof small) {
        std::memcpy(small, text.data(), text.size());
        small[text.size()] = '\0';
        return read(static_cast<const char*>(small));
    }
    const std::string copy(text);
    return read(copy.c_str());
}

// Accepts the text only if all of it is one base 10 integer that fits an int. On failure `out`
// keeps its value.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    return WithCString(text, [&](const char* c) {
        // strtol reports overflow through errno but does not clear it on success, so an old error
        // would otherwise reject a good number.
        errno = 0;
        char* end = nullptr;
        long value = std::strtol(c, &end, 10);
        // A leftover character, such as the x in "12x", rejects the text. The range test matters
        // where long is wider than int, as 3000000000 then parses without an overflow error.
        if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
        out = static_cast<int>(value);
        return true;
    });
}

// A plain decimal ("-12.5") of at most 7 digits and 10 after the point: its digits as an integer
// and the power of ten to divide by are exact floats, so the one division rounds as strtof does.
// False for any other text (signs, exponents, words), which strtof then reads.
bool ParsePlainDecimal(std::string_view text, float& out) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    uint32_t digits = 0;
    // `count` is the number of significant digits. `after` is -1 until the point is seen and then
    // counts the digits behind it: "-12.5" ends with digits 125, count 3 and after 1, which gives
    // 125 / 10 = 12.5, then the sign.
    int count = 0, after = -1;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            // A second point makes the text no plain decimal.
            if (after >= 0) return false;
            after = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        any = true;
        if (digits != 0 || c != '0') ++count;  // leading zeros add no digit
        // Seven digits reach at most 9999999, below 2^24, so the conversion to float is exact. An
        // eighth could already be rounded before the division.
        if (count > 7) return false;
        digits = digits * 10 + static_cast<uint32_t>(c - '0');
        if (after >= 0 && ++after > 10) return false;
    }
    // Text without a digit, such as "-" or ".", goes on to strtof, which cannot convert it either.
    if (!any) return false;
    // 1e10 is the last power of ten that a float holds exactly, hence the limit of 10 places after
    // the point.
    static constexpr float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const float value = static_cast<float>(digits) / kTens[after > 0 ? after : 0];
    // The sign is applied to the float, so "-0" becomes negative zero, as it does with strtof.
    out = negative ? -value : value;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    // strtof would skip leading whitespace, so it is refused here. Trailing whitespace fails the
    // end test below.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    if (ParsePlainDecimal(text, out)) return true;
    return WithCString(text, [&](const char* c) {
        errno = 0;
        char* end = nullptr;
        float value = std::strtof(c, &end);
        // A number too large for a float sets errno. Words such as "inf" and "nan" parse without
        // an error, so the finite test has to refuse them.
        if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
        out = value;
        return true;
    });
}

bool ParseBool(std::string_view text, bool& out) {
    // Only these exact spellings count, so "1" or "YES" is not a bool. The transparent comparison
    // lets find take a string_view without building a string.
    static const std::map<std::string, bool, std::less<>> words = {
        {"true", true},   {"True", true},   {"TRUE", true},   {"yes", true}, {"on", true},
        {"false", false}, {"False", false}, {"FALSE", false}, {"no", false}, {"off", false}};
    auto it = words.find(text);
    if (it == words.end()) return false;
    out = it->second;
    return true;
}

// Gives 0 to 15 for a hex digit in either case ('b' is 1 + 10 = 11) and -1 for other characters.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// --- Values of fields ------------------------------------------------------------------------

bool ReadFloat(const ContentNode& node, float& out) {
    return node.IsScalar() && ParseFloat(node.Scalar(), out);
}
bool ReadInt(const ContentNode& node, int& out) { return node.IsScalar() && ParseInt(node.Scalar(), out); }
bool ReadBool(const ContentNode& node, bool& out) { return node.IsScalar() && ParseBool(node.Scalar(), out); }

// A key with nothing after it reads as the empty string and counts as success. Lists and maps are
// refused.
bool ReadString(const ContentNode& node, std::string& out) {
    if (node.IsNull()) {
        out.clear();
        return true;
    }
    if (!node.IsScalar()) return false;
    out = std::string(node.Scalar());
    return true;
}

// Writes one float for each item. Slots beyond the node's size keep what the caller put there,
// which is how an optional z or alpha gets its default. A bad item stops the loop with earlier
// slots already written, so callers pass a scratch array and copy it on success.
bool ReadFloats(const ContentNode& node, size_t minCount, size_t maxCount, float* out) {
    if (!node.IsSequence() || node.size() < minCount || node.size() > maxCount) return false;
    for (size_t i = 0; i < node.size(); ++i)
        if (!ReadFloat(node[i], out[i])) return false;
    return true;
}

bool ReadVec2(const ContentNode& node, Vec2& out) {
    float v[2];
    if (!ReadFloats(node, 2, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

// [x, y] keeps the current z (a scale stays 1 deep).
bool ReadVec3(const ContentNode& node, Vec3& out) {
    float v[3] = {0, 0, out.z};
    if (!ReadFloats(node, 2, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Takes hex text or a list of three or four numbers, with alpha 1 when it is left out. List
// numbers are used as written, with no clamping and no division by 255.
bool ReadColor(const ContentNode& node, Color& out) {
    if (node.IsScalar()) {
        const std::string_view text = node.Scalar();
        // The length test comes first, so text[0] exists and the loop below finds complete digit
        // pairs.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        // Steps over the # and takes two digits per channel: "#ff8000" gives 255/255 = 1, 128/255
        // = about 0.502 and 0, and alpha stays 1.
        for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) return false;
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(node, 3, 4, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Reads every item with `readOne` into a separate vector and replaces `out` only when all of them
// succeed. A null node is an empty list, not an error.
template <class T, class ReadOne>
bool ReadList(const ContentNode& node, std::vector<T>& out, ReadOne readOne) {
    if (node.IsNull()) {
        out.clear();
        return true;
    }
    if (!node.IsSequence()) return false;
    std::vector<T> values(node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        T value{};
        if (!readOne(node[i], value)) return false;
        values[i] = std::move(value);
    }
    out = std::move(values);
    return true;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Names what was found for the "got ..." part of a message. Scalar() is reached only after
// nothing, lists and maps are ruled out.
std::string Describe(const ContentNode& node) {
    if (!node.IsDefined() || node.IsNull()) return "nothing";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    return "\"" + std::string(node.Scalar()) + "\"";
}

// A node line of 0 counts as unknown. Callers pass the line of the enclosing entry or template as
// the fallback, so a message still points near the mistake.
int LineOf(const ContentNode& node, int fallback) {
    if (!node.IsDefined()) return fallback;
    return node.Line() == 0 ? fallback : node.Line();
}

// --- One batch of files ----------------------------------------------------------------------

struct FieldOverride {
    std::string name;
    ContentNode value;
    int line = 0;
    // Set by OverrideVisitor when a component visits a field of this name. ApplyOverrides reports
    // entries that are still false as unknown fields.
    bool used = false;
};

// Declared early because OverrideVisitor keeps a reference to it. Apply calls Batch::Error and is
// therefore defined after the full class.
class Batch;

// Writes content values into the fields a component names in VisitFields.
class OverrideVisitor : public FieldVisitor {
public:
    // The overrides, the batch and the file name are held by reference and must outlive the
    // visitor. `where` is copied and begins each of its messages.
    OverrideVisitor(std::vector<FieldOverride>& overrides, Batch& batch, const std::string& file,
                    std::string where)
        : overrides_(overrides), batch_(batch), file_(file), where_(std::move(where)) {}

    // Each overload passes Apply the reader for its type and the words that complete "expected
    // ...".
    void Field(std::string_view name, float& value) override { Apply(name, value, ReadFloat, "a number"); }
    void Field(std::string_view name, int& value) override { Apply(name, value, ReadInt, "an integer"); }
    void Field(std::string_view name, bool& value) override { Apply(name, value, ReadBool, "true or false"); }
    void Field(std::string_view name, std::string& value) override {
        Apply(name, value, ReadString, "a string");
    }
    void Field(std::string_view name, Vec2& value) override { Apply(name, value, ReadVec2, "[x, y]"); }
    void Field(std::string_view name, Vec3& value) override { Apply(name, value, ReadVec3, "[x, y, z]"); }
    void Field(std::string_view name, Color& value) override {
        Apply(name, value, ReadColor, "a colour [r, g, b(, a)] or \"#rrggbb(aa)\"");
    }
    void Field(std::string_view name, std::vector<float>& value) override {
        // ReadList needs the item reader as a third argument, so the lambda gives it the
        // two-argument form that Apply calls.
        Apply(
            name, value, [](const ContentNode& n, std::vector<float>& v) { return ReadList(n, v, ReadFloat); },
            "a list of numbers");
    }
    void Field(std::string_view name, std::vector<int>& value) override {
        Apply(
            name, value, [](const ContentNode& n, std::vector<int>& v) { return ReadList(n, v, ReadInt); },
            "a list of integers");
    }
    void Field(std::string_view name, std::vector<std::string>& value) override {
        Apply(
            name, value,
            [](const ContentNode& n, std::vector<std::string>& v) { return ReadList(n, v, ReadString); },
            "a list of strings");
    }

private:
    template <class T, class Reader>
    void Apply(std::string_view name, T& value, Reader read, const char* expected);

    std::vector<FieldOverride>& overrides_;
    Batch& batch_;
    const std::string& file_;
    std::string where_;
};

// One parsed clip event before sorting: the frame keeps the sort exact.
struct PendingEvent {
    int frame = 0;
    ClipEvent event;
    // Kept for the findings, which are recorded after the sort has moved events away from their
    // order in the file.
    int line = 0;
};

// Loads files into the template store. Names defined twice within the batch are an error.
// An unbuilt batch registers each template with its sound lists and leaves the rest of it to be
// built when the store is first asked for it.
class Batch {
public:
    // Now puts finished object trees into the store. OnFirstUse gives the store a closure that
    // builds the tree later.
    enum class Building { Now, OnFirstUse };

    explicit Batch(Building building = Building::Now) : building_(building) {
        // A failed check is only logged, and the batch still loads.
        if (!EngineComponentsRegistered()) Log::Error("the engine's components are not registered");
    }

    std::vector<ContentError> errors;
    // A template that had errors in its body is listed too, because it still goes into the store.
    std::vector<std::string> loaded;  // template names, in load order

    // Loading goes on after an error, so one run reports as many mistakes as it can. The text is
    // logged before the error is moved into the list, which empties its strings.
    void Error(const std::string& file, int line, const std::string& message) {
        ContentError error{file, line, message};
        Log::Error(error.ToString());
        errors.push_back(std::move(error));
    }

    void LoadText(const std::string& text, const std::string& file);
    void LoadFile(const std::string& path);
    void LoadFolder(const std::string& dir);

private:
    // `owner` keeps a tree read from YAML alive for the templates built later (a pack's trees
    // live as long as the pack).
    void LoadTree(const ContentTreeData& tree, const std::string& file,
                  const std::shared_ptr<const ContentTree>& owner);
    void LoadDocument(const ContentNode& document, const std::string& file,
                      const std::shared_ptr<const ContentTree>& owner);
    void LoadTemplate(const ContentNode& node, const std::string& file,
                      const std::shared_ptr<const ContentTree>& owner);

    Building building_;
    // Where this batch first defined each name. It starts empty with each batch, so loading a name
    // again in a later call is not reported here as a duplicate.
    std::map<std::string, ContentReference> definedAt_;
    std::shared_ptr<const std::string> text_;  // the text of the YAML tree being loaded
};

// Runs once for each field a component visits and looks for overrides of that name. The scan does
// not stop at a match, so when a name is given twice both are read in order and the later valid
// value stays.
template <class T, class Reader>
void OverrideVisitor::Apply(std::string_view name, T& value, Reader read, const char* expected) {
    for (FieldOverride& o : overrides_) {
        if (o.name != name) continue;
        // Marked before the read, so a known field with a bad value gives one type error and not
        // an unknown field error as well.
        o.used = true;
        // The readers write `value` only on success, so after a bad override the field keeps the
        // value it had.
        if (!read(o.value, value))
            batch_.Error(file_, o.line,
                         where_ + "." + o.name + ": expected " + expected + ", got " + Describe(o.value));
    }
}

// Builds one template: its object tree, clips, sounds and references.
class TemplateBuilder {
public:
    // Keeps references to all three arguments, and `info` is filled in place, so they must outlive
    // the builder.
    TemplateBuilder(Batch& batch, const std::string& file, TemplateInfo& info)
        : batch_(batch), file_(file), info_(info) {}

    // The object tree, clips and references; the sounds too unless `readSounds` is false (a
    // template registered unbuilt has read them already).
    void BuildRoot(const ContentNode& node, GameObject& root, bool readSounds = true);
    // Public because a template registered unbuilt has its sounds read on their own, ahead of
    // BuildRoot.
    void ReadSounds(const ContentNode& sounds);

private:
    void Error(int line, const std::string& message) { batch_.Error(file_, line, message); }
    void BuildObject(const ContentNode& node, GameObject& object, const std::string& path, bool isRoot);
    void AddComponents(const ContentNode& list, GameObject& object, const std::string& path);
    void ApplyOverrides(Component& component, const ContentNode& fields, const std::string& where, int line,
                        bool isAnimator);
    void ReadClips(const ContentNode& clips, float defaultFps);
    bool ReadClip(const std::string& name, const ContentNode& node, float defaultFps, AnimationClip& clip);
    bool ParseEvent(std::string_view text, float fps, PendingEvent& out, std::string& problem);
    void ReadReferences(const ContentNode& references);
    void AssignControllers();

    Batch& batch_;
    const std::string& file_;
    TemplateInfo& info_;
    // Animators whose content names no controller, in the tree being built. They are collected
    // because the template's clip set is settled only after the tree is done. The pointers do not
    // own the components.
    std::vector<Component*> animatorsWithoutController_;
};

// The keys allowed at the top of a template. A key outside this set is reported and skipped.
const std::set<std::string>& RootKeys() {
    static const std::set<std::string> keys = {
        "template", "active", "tag",        "position", "rotation", "scale",     "components",
        "children", "clips",  "clips_from", "fps",      "sounds",   "references"};
    return keys;
}

// A child has a name instead of template, and none of the clip, sound and reference keys, which
// belong to the template as a whole.
const std::set<std::string>& ChildKeys() {
    static const std::set<std::string> keys = {"name",     "active", "tag",        "position",
                                               "rotation", "scale",  "components", "children"};
    return keys;
}

// The order matters: BuildObject collects the animators that lack a controller, the clip keys then
// settle info_.clipSet, and AssignControllers joins the two at the end.
void TemplateBuilder::BuildRoot(const ContentNode& node, GameObject& root, bool readSounds) {
    BuildObject(node, root, info_.name, true);

    // Frames per second for clips that give no fps of their own.
    float fps = 30;
    if (ContentNode fpsNode = node["fps"]) {
        if (!ReadFloat(fpsNode, fps) || fps <= 0) {
            Error(LineOf(fpsNode, info_.line),
                  info_.name + ": fps must be a positive number, got " + Describe(fpsNode));
            // A value such as 0 or -5 has already been read into fps when it is refused, so the
            // default must be put back. Clip lengths and event times divide by it.
            fps = 30;
        }
    }
    ContentNode clips = node["clips"];
    ContentNode clipsFrom = node["clips_from"];
    // Reported only. The branches below then use clips and ignore clips_from.
    if (clips && clipsFrom)
        Error(LineOf(clipsFrom, info_.line),
              info_.name + ": a template has either clips or clips_from, not both");
    if (clips) {
        info_.hasOwnClips = true;
        // A template with its own clips has its clip set under its own name, the name ReadClips
        // adds it by.
        info_.clipSet = info_.name;
        ReadClips(clips, fps);
    } else if (clipsFrom) {
        std::string set;
        // The assignment runs only when the node is a scalar, since || stops at the first true
        // operand.
        if (!clipsFrom.IsScalar() || (set = std::string(clipsFrom.Scalar())).empty()) {
            Error(LineOf(clipsFrom, info_.line),
                  info_.name + ": clips_from names a template, got " + Describe(clipsFrom));
        } else {
            info_.clipSet = set;
            // Recorded and not looked up here, because the named template may come later in the
            // batch. CheckAllContent resolves it.
            info_.clipSetReferences.push_back({set, file_, LineOf(clipsFrom, info_.line)});
        }
    }
    // ReadSounds appends to the lists in info_, so reading the same sounds into it twice would
    // double every name.
    if (ContentNode sounds = node["sounds"]; sounds && readSounds) ReadSounds(sounds);
    if (ContentNode references = node["references"]) ReadReferences(references);
    AssignControllers();
}

// Builds one object and calls itself for the children. The first loop reports unknown keys and
// handles the simple ones. Components and children are then looked up by key, so the order of keys
// in the file makes no difference.
void TemplateBuilder::BuildObject(const ContentNode& node, GameObject& object, const std::string& path,
                                  bool isRoot) {
    const std::set<std::string>& keys = isRoot ? RootKeys() : ChildKeys();
    std::vector<FieldOverride> placement;
    for (auto entry : node) {
        // A key that is a list or map becomes the empty string, which is in neither key set, so it
        // is reported as unknown.
        std::string key = entry.first.IsScalar() ? std::string(entry.first.Scalar()) : std::string();
        int line = LineOf(entry.first, info_.line);
        if (!keys.count(key)) {
            Error(line, path + ": unknown key " + Describe(entry.first));
            continue;
        }
        if (key == "position" || key == "rotation" || key == "scale") {
            // Collected for the Transform, which receives the placement keys together after the
            // loop.
            placement.push_back({key, entry.second, LineOf(entry.second, line)});
        } else if (key == "active") {
            bool active = true;
            if (ReadBool(entry.second, active))
                object.SetActive(active);
            else
                Error(LineOf(entry.second, line),
                      path + ": active: expected true or false, got " + Describe(entry.second));
        } else if (key == "tag") {
            if (!ReadString(entry.second, object.tag))
                Error(LineOf(entry.second, line),
                      path + ": tag: expected a string, got " + Describe(entry.second));
        }
    }
    // The placement keys are set as Transform fields, with the same readers and messages as
    // component fields. This comes before AddComponents, so a Transform entry in the components
    // list wins where both set a field.
    if (!placement.empty()) {
        OverrideVisitor visitor(placement, batch_, file_, path + ": Transform");
        object.transform()->VisitFields(visitor);
    }
    if (ContentNode components = node["components"]) AddComponents(components, object, path);

    ContentNode children = node["children"];
    // A children key with nothing after it means no children.
    if (!children || children.IsNull()) return;
    if (!children.IsSequence()) {
        Error(LineOf(children, info_.line), path + ": children must be a list, got " + Describe(children));
        return;
    }
    for (const ContentNode& childNode : children) {
        int line = LineOf(childNode, info_.line);
        if (!childNode.IsMap()) {
            Error(line, path + ": a child is a map with a name, got " + Describe(childNode));
            continue;
        }
        std::string name;
        ContentNode nameNode = childNode["name"];
        if (!nameNode || !ReadString(nameNode, name) || name.empty()) {
            Error(line, path + ": a child needs a name");
            // The child is still built, under a default name, so mistakes deeper inside it are
            // reported in the same run.
            name = "GameObject";
        }
        GameObject& raw = *object.CreateChild(name);
        // The path grows by one name per level, so messages about a child Gun of template Enemy
        // begin with "Enemy/Gun".
        BuildObject(childNode, raw, path + "/" + name, false);
    }
}

// Adds the listed components in order. A bad entry is reported and skipped, and the ones after it
// are still added.
void TemplateBuilder::AddComponents(const ContentNode& list, GameObject& object, const std::string& path) {
    if (list.IsNull()) return;
    if (!list.IsSequence()) {
        Error(LineOf(list, info_.line), path + ": components must be a list, got " + Describe(list));
        return;
    }
    for (const ContentNode& entry : list) {
        int line = LineOf(entry, info_.line);
        std::string className;
        // Left as it is when the entry is only a class name, so ApplyOverrides gets no fields.
        ContentNode fields;
        if (entry.IsScalar()) {
            className = std::string(entry.Scalar());
        } else if (entry.IsMap() && entry.size() == 1) {
            // The single key is the class name and its value is the map of fields.
            auto only = entry.begin();
            className = (*only).first.IsScalar() ? std::string((*only).first.Scalar()) : std::string();
            fields = (*only).second;
        } else if (entry.IsMap()) {
            // Fields written at the indentation of the class name land here: "- Mover:" followed
            // by "speed: 3" on the same level is one map with the two keys Mover and speed.
            Error(line, path + ": a component entry names one class; indent its fields under the class name");
            continue;
        } else {
            Error(line,
                  path + ": a component entry is a class name or {Class: {fields}}, got " + Describe(entry));
            continue;
        }
        Component* component = nullptr;
        // An object already has its Transform, so this entry sets fields on that one and creates
        // nothing.
        if (className == "Transform") {
            component = object.transform();
        } else if (!ComponentRegistry::Has(className)) {
            Error(line, path + ": unknown script class " + Quote(className));
            continue;
        } else {
            // The Has test above keeps an unknown name away from Create, which would return null
            // for it, and the component is dereferenced below.
            component = object.AddComponent(ComponentRegistry::Create(className));
        }
        // The cast also accepts classes derived from Animator, which a comparison of class names
        // would not.
        bool isAnimator = dynamic_cast<Animator*>(component) != nullptr;
        ApplyOverrides(*component, fields, path + ": " + className, line, isAnimator);
    }
}

// Runs even for a component without fields, because an Animator that names no controller has to be
// noted for AssignControllers. Otherwise it turns the map into overrides and lets the component
// take them in VisitFields.
void TemplateBuilder::ApplyOverrides(Component& component, const ContentNode& fields, const std::string& where,
                                     int line, bool isAnimator) {
    std::vector<FieldOverride> overrides;
    if (fields && !fields.IsNull()) {
        if (!fields.IsMap()) {
            Error(LineOf(fields, line), where + ": fields are a map of name: value, got " + Describe(fields));
        } else {
            for (auto entry : fields) {
                std::string name = entry.first.IsScalar() ? std::string(entry.first.Scalar()) : std::string();
                // The line is that of the field name, where both the type error and the unknown
                // field error should point.
                overrides.push_back({name, entry.second, LineOf(entry.first, line)});
            }
        }
    }
    bool namesController = false;
    for (const FieldOverride& o : overrides) {
        if (o.name != "controller") continue;
        // A controller with an empty value counts as named too, so the template's clip set is not
        // put in its place.
        namesController = true;
        // The controller of an Animator is the name of a clip set, so it is recorded for
        // CheckAllContent to look up.
        if (isAnimator && o.value.IsScalar() && !o.value.Scalar().empty())
            info_.clipSetReferences.push_back({std::string(o.value.Scalar()), file_, o.line});
    }
    if (isAnimator && !namesController) animatorsWithoutController_.push_back(&component);
    if (overrides.empty()) return;

    OverrideVisitor visitor(overrides, batch_, file_, where);
    component.VisitFields(visitor);
    // Only after VisitFields is it known which names the component has. What is left unused is
    // reported, so a misspelt field does not pass in silence.
    for (const FieldOverride& o : overrides)
        if (!o.used) Error(o.line, where + ": unknown field " + Quote(o.name));
}

// Gives the template's clip set to each Animator that named no controller, by setting the field as
// if the content had written it. Without a clip set the animators stay as they are.
void TemplateBuilder::AssignControllers() {
    if (info_.clipSet.empty()) return;
    for (Component* animator : animatorsWithoutController_) {
        // The override's node points into this tree, so the tree must live until VisitFields has
        // returned.
        const ContentTree clipSet = ContentTree::OfScalar(info_.clipSet);
        std::vector<FieldOverride> controller = {{"controller", clipSet.Root(), info_.line}};
        OverrideVisitor visitor(controller, batch_, file_, info_.name + ": Animator");
        animator->VisitFields(visitor);
        if (!controller[0].used)
            Error(info_.line, info_.name + ": Animator has no controller field to take the clip set");
    }
}

// --- Clips -----------------------------------------------------------------------------------

void TemplateBuilder::ReadClips(const ContentNode& clips, float defaultFps) {
    // Clips keep the order in which the map lists them.
    std::vector<ClipPtr> set;
    if (!clips.IsNull() && !clips.IsMap()) {
        Error(LineOf(clips, info_.line),
              info_.name + ": clips must be a map of clip name: {...}, got " + Describe(clips));
    } else {
        for (auto entry : clips) {
            auto clip = std::make_shared<AnimationClip>();
            if (!entry.first.IsScalar() || entry.first.Scalar().empty()) {
                Error(LineOf(entry.first, info_.line), info_.name + ": a clip needs a name");
                continue;
            }
            // A clip that cannot be read at all is left out, and the rest of the set is kept.
            if (ReadClip(std::string(entry.first.Scalar()), entry.second, defaultFps, *clip))
                set.push_back(std::move(clip));
        }
    }
    // Added even when no clip could be read, so the name stored in info_.clipSet gets a set, if
    // perhaps an empty one.
    ClipLibrary::Add(info_.name, std::move(set));
}

// Returns false only when the node is not a map. Other mistakes are reported and the clip is still
// added, with bad events dropped.
bool TemplateBuilder::ReadClip(const std::string& name, const ContentNode& node, float defaultFps,
                               AnimationClip& clip) {
    static constexpr std::string_view keys[] = {"length", "frames", "fps", "loop", "events"};
    // Put together only for a message.
    auto where = [&] { return info_.name + ": clip " + name; };
    int clipLine = LineOf(node, info_.line);
    if (!node.IsMap()) {
        Error(clipLine, where() + ": expected {length or frames, fps, loop, events}, got " + Describe(node));
        return false;
    }
    clip.name = name;
    // The template's rate applies unless the clip's own fps replaces it below.
    clip.frameRate = defaultFps;
    for (auto entry : node) {
        const std::string_view key = entry.first.IsScalar() ? entry.first.Scalar() : std::string_view();
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys))
            Error(LineOf(entry.first, clipLine), where() + ": unknown key " + Describe(entry.first));
    }
    // Read before frames and events, whatever their order in the file, because both are converted
    // to seconds with this rate.
    if (ContentNode fps = node["fps"]) {
        if (!ReadFloat(fps, clip.frameRate) || clip.frameRate <= 0) {
            Error(LineOf(fps, clipLine), where() + ": fps must be a positive number, got " + Describe(fps));
            // A refused zero or negative number is already in frameRate and must not reach the
            // divisions below.
            clip.frameRate = defaultFps;
        }
    }
    if (ContentNode loop = node["loop"]) {
        if (!ReadBool(loop, clip.loop))
            Error(LineOf(loop, clipLine), where() + ": loop: expected true or false, got " + Describe(loop));
    }
    ContentNode length = node["length"];
    ContentNode frames = node["frames"];
    if (length && frames) {
        Error(clipLine, where() + ": give length or frames, not both");
    } else if (length) {
        if (!ReadFloat(length, clip.length) || clip.length <= 0) {
            Error(LineOf(length, clipLine),
                  where() + ": length must be a positive number of seconds, got " + Describe(length));
            // Replaces a refused length, which may be zero or negative, with one second.
            clip.length = 1;
        }
    } else if (frames) {
        int count = 0;
        if (!ReadInt(frames, count) || count <= 0) {
            Error(LineOf(frames, clipLine),
                  where() + ": frames must be a positive integer, got " + Describe(frames));
        } else {
            // Frames become seconds at the clip's rate: 15 frames at 30 fps give a length of 0.5.
            clip.length = static_cast<float>(count) / clip.frameRate;
        }
    } else {
        Error(clipLine, where() + ": needs length (seconds) or frames");
    }

    ContentNode events = node["events"];
    // Events are optional, so a clip without them is complete here.
    if (!events || events.IsNull()) return true;
    if (!events.IsSequence()) {
        Error(LineOf(events, clipLine),
              where() + ": events must be a list of \"FRAME Function ARG\", got " + Describe(events));
        return true;
    }
    // Events are collected first, then sorted, then moved into the clip, so the file may list them
    // in any order.
    std::vector<PendingEvent> pending;
    pending.reserve(events.size());
    for (const ContentNode& eventNode : events) {
        int line = LineOf(eventNode, clipLine);
        PendingEvent event;
        event.line = line;
        std::string problem;
        if (!eventNode.IsScalar()) {
            Error(line, where() + ": an event is a string \"FRAME Function ARG\", got " + Describe(eventNode));
        } else if (!ParseEvent(eventNode.Scalar(), clip.frameRate, event, problem)) {
            Error(line, where() + ": bad event \"" + std::string(eventNode.Scalar()) + "\": " + problem);
        } else {
            pending.push_back(std::move(event));
        }
    }
    // Compares whole frames and not times in seconds. The stable sort keeps events on the same
    // frame in the order they were written.
    auto earlier = [](const PendingEvent& a, const PendingEvent& b) { return a.frame < b.frame; };
    if (!std::is_sorted(pending.begin(), pending.end(), earlier))
        std::stable_sort(pending.begin(), pending.end(), earlier);
    clip.events.reserve(pending.size());
    for (PendingEvent& event : pending) {
        auto at = [&] { return where() + ": event at frame " + std::to_string(event.frame) + " "; };
        // This and the next check add findings, not errors, and the event stays in the clip.
        // Findings are logged as warnings when the template is built, and CheckAllContent returns
        // them as problems.
        if (!ComponentRegistry::HasEventFunction(event.event.function))
            info_.findings.push_back(
                {file_, event.line, at() + "calls " + event.event.function + ", which no component declares"});
        // The margin allows for rounded lengths: with length 0.3333, an event on frame 10 at 30
        // fps lies at about 0.33333, which is 0.00003 over and still accepted. An event exactly at
        // the end is in range.
        if (event.event.time > clip.length + 1e-4f)
            info_.findings.push_back(
                {file_, event.line, at() + "lies past the clip's end (" + std::to_string(clip.length) + " s)"});
        clip.events.push_back(std::move(event.event));
    }
    return true;
}

// "FRAME Function ARG": the frame at the clip's frame rate, the function name, and an optional
// argument (int if it reads as one, else float if it reads as one, else a string; quotes keep a
// string a string).
bool TemplateBuilder::ParseEvent(std::string_view text, float fps, PendingEvent& out,
                                 std::string& problem) {
    // Views into the event text are cut off piece by piece. "12 PlaySound 'big hit'" gives the
    // frame 12, the function PlaySound and the rest 'big hit', with the quotes still on.
    std::string_view rest = Trim(text);
    // Takes the text up to the next space or tab and leaves the trimmed remainder in `rest`. When
    // nothing is left it returns an empty word.
    auto nextWord = [&rest]() {
        size_t end = rest.find_first_of(" \t");
        std::string_view word = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
        return word;
    };
    std::string_view frameText = nextWord();
    std::string_view function = nextWord();
    // An empty event also fails here, because ParseInt refuses empty text.
    if (!ParseInt(frameText, out.frame) || out.frame < 0) {
        problem = "the frame must be a whole number of 0 or more";
        return false;
    }
    if (function.empty()) {
        problem = "no function name";
        return false;
    }
    // Frame 12 at 30 fps becomes 0.4 seconds.
    out.event.time = static_cast<float>(out.frame) / fps;
    out.event.function = function;
    if (rest.empty()) return true;

    ClipEventArg& arg = out.event.arg;
    char quote = rest[0];
    if (quote == '"' || quote == '\'') {
        // A lone quote is both the first and the last character, so the length test is needed to
        // catch it.
        if (rest.size() < 2 || rest.back() != quote) {
            problem = "an unclosed quote";
            return false;
        }
        // The text between the outer quotes is kept as it stands, with no escapes processed.
        // Quoted digits such as '12' therefore stay a string.
        arg.stringValue = rest.substr(1, rest.size() - 2);
        return true;
    }
    if (rest.find_first_of(" \t") != std::string::npos) {
        problem = "more than one argument (quote a string with spaces)";
        return false;
    }
    // An integer fills both number fields, so "3" also gives 3.0 to a handler that reads the
    // float. "2.5" sets only floatValue, and so does a whole number too large for an int.
    if (ParseInt(rest, arg.intValue)) {
        arg.floatValue = static_cast<float>(arg.intValue);
    } else if (!ParseFloat(rest, arg.floatValue)) {
        arg.stringValue = rest;
    }
    return true;
}

// --- Sounds and references -------------------------------------------------------------------

void TemplateBuilder::ReadSounds(const ContentNode& sounds) {
    // A sounds key with nothing after it means no lists.
    if (sounds.IsNull()) return;
    if (!sounds.IsMap()) {
        Error(LineOf(sounds, info_.line),
              info_.name + ": sounds must be a map of list name: [clips], got " + Describe(sounds));
        return;
    }
    for (auto entry : sounds) {
        std::string listName = entry.first.IsScalar() ? std::string(entry.first.Scalar()) : std::string();
        int line = LineOf(entry.first, info_.line);
        const std::string where = info_.name + ": sound list " + listName;
        // The lookup creates the list, so a name given in the content exists in info_ even if its
        // value is empty or wrong.
        std::vector<std::string>& list = info_.soundLists[listName];
        if (!entry.second.IsSequence()) {
            if (!entry.second.IsNull())
                Error(line, where + ": expected a list of clip names, got " + Describe(entry.second));
            continue;
        }
        list.reserve(list.size() + entry.second.size());
        for (const ContentNode& item : entry.second) {
            int itemLine = LineOf(item, line);
            if (!item.IsScalar() || item.Scalar().empty()) {
                Error(itemLine, where + ": expected a clip name, got " + Describe(item));
                continue;
            }
            const std::string_view text = item.Scalar();
            // Length in seconds for a clip given by name alone.
            float length = 0.5f;
            std::string_view nameText = text;
            // The last colon splits name and length, so a name may contain colons if a length
            // follows: "ui:click:0.2" gives "ui:click" and 0.2. Without a length, "ui:click" is an
            // error, as "click" is no number.
            if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
                nameText = text.substr(0, colon);
                if (!ParseFloat(text.substr(colon + 1), length) || length < 0 || nameText.empty()) {
                    Error(itemLine, where + ": \"" + std::string(text) + "\" is not name or name:seconds");
                    continue;
                }
            }
            std::string name(nameText);
            // Registered for each mention, and before the name is moved into the list.
            SoundClipLibrary::Register(name, length);
            list.push_back(std::move(name));
        }
    }
}

// Only records the names with their lines. The templates they refer to may not be loaded yet, so
// CheckAllContent tests them later.
void TemplateBuilder::ReadReferences(const ContentNode& references) {
    if (references.IsNull()) return;
    if (!references.IsSequence()) {
        Error(LineOf(references, info_.line),
              info_.name + ": references must be a list of template names, got " + Describe(references));
        return;
    }
    for (const ContentNode& item : references) {
        int line = LineOf(item, info_.line);
        if (!item.IsScalar() || item.Scalar().empty())
            Error(line, info_.name + ": references: expected a template name, got " + Describe(item));
        else
            info_.templateReferences.push_back({std::string(item.Scalar()), file_, line});
    }
}

// --- Files -----------------------------------------------------------------------------------

void Batch::LoadText(const std::string& text, const std::string& file) {
    // Text the build has read before comes as its tree from the content pack.
    if (const ContentPack* pack = ContentPack::Default()) {
        if (const ContentTreeData* tree = pack->Find(text)) {
            LoadTree(*tree, file, nullptr);
            return;
        }
    }
    // Shared, so that closures for templates built later can hold the tree after this function
    // returns.
    auto tree = std::make_shared<ContentTree>();
    std::string problem;
    int line = 0;
    // A syntax error drops the whole text, so no template from it is loaded.
    if (!ContentTree::FromYaml(text, *tree, problem, line)) {
        Error(file, line, "YAML: " + problem);
        return;
    }
    // Set only while this tree is loaded. LoadTemplate shares it with the source record of each
    // unbuilt template, which therefore keeps the text after the reset below.
    text_ = std::make_shared<const std::string>(text);
    LoadTree(tree->Data(), file, tree);
    text_ = nullptr;
}

void Batch::LoadTree(const ContentTreeData& tree, const std::string& file,
                     const std::shared_ptr<const ContentTree>& owner) {
    // Node 0 is the root, and its items are the documents, so one file may hold several.
    for (const ContentNode& document : ContentNode(&tree, 0)) LoadDocument(document, file, owner);
}

void Batch::LoadDocument(const ContentNode& document, const std::string& file,
                         const std::shared_ptr<const ContentTree>& owner) {
    // An empty document is skipped without an error.
    if (document.IsNull()) return;
    if (document.IsMap()) {
        LoadTemplate(document, file, owner);
    } else if (document.IsSequence()) {
        // A list may mix good and bad items: a wrong one is reported and the others still load.
        for (const ContentNode& item : document) {
            if (item.IsMap())
                LoadTemplate(item, file, owner);
            else
                Error(file, LineOf(item, 0),
                      "expected a template (a map with template: name), got " + Describe(item));
        }
    } else {
        Error(file, LineOf(document, 0),
              "expected a template or a list of templates, got " + Describe(document));
    }
}

// Checks the name, then either registers the template unbuilt or builds it and adds it to the
// store. A template without a usable name, or with one this batch has already seen, is left out.
void Batch::LoadTemplate(const ContentNode& node, const std::string& file,
                         const std::shared_ptr<const ContentTree>& owner) {
    int line = LineOf(node, 0);
    ContentNode nameNode = node["template"];
    if (!nameNode || !nameNode.IsScalar() || nameNode.Scalar().empty()) {
        Error(file, line, "a template needs template: <name>");
        return;
    }
    std::string name(nameNode.Scalar());
    // The first definition stays, and the error names both places.
    if (auto it = definedAt_.find(name); it != definedAt_.end()) {
        Error(file, LineOf(nameNode, line),
              "template " + name + " is defined twice (first at " + it->second.file + ":" +
                  std::to_string(it->second.line) + ")");
        return;
    }
    // Recorded before the body is read, so a template with errors still counts as defined for the
    // duplicate test.
    definedAt_[name] = {name, file, line};

    TemplateInfo info;
    info.name = name;
    info.file = file;
    info.line = line;
    if (building_ == Building::OnFirstUse) {
        // The sound lists are read now: every clip a template names is known from the start, and
        // clips register in the order of the files, as a batch built at once registers them.
        if (ContentNode sounds = node["sounds"]) {
            // An exception becomes an error of this template, so the rest of the batch still
            // loads.
            try {
                TemplateBuilder(*this, file, info).ReadSounds(sounds);
            } catch (const std::exception& e) {
                Error(file, line, name + ": " + e.what());
            }
        }
        // Runs after this batch may be gone, so it captures by value and collects errors in a
        // batch of its own. `node` only points into the tree, and holding `owner` keeps a parsed
        // tree alive. The sounds are skipped because they were read above.
        auto build = [node, owner](GameObject& root, TemplateInfo& built) {
            Batch batch;
            try {
                TemplateBuilder builder(batch, built.file, built);
                builder.BuildRoot(node, root, false);
            } catch (const std::exception& e) {
                batch.Error(built.file, built.line, built.name + ": " + e.what());
            }
            for (const ContentError& finding : built.findings) Log::Warning(finding.ToString());
            return std::move(batch.errors);
        };
        // A parsed tree is recorded as its text and node index, a pack tree as the tree itself and
        // the index.
        const TemplateSource source =
            owner ? TemplateSource{nullptr, node.index(), text_} : TemplateSource{node.tree(), node.index(), {}};
        // `info` is moved away here, so later lines use the separate `name`. Errors returned by
        // the store join those of the batch.
        for (ContentError& e : AddUnbuiltFrom(source, std::move(info), std::move(build)))
            errors.push_back(std::move(e));
        loaded.push_back(name);
        return;
    }
    // From here on the template is built at once, in this batch, sounds included.
    auto root = std::make_unique<GameObject>(name);
    try {
        TemplateBuilder builder(*this, file, info);
        builder.BuildRoot(node, *root);
    } catch (const std::exception& e) {
        Error(file, line, name + ": " + e.what());
    }
    for (const ContentError& finding : info.findings) Log::Warning(finding.ToString());
    // Added even after errors, with as much of the template as could be read.
    Resources::Add(std::move(root), std::move(info));
    loaded.push_back(name);
}

void Batch::LoadFile(const std::string& path) {
    // A file the pack carries is read from it (the browser ships no YAML beside the pack).
    if (const ContentPack* pack = ContentPack::Default()) {
        // This lookup goes by path, while the one in LoadText goes by the text itself. A file read
        // from disk can therefore still get its tree from the pack.
        if (const ContentTreeData* tree = pack->FindFile(path)) {
            LoadTree(*tree, path, nullptr);
            return;
        }
    }
    std::string text;
    if (!ReadContentFile(path, text)) {
        Error(path, 0, "cannot read the file");
        return;
    }
    LoadText(text, path);
}

void Batch::LoadFolder(const std::string& dir) {
    // A folder the pack carries is the pack's list of it.
    if (const ContentPack* pack = ContentPack::Default()) {
        const std::vector<std::string> carried = pack->FilesUnder(dir);
        // An empty list means the pack has nothing under this folder, and the disk is searched
        // instead.
        if (!carried.empty()) {
            for (const std::string& path : carried) LoadFile(path);
            return;
        }
    }
    std::vector<std::string> paths;
    std::string problem;
    // When a listing breaks off midway, the error is recorded and the files found so far are still
    // loaded.
    if (!ListContentFiles(dir, paths, problem)) Error(dir, 0, problem);
    for (const std::string& path : paths) LoadFile(path);
}

}  // namespace

// Replaces `paths` with the .yaml and .yml files under `dir`, subfolders included. The extension
// must be in lower case.
bool ListContentFiles(const std::string& dir, std::vector<std::string>& paths, std::string& error) {
    namespace fs = std::filesystem;
    paths.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "the content folder does not exist";
        return false;
    }
    // The error-code overloads report a folder that cannot be opened or stepped through in `ec`
    // instead of throwing, and the loop then ends.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string extension = it->path().extension().string();
        if (extension == ".yaml" || extension == ".yml") paths.push_back(it->path().string());
    }
    // Directory order differs between file systems. Sorting fixes the load order, which decides
    // which of two definitions of a template is kept.
    std::sort(paths.begin(), paths.end());
    if (ec) {
        error = "cannot list the content folder: " + ec.message();
        return false;
    }
    return true;
}

// Reads the file in one go after asking for its size. On a failed read `text` may already have
// been resized, so use it only when this returns true.
bool ReadContentFile(const std::string& path, std::string& text) {
    // Binary mode keeps line endings as they are and makes the size from tellg match the bytes
    // that read delivers.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // tellg gives -1 on failure, which would turn into a huge size in the cast below.
    if (size < 0) return false;
    text.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(text.data(), size));
}

// The text is loaded as one batch. The file name is not opened and serves only for messages and
// the template's info.
std::vector<ContentError> LoadTemplatesFromString(const std::string& text,
                                                  const std::string& virtualFileName) {
    Batch batch;
    batch.LoadText(text, virtualFileName);
    // `errors` is a member and not a local variable, so without the explicit move it would be
    // copied.
    return std::move(batch.errors);
}

std::vector<ContentError> LoadTemplatesFromFile(const std::string& path) {
    Batch batch;
    batch.LoadFile(path);
    return std::move(batch.errors);
}

std::vector<ContentError> LoadTemplatesFromFolder(const std::string& dir) {
    Batch batch;
    batch.LoadFolder(dir);
    return std::move(batch.errors);
}

// Reports what shows without building: unreadable files, bad or repeated names and faulty sound
// lists. Errors in the rest of a template appear when it is first built.
std::vector<ContentError> RegisterTemplatesFromFolder(const std::string& dir) {
    Batch batch(Batch::Building::OnFirstUse);
    batch.LoadFolder(dir);
    return std::move(batch.errors);
}

// Loads and builds the whole folder into the store, then checks names across templates. It must
// wait until all are loaded, as a template may refer to one in a later file.
std::vector<ContentError> CheckAllContent(const std::string& dir) {
    Batch batch;
    batch.LoadFolder(dir);
    std::vector<ContentError> problems = std::move(batch.errors);
    for (const std::string& name : batch.loaded) {
        const TemplateInfo* info = Resources::Info(name);
        if (!info) continue;
        // An ordinary load only logs findings as warnings. Here they count as problems.
        problems.insert(problems.end(), info->findings.begin(), info->findings.end());
        // The lookup asks the whole store, so a template loaded by an earlier call also satisfies
        // a reference.
        for (const ContentReference& ref : info->templateReferences)
            if (!Resources::Has(ref.name))
                problems.push_back(
                    {ref.file, ref.line,
                     name + ": references template " + ref.name + ", which no content defines"});
        // Covers both clips_from and the controllers named by Animators, as both were recorded in
        // this list.
        for (const ContentReference& ref : info->clipSetReferences)
            if (!ClipLibrary::Has(ref.name))
                problems.push_back({ref.file, ref.line,
                                    name + ": uses clip set " + ref.name + ", which no template defines"});
    }
    return problems;
}

}  // namespace engine

/*
 * Feeds YAML text, and folders written to a temporary place, through the content loader and checks
 * what comes out: template trees, clip sets, sound lists and error reports. Text loaded from a
 * string is looked up through Resources, ClipLibrary and SoundClipLibrary, and some templates are
 * instantiated in a World to see the copy work. Those libraries are shared by the whole process,
 * so templates stay registered after a test and the tests use distinct template names. The folder
 * tests cover the check for dangling names and the later path, where templates are registered
 * first and built when needed.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Animator.h"
#include "engine/SoundClipLibrary.h"
#include "engine/ClipLibrary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Content.h"
#include "engine/ContentDir.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateSource.h"
#include "engine/World.h"

namespace engine {
namespace {

// A script class with one field of every kind that content can set.
class ContentTestFields : public Component {
    ENGINE_COMPONENT(ContentTestFields)
public:
    // The defaults matter to the tests. A speed of 1 or a count of 0 shows that content left the
    // field alone, and the z of 9 shows that a two-number list sets only x and y.
    float speed = 1;
    int count = 0;
    bool flag = false;
    std::string label = "none";
    Vec2 offset;
    Vec3 target{0, 0, 9};
    Color tint;
    std::vector<float> weights;
    std::vector<int> frames;
    std::vector<std::string> names;

    // The strings are the keys that the YAML in these tests uses, so renaming one breaks the
    // content text and the expected error messages. A key that is not visited is reported as an
    // unknown field.
    void VisitFields(FieldVisitor& v) override {
        Component::VisitFields(v);
        v.Field("speed", speed);
        v.Field("count", count);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("target", target);
        v.Field("tint", tint);
        v.Field("weights", weights);
        v.Field("frames", frames);
        v.Field("names", names);
    }
};
// Content names its classes by text, so the class has to be registered before a components entry
// can create it. NoSuchScript in the tests below has no such line and is refused.
ENGINE_REGISTER_COMPONENT(ContentTestFields);

// Records the clip events it is sent.
class ContentTestListener : public Component {
    ENGINE_COMPONENT(ContentTestListener)
public:
    std::vector<std::string> heard;

    // Returns false for a function it does not know, so the event counts as not handled here. A
    // text argument is stored as it is and otherwise the integer is stored as text:
    // "ContentTestMark last" gives "last" and "ContentTestMark 1" gives "1".
    bool OnAnimationEvent(const std::string& function, const ClipEventArg& arg) override {
        if (function != "ContentTestMark") return false;
        heard.push_back(arg.stringValue.empty() ? std::to_string(arg.intValue) : arg.stringValue);
        return true;
    }
};
ENGINE_REGISTER_COMPONENT(ContentTestListener);
// The folder check accepts an event only if its function name has been declared.
// ContentTestUndeclared is left without a declaration so that the check has something to report.
ENGINE_DECLARE_EVENT_FUNCTION(contentTestMark, "ContentTestMark");

// Joins the errors one to a line for failure messages, and gives an empty string when there are
// none.
std::string Describe(const std::vector<ContentError>& errors) {
    std::string out;
    for (const ContentError& e : errors) out += e.ToString() + "\n";
    return out;
}

// Gives null both for an unknown set and for an unknown clip name. The result points into the
// library's own list, so use it before that set is defined again.
const ClipPtr* FindClip(const std::string& set, const std::string& name) {
    const std::vector<ClipPtr>* clips = ClipLibrary::Find(set);
    if (!clips) return nullptr;
    for (const ClipPtr& clip : *clips)
        if (clip->name == name) return &clip;
    return nullptr;
}

TEST(ContentTest, TemplateTreeIsBuiltOutsideEverySceneAndInstantiates) {
    const char* text = R"(
template: ContentTest.Fighter
tag: Player
position: [1, 2, 0]
components:
  - ContentTestFields: {speed: 2.5, label: 根}
children:
  - name: 角色位置
    position: [0, 1.5, 0]
    rotation: [0, 180, 0]
    components:
      - ContentTestFields: {count: 7}
    children:
      - name: 角色图片
        scale: [2, 3]
        tag: Sprite
  - name: 影子
    active: false
    components:
      - Transform: {scale: [0.5, 0.25]}
)";
    // The loader returns its problems instead of throwing, so an empty list means success. The
    // file name is only a label for error messages, as the text comes from memory.
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "fighter.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);

    const GameObject* tpl = Resources::Load("ContentTest.Fighter");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(tpl->IsTemplate());
    EXPECT_EQ(tpl->name, "ContentTest.Fighter");
    ASSERT_EQ(tpl->children().size(), 2u);
    EXPECT_TRUE(tpl->children()[0]->IsTemplate());
    EXPECT_EQ(tpl->children()[0]->parent(), tpl);

    World world;
    // Instantiation copies the whole tree into the world and adds "(Clone)" to the root's name
    // only, which is why the children can still be found by their own names below.
    GameObject* copy = world.Instantiate(*tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "ContentTest.Fighter(Clone)");
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->transform()->localPosition, Vec3(1, 2, 0));
    auto* rootFields = copy->GetComponent<ContentTestFields>();
    ASSERT_NE(rootFields, nullptr);
    EXPECT_EQ(rootFields->speed, 2.5f);
    EXPECT_EQ(rootFields->label, "根");
    EXPECT_EQ(rootFields->count, 0);  // untouched fields keep their defaults

    Transform* body = copy->transform()->Find("角色位置");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->localPosition, Vec3(0, 1.5f, 0));
    EXPECT_EQ(body->localEulerAngles, Vec3(0, 180, 0));
    ASSERT_NE(body->gameObject()->GetComponent<ContentTestFields>(), nullptr);
    EXPECT_EQ(body->gameObject()->GetComponent<ContentTestFields>()->count, 7);
    // The root set speed to 2.5, but this child's component keeps the default 1, because each
    // component entry takes only its own overrides.
    EXPECT_EQ(body->gameObject()->GetComponent<ContentTestFields>()->speed, 1.0f);

    // The path names each level from the root's child downwards, separated by slashes. The root's
    // own name is not part of it.
    Transform* sprite = copy->transform()->Find("角色位置/角色图片");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->localScale, Vec3(2, 3, 1));  // [x, y] keeps z
    EXPECT_EQ(sprite->gameObject()->tag, "Sprite");
    // Position composes through the tree: root (1, 2) + body (0, 1.5).
    EXPECT_NEAR(sprite->position().y, 3.5f, 1e-5f);

    Transform* shadow = copy->transform()->Find("影子");
    ASSERT_NE(shadow, nullptr);
    // The flag in the content belongs to this child alone, so the root is still active in the
    // hierarchy at the end of the test.
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    EXPECT_EQ(shadow->localScale, Vec3(0.5f, 0.25f, 1));
    EXPECT_EQ(shadow->gameObject()->components().size(), 1u);  // the entry set the one transform
    EXPECT_TRUE(copy->activeInHierarchy());
}

TEST(ContentTest, EveryFieldKindTakesItsOverride) {
    const char* text = R"(
template: ContentTest.Fields
components:
  - ContentTestFields:
      speed: -3
      count: 12
      flag: true
      label: "12"
      offset: [0.5, -1]
      target: [1, 2]
      tint: "#ff800040"
      weights: [0.25, 1]
      frames: [3, 5, 8]
      names: [一, two]
  - ContentTestFields: {tint: [0.5, 0.25, 1]}
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "fields.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    const GameObject* tpl = Resources::Load("ContentTest.Fields");
    ASSERT_NE(tpl, nullptr);
    std::vector<ContentTestFields*> all = tpl->GetComponents<ContentTestFields>();
    // Two entries of the same class make two components, kept in file order. The second sets only
    // its tint, which tests the list form of a colour beside the hex form of the first.
    ASSERT_EQ(all.size(), 2u);
    const ContentTestFields& f = *all[0];
    EXPECT_EQ(f.speed, -3.0f);
    EXPECT_EQ(f.count, 12);
    EXPECT_TRUE(f.flag);
    // The quotes keep 12 a text in the YAML, and the field is a string, so no conversion to a
    // number takes place.
    EXPECT_EQ(f.label, "12");
    EXPECT_EQ(f.offset, Vec2(0.5f, -1));
    EXPECT_EQ(f.target, Vec3(1, 2, 9));  // [x, y] keeps z
    // The hex pairs are red, green, blue and alpha: ff is 255 and gives 1, 80 is 128, 00 is 0 and
    // 40 is 64, each divided by 255.
    EXPECT_EQ(f.tint, Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    EXPECT_EQ(f.weights, (std::vector<float>{0.25f, 1}));
    EXPECT_EQ(f.frames, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(f.names, (std::vector<std::string>{"一", "two"}));
    // A list of three numbers leaves the colour opaque, with alpha 1.
    EXPECT_EQ(all[1]->tint, Color(0.5f, 0.25f, 1, 1));
}

// Numbers read as the C library reads them, bit for bit: short decimals, and the texts past
// them (more digits, exponents, a sign, leading zeros, no digit before or after the point).
TEST(ContentTest, NumbersReadAsTheCLibraryReadsThem) {
    // Several of these cannot be held exactly in a float, so rounding shows. For example 16777217
    // is one more than 2 to the 24th power and must become 16777216, the nearest even choice.
    const std::vector<std::string> texts = {
        "0.1",       "0.25",     "-1.5",       "3.14159",     "1.0000001",  "0.1234567", "9999999",
        "16777217",  "12345678", "0.00000001", "0.0000000001", "0.00000000001", "1e-3",  "2.5E2",
        ".5",        "5.",       "007",        "-0",          "-.75",       "+2",        "1.5000000",
        "123.4567",  "0.3",      "3e38",       "1234567.8",   "0.0000001"};
    // Builds one YAML list from all the texts, with no separator before the first, so that a
    // single load reads every number through the same float list field.
    std::string list;
    for (const std::string& t : texts) list += (list.empty() ? "" : ", ") + t;
    const std::vector<ContentError> errors = LoadTemplatesFromString(
        "template: ContentTest.Numbers\ncomponents:\n  - ContentTestFields: {weights: [" + list + "]}\n",
        "numbers.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    const GameObject* tpl = Resources::Load("ContentTest.Numbers");
    ASSERT_NE(tpl, nullptr);
    const std::vector<float>& read = tpl->GetComponent<ContentTestFields>()->weights;
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(read.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const float expected = std::strtof(texts[i].c_str(), nullptr);
        // Comparing the bytes also checks the sign of zero. With a plain comparison "-0" would
        // pass even if it were read as +0.
        EXPECT_EQ(std::memcmp(&read[i], &expected, sizeof expected), 0)
            << texts[i] << ": " << read[i] << " against " << expected;
    }
}

// Checks how frames become seconds, how event arguments are typed and in which order events end
// up. The event at frame 4 is written second in the file but must come out first.
TEST(ContentTest, ClipsBecomeTheTemplatesClipSetWithEventsInFrameOrder) {
    const char* text = R"(
template: ContentTest.Clips
fps: 20
components:
  - Animator
children:
  - name: Body
    components:
      - Animator: {speed: 2}
clips:
  普攻1段:
    frames: 40
    events:
      - 12 A动画事件 3
      - 4 ContentTestMark first
      - 12 ContentTestMark 2
      - 12 ContentTestMark 1.5
      - 40 攻击结束
      - 20 ContentTestMark "7"
      - "30 ContentTestMark 'two words'"
  待机: {length: 0.75, fps: 60, loop: true}
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "clips.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);

    const ClipPtr* attack = FindClip("ContentTest.Clips", "普攻1段");
    ASSERT_NE(attack, nullptr);
    const AnimationClip& a = **attack;
    EXPECT_EQ(a.frameRate, 20.0f);  // the template's fps
    // 40 frames at 20 frames a second last 2 seconds. Event times are worked out the same way, so
    // frame 12 falls at 0.6 s and frame 40 exactly at the end.
    EXPECT_FLOAT_EQ(a.length, 2.0f);
    EXPECT_FALSE(a.loop);
    struct Expected {
        float time;
        const char* function;
        int intValue;
        float floatValue;
        const char* stringValue;
    };
    // A whole number fills both the integer and the float, a fraction such as 1.5 fills only the
    // float and leaves the integer 0, and text fills only the string. An event without an argument
    // leaves all three empty or zero.
    const Expected expected[] = {
        {0.2f, "ContentTestMark", 0, 0, "first"},
        {0.6f, "A动画事件", 3, 3, ""},  // equal frames keep the file order
        {0.6f, "ContentTestMark", 2, 2, ""},
        {0.6f, "ContentTestMark", 0, 1.5f, ""},
        {1.0f, "ContentTestMark", 0, 0, "7"},  // quoted: stays a string
        {1.5f, "ContentTestMark", 0, 0, "two words"},
        {2.0f, "攻击结束", 0, 0, ""},
    };
    // Both lists are read with one index below, so a wrong count has to stop the test here.
    ASSERT_EQ(a.events.size(), std::size(expected));
    for (size_t i = 0; i < a.events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(a.events[i].time, expected[i].time);
        EXPECT_EQ(a.events[i].function, expected[i].function);
        EXPECT_EQ(a.events[i].arg.intValue, expected[i].intValue);
        EXPECT_EQ(a.events[i].arg.floatValue, expected[i].floatValue);
        EXPECT_EQ(a.events[i].arg.stringValue, expected[i].stringValue);
    }

    const ClipPtr* idle = FindClip("ContentTest.Clips", "待机");
    ASSERT_NE(idle, nullptr);
    // The clip's own fps wins over the template's 20. Its length is given in seconds, so the rate
    // does not change the 0.75.
    EXPECT_EQ((*idle)->frameRate, 60.0f);
    EXPECT_FLOAT_EQ((*idle)->length, 0.75f);
    EXPECT_TRUE((*idle)->loop);

    // Every animator of the tree plays the template's clip set.
    const GameObject* tpl = Resources::Load("ContentTest.Clips");
    ASSERT_NE(tpl, nullptr);
    // The true argument asks for inactive objects as well. The search covers the root and its
    // child, and the child's animator comes second, which the speed check below relies on.
    std::vector<Animator*> animators = tpl->GetComponentsInChildren<Animator>(true);
    ASSERT_EQ(animators.size(), 2u);
    for (Animator* animator : animators) EXPECT_EQ(animator->controller, "ContentTest.Clips");
    EXPECT_EQ(animators[1]->speed, 2.0f);
    EXPECT_EQ(Resources::Info("ContentTest.Clips")->clipSet, "ContentTest.Clips");
}

// A template that names another in clips_from plays that one's clips and gets no set of its own.
// The name only fills a controller that content left unset.
TEST(ContentTest, SharedAndNamedClipSets) {
    const char* text = R"(
- template: ContentTest.SharedOwner
  clips:
    spin: {frames: 10}
- template: ContentTest.SharedUser
  clips_from: ContentTest.SharedOwner
  components:
    - Animator
    - Animator: {controller: ContentTest.Elsewhere}
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "shared.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    const GameObject* user = Resources::Load("ContentTest.SharedUser");
    ASSERT_NE(user, nullptr);
    std::vector<Animator*> animators = user->GetComponents<Animator>();
    ASSERT_EQ(animators.size(), 2u);
    EXPECT_EQ(animators[0]->controller, "ContentTest.SharedOwner");
    EXPECT_EQ(animators[1]->controller, "ContentTest.Elsewhere");  // a named controller is kept
    EXPECT_FALSE(ClipLibrary::Has("ContentTest.SharedUser"));
}

TEST(ContentTest, ClipEventsReachTheInstantiatedObjectsComponents) {
    const char* text = R"(
template: ContentTest.Beeper
components:
  - Animator
  - ContentTestListener
clips:
  beep:
    frames: 9
    events: ["6 ContentTestMark last", "3 ContentTestMark 1", "3 ContentTestMark 2"]
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "beeper.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    World world;
    GameObject* copy = world.Instantiate(*Resources::Load("ContentTest.Beeper"));
    // Twenty steps make a third of a second, long enough to pass frame 6 here. The clip does not
    // ask to loop, so each mark is expected once.
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    auto* listener = copy->GetComponent<ContentTestListener>();
    ASSERT_NE(listener, nullptr);
    // The events are listed with frame 6 first but are heard by frame. The two at frame 3 keep the
    // order in which the file lists them.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"1", "2", "last"}));
}

// An entry is a clip name or name:seconds. The list keeps the bare names, with repeats, while the
// length goes to the sound library; hit has no length written and gets 0.5.
TEST(ContentTest, SoundListsRegisterTheirClips) {
    const char* text = R"(
template: ContentTest.Voice
sounds:
  角色音频: [ContentTest.hit, "ContentTest.shout:1.25", ContentTest.hit]
  命中音效: []
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "voice.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    EXPECT_EQ(Resources::SoundList("ContentTest.Voice", "角色音频"),
              (std::vector<std::string>{"ContentTest.hit", "ContentTest.shout", "ContentTest.hit"}));
    // An empty list is still a list that exists, unlike the unknown name asked for below, which
    // also gives an empty result but logs an error.
    EXPECT_TRUE(Resources::HasSoundList("ContentTest.Voice", "命中音效"));
    EXPECT_TRUE(Resources::SoundList("ContentTest.Voice", "命中音效").empty());
    EXPECT_EQ(SoundClipLibrary::Length("ContentTest.hit"), 0.5f);
    EXPECT_EQ(SoundClipLibrary::Length("ContentTest.shout"), 1.25f);

    // The capture starts only now, so the single error it counts comes from the look-up of the
    // unknown list.
    LogCapture log;
    EXPECT_TRUE(Resources::SoundList("ContentTest.Voice", "nothing").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A document may hold one template or a list of them. The last separator opens an empty document,
// which must count as nothing and not as an error.
TEST(ContentTest, OneFileHoldsSeveralTemplates) {
    const char* text = R"(
template: ContentTest.DocA
---
- template: ContentTest.DocB
- template: ContentTest.DocC
---
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "many.yaml");
    ASSERT_TRUE(errors.empty()) << Describe(errors);
    for (const char* name : {"ContentTest.DocA", "ContentTest.DocB", "ContentTest.DocC"})
        EXPECT_TRUE(Resources::Has(name)) << name;
}

TEST(ContentTest, MissingTemplateIsNullWithOneErrorLine) {
    LogCapture log;
    EXPECT_EQ(Resources::Load("ContentTest.NoSuchThing"), nullptr);
    EXPECT_FALSE(Resources::Has("ContentTest.NoSuchThing"));
    // Load and Has were both asked for the missing name, yet only one line is logged: Has answers
    // without reporting an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("ContentTest.NoSuchThing"));
}

TEST(ContentTest, SoundsLoadByNameAndAMissingOneIsEmptyWithOneErrorLine) {
    ASSERT_TRUE(LoadTemplatesFromString("template: ContentTest.Blocker\nsounds:\n  格挡: [ContentTest.block]\n",
                                        "blocker.yaml")
                    .empty());
    // Registers a clip straight with the library, so the test covers a sound that no template's
    // list mentions.
    SoundClipLibrary::Register("ContentTest.builtIn", 0.25f);
    LogCapture log;
    EXPECT_EQ(Resources::LoadSound("ContentTest.block"), "ContentTest.block") << "a clip of a sound list";
    EXPECT_EQ(Resources::LoadSound("ContentTest.builtIn"), "ContentTest.builtIn");
    // Found sounds must log nothing, so the one error counted further down belongs to the missing
    // sound.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Resources::LoadSound("ContentTest.NoSuchSound"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("ContentTest.NoSuchSound"));
}

TEST(ContentTest, ReplacedTemplateStaysValidForEarlierHolders) {
    ASSERT_TRUE(LoadTemplatesFromString("template: ContentTest.Again\ntag: one\n", "again.yaml").empty());
    const GameObject* first = Resources::Load("ContentTest.Again");
    // A name loaded again in a separate call replaces the earlier template without an error. The
    // same name twice within one text is an error, as the DefinedTwice case shows.
    ASSERT_TRUE(LoadTemplatesFromString("template: ContentTest.Again\ntag: two\n", "again.yaml").empty());
    const GameObject* second = Resources::Load("ContentTest.Again");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tag, "two");
    EXPECT_EQ(first->tag, "one");  // still alive (read under the sanitizer)
}

// One faulty text with the place and words its first error must have. The line counts from 1
// within the text, and the fragment needs to be only a part of the message.
struct BadContentCase {
    const char* label;
    const char* text;
    int line;
    const char* fragment;
};

// ctest lists each case by its label instead of the bytes of the struct.
void PrintTo(const BadContentCase& c, std::ostream* out) { *out << c.label; }

class ContentErrorTest : public testing::TestWithParam<BadContentCase> {};

// Looks at the place and wording of the first error only, but every returned error must also have
// been logged, one error line each. The log line has to start its location as file:line: so that
// it can be found from the output.
TEST_P(ContentErrorTest, ReportsFileLineAndWhat) {
    const BadContentCase& c = GetParam();
    LogCapture log;
    std::vector<ContentError> errors = LoadTemplatesFromString(c.text, "bad.yaml");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, "bad.yaml");
    EXPECT_EQ(errors[0].line, c.line) << errors[0].ToString();
    EXPECT_NE(errors[0].message.find(c.fragment), std::string::npos) << errors[0].ToString();
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(errors.size()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.yaml:" + std::to_string(c.line) + ":"));
}

INSTANTIATE_TEST_SUITE_P(
    ContentErrors, ContentErrorTest,
    testing::Values(
        BadContentCase{"UnknownClass", "template: ContentTest.E1\ncomponents:\n  - NoSuchScript: {a: 1}\n", 3,
                       "unknown script class \"NoSuchScript\""},
        BadContentCase{
            "UnknownField",
            "template: ContentTest.E2\ncomponents:\n  - ContentTestFields:\n      speed: 1\n      sped: 2\n",
            5, "ContentTestFields: unknown field \"sped\""},
        BadContentCase{"FloatGivenText",
                       "template: ContentTest.E3\ncomponents:\n  - ContentTestFields: {speed: fast}\n", 3,
                       "ContentTestFields.speed: expected a number, got \"fast\""},
        BadContentCase{"IntGivenFraction",
                       "template: ContentTest.E4\ncomponents:\n\n  - ContentTestFields: {count: 1.5}\n", 4,
                       "count: expected an integer"},
        BadContentCase{"BoolGivenNumber",
                       "template: ContentTest.E5\ncomponents:\n  - ContentTestFields: {flag: 2}\n", 3,
                       "flag: expected true or false"},
        BadContentCase{"VectorTooShort",
                       "template: ContentTest.E6\ncomponents:\n  - ContentTestFields: {offset: [1]}\n", 3,
                       "offset: expected [x, y], got a list"},
        BadContentCase{"BadHexColour",
                       "template: ContentTest.E7\ncomponents:\n  - ContentTestFields: {tint: \"#12345g\"}\n",
                       3, "tint: expected a colour"},
        BadContentCase{"ShortColourList",
                       "template: ContentTest.E8\ncomponents:\n  - ContentTestFields: {tint: [1, 0]}\n", 3,
                       "tint: expected a colour"},
        BadContentCase{"ListGivenScalar",
                       "template: ContentTest.E9\ncomponents:\n  - ContentTestFields: {frames: 3}\n", 3,
                       "frames: expected a list of integers"},
        BadContentCase{"BadPosition",
                       "template: ContentTest.E10\nchildren:\n  - name: a\n    position: [1, x]\n", 4,
                       "a: Transform.position: expected [x, y, z]"},
        BadContentCase{
            "FrameNotANumber",
            "template: ContentTest.E11\nclips:\n  hit:\n    frames: 10\n    events:\n      - x 攻击结束\n", 6,
            "bad event \"x 攻击结束\": the frame"},
        BadContentCase{"EventWithoutFunction",
                       "template: ContentTest.E12\nclips:\n  hit:\n    frames: 10\n    events: [\"3\"]\n", 5,
                       "no function name"},
        BadContentCase{
            "EventWithTwoArguments",
            "template: ContentTest.E13\nclips:\n  hit:\n    frames: 10\n    events:\n      - 3 A 1 2\n", 6,
            "more than one argument"},
        BadContentCase{
            "EventUnclosedQuote",
            "template: ContentTest.E14\nclips:\n  hit:\n    frames: 10\n    events:\n      - 3 A \"oops\n", 6,
            "unclosed quote"},
        BadContentCase{"ClipWithoutLength", "template: ContentTest.E15\nclips:\n  hit: {loop: true}\n", 3,
                       "clip hit: needs length (seconds) or frames"},
        BadContentCase{"UnknownTemplateKey", "template: ContentTest.E16\n\ncolour: red\n", 3,
                       "unknown key \"colour\""},
        BadContentCase{"MisindentedFields",
                       "template: ContentTest.E17\ncomponents:\n  - ContentTestFields:\n    speed: 2\n", 3,
                       "indent its fields"},
        BadContentCase{"MissingName", "tag: x\ncomponents: []\n", 1, "needs template: <name>"},
        BadContentCase{"YamlSyntax", "template: ContentTest.E19\nchildren:\n  - name: [unclosed\n", 4,
                       "YAML"},
        BadContentCase{"BadSoundLength", "template: ContentTest.E20\nsounds:\n  voice: [ok, \"bad:long\"]\n",
                       3, "\"bad:long\" is not name or name:seconds"},
        BadContentCase{"DefinedTwice", "- template: ContentTest.E21\n- template: ContentTest.E21\n", 2,
                       "defined twice (first at bad.yaml:1)"}),
    [](const testing::TestParamInfo<BadContentCase>& info) { return std::string(info.param.label); });

TEST(ContentTest, TemplateWithAnErrorStillLoadsTheRest) {
    const char* text = R"(
template: ContentTest.Partial
components:
  - NoSuchScript
  - ContentTestFields: {speed: 4, count: wrong}
children:
  - name: Kept
)";
    std::vector<ContentError> errors = LoadTemplatesFromString(text, "partial.yaml");
    // One error is the unknown class and the other is the text given to count. Neither stops the
    // load: speed from the same entry is set, count keeps its default 0 and the child is still
    // made.
    EXPECT_EQ(errors.size(), 2u) << Describe(errors);
    const GameObject* tpl = Resources::Load("ContentTest.Partial");
    ASSERT_NE(tpl, nullptr);
    ASSERT_NE(tpl->GetComponent<ContentTestFields>(), nullptr);
    EXPECT_EQ(tpl->GetComponent<ContentTestFields>()->speed, 4.0f);
    EXPECT_EQ(tpl->GetComponent<ContentTestFields>()->count, 0);
    ASSERT_EQ(tpl->children().size(), 1u);
    EXPECT_EQ(tpl->children()[0]->name, "Kept");
}

// The check over a folder written by the test: each kind of dangling name is found once.
class ContentCheckFolderTest : public testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders. Anything left there by an earlier run is removed first, since a stray file would be
    // loaded with the test's own.
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("inkstorm-content-check-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The stream is a temporary, so the file is written out and closed before the next statement
    // reads it. Writing a name again replaces the whole file. Folders are not created here, so
    // only the root and "sub" can be used.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::filesystem::path dir_;
};

// The event at frame 4 of a 4-frame clip is allowed, because the end itself still belongs to the
// clip. The files also cover a subfolder, both YAML endings and a file that is not content.
TEST_F(ContentCheckFolderTest, CleanFolderPasses) {
    Write("a.yaml",
          "template: ContentTest.CheckA\nreferences: [ContentTest.CheckB]\nclips:\n  x: {frames: 4, events: "
          "[\"4 ContentTestMark\"]}\n");
    Write("sub/b.yml",
          "template: ContentTest.CheckB\nclips_from: ContentTest.CheckA\ncomponents: [Animator]\n");
    Write("notes.md", "not content: ignored\n");
    std::vector<ContentError> problems = CheckAllContent(dir_.string());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ContentCheckFolderTest, FindsEveryDanglingName) {
    Write("fighter.yaml", R"(template: ContentTest.CheckFighter
references: [ContentTest.CheckEffect, ContentTest.CheckMissing]
components:
  - Animator: {controller: ContentTest.NoSet}
clips:
  hit:
    frames: 10
    events:
      - 2 ContentTestMark
      - 5 ContentTestUndeclared 1
      - 11 ContentTestMark
)");
    Write("effect.yaml", "template: ContentTest.CheckEffect\nclips_from: ContentTest.NoSharedSet\n");
    Write("broken.yaml", "template: ContentTest.CheckBroken\ncomponents: [NoSuchScript]\n");
    std::vector<ContentError> problems = CheckAllContent(dir_.string());

    struct Expected {
        const char* file;
        int line;
        const char* fragment;
    };
    const Expected expected[] = {
        {"broken.yaml", 2, "unknown script class"},
        {"effect.yaml", 2, "clip set ContentTest.NoSharedSet"},
        {"fighter.yaml", 10, "calls ContentTestUndeclared, which no component declares"},
        {"fighter.yaml", 11, "past the clip's end"},
        {"fighter.yaml", 2, "references template ContentTest.CheckMissing"},
        {"fighter.yaml", 4, "clip set ContentTest.NoSet"},
    };
    // With the count fixed at six and each expected problem searched for below, nothing extra can
    // slip in. The search does not depend on the order in which problems are reported.
    ASSERT_EQ(problems.size(), std::size(expected)) << Describe(problems);
    for (const Expected& e : expected) {
        bool found = false;
        for (const ContentError& p : problems)
            found |= p.file == (dir_ / e.file).string() && p.line == e.line &&
                     p.message.find(e.fragment) != std::string::npos;
        EXPECT_TRUE(found) << e.file << ":" << e.line << " " << e.fragment << "\n" << Describe(problems);
    }
}

// A folder that is not there must give a problem. An empty result would look just like a folder
// whose content passed.
TEST_F(ContentCheckFolderTest, MissingFolderIsAnError) {
    std::vector<ContentError> problems = CheckAllContent((dir_ / "absent").string());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("does not exist"), std::string::npos);
}

// LoadAll registers a folder's templates and builds each when it is first asked for: until then
// only its name and sound lists are known; its clip set, asked for by name, builds it too.
bool ClipSetMade(const std::string& name) {
    // Goes through the names of the sets already made. Looking the set up with Find would build
    // it, and the question would change its own answer.
    for (const std::string& made : ClipLibrary::Names())
        if (made == name) return true;
    return false;
}

TEST_F(ContentCheckFolderTest, RegisteredTemplatesAreBuiltWhenFirstAskedFor) {
    Write("lazy.yaml", R"(template: ContentTest.LazyOwn
components:
  - ContentTestFields: {speed: 3}
children:
  - name: Child
clips:
  idle: {frames: 6, events: ["2 ContentTestMark"]}
sounds:
  hits: [ContentTest.LazyHit:0.25, ContentTest.LazyOther]
)");
    Write("sub/shared.yaml", "template: ContentTest.LazyShared\nclips_from: ContentTest.LazyOwn\n"
                             "components: [Animator]\n");
    // Registers both files without building their trees. The sharing template names a set from
    // another file, and that is no problem at this point.
    const std::vector<ContentError> registered = Resources::LoadAll(dir_.string());
    EXPECT_TRUE(registered.empty()) << Describe(registered);

    // Known by name, with the sound lists and their clips, and not built yet.
    EXPECT_TRUE(Resources::Has("ContentTest.LazyOwn"));
    EXPECT_TRUE(Resources::HasSoundList("ContentTest.LazyOwn", "hits"));
    EXPECT_EQ(Resources::SoundList("ContentTest.LazyOwn", "hits"),
              (std::vector<std::string>{"ContentTest.LazyHit", "ContentTest.LazyOther"}));
    EXPECT_EQ(SoundClipLibrary::Length("ContentTest.LazyHit"), 0.25f);
    EXPECT_FALSE(ClipSetMade("ContentTest.LazyOwn"));

    // The shared clip set's template is built by the animator's look-up of the set.
    const GameObject* shared = Resources::Load("ContentTest.LazyShared");
    ASSERT_NE(shared, nullptr);
    // Building the sharing template only stores the name of the set in its animator. The set's
    // owner is still not built.
    EXPECT_FALSE(ClipSetMade("ContentTest.LazyOwn"));
    World world;
    GameObject* copy = world.Instantiate(*shared);
    copy->SetActive(true);
    Animator* animator = copy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Asking for a state makes the animator look up its set by name, and that look-up builds the
    // owning template, as the next check shows.
    EXPECT_TRUE(animator->HasState("idle"));
    EXPECT_TRUE(ClipSetMade("ContentTest.LazyOwn"));

    // Built as a load of the file at once builds it.
    const GameObject* own = Resources::Load("ContentTest.LazyOwn");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->GetComponent<ContentTestFields>(), nullptr);
    EXPECT_EQ(own->GetComponent<ContentTestFields>()->speed, 3.0f);
    ASSERT_EQ(own->children().size(), 1u);
    EXPECT_EQ(own->children()[0]->name, "Child");
    const TemplateInfo* info = Resources::Info("ContentTest.LazyOwn");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->hasOwnClips);
    EXPECT_EQ(info->file, (dir_ / "lazy.yaml").string());
}

TEST_F(ContentCheckFolderTest, ABuildsProblemsAreFoundByBuildingEverything) {
    Write("broken.yaml", "template: ContentTest.LazyBroken\ncomponents: [NoSuchScript]\n");
    // The unknown class is not noticed yet, because registering does not create components. It
    // appears only when the template is built.
    EXPECT_TRUE(Resources::LoadAll(dir_.string()).empty());
    // Other tests' templates may wait to be built too: only this folder's problems count here.
    const auto fromHere = [this](std::vector<ContentError> all) {
        // Keeps the errors whose file path begins with this test's folder. The list is passed by
        // value, so its entries can be moved out without touching the caller's.
        std::vector<ContentError> here;
        for (ContentError& e : all)
            if (e.file.rfind(dir_.string(), 0) == 0) here.push_back(std::move(e));
        return here;
    };
    const std::vector<ContentError> built = fromHere(Resources::BuildAll());
    ASSERT_EQ(built.size(), 1u) << Describe(built);
    EXPECT_EQ(built[0].file, (dir_ / "broken.yaml").string());
    EXPECT_EQ(built[0].line, 2);
    EXPECT_NE(built[0].message.find("unknown script class"), std::string::npos);
    EXPECT_TRUE(fromHere(Resources::BuildAll()).empty());  // built once
}

// A template registered again after it was built: what was handed out stays alive, and its clip
// set follows the new definition at once (a set must not outlive its template's replacement).
TEST_F(ContentCheckFolderTest, ARegisteredAgainTemplateReplacesTheBuiltOneAndItsClipSet) {
    Write("again.yaml", "template: ContentTest.LazyAgain\ncomponents: [ContentTestFields]\n"
                        "clips:\n  idle: {frames: 6}\n");
    Resources::LoadAll(dir_.string());
    // This first request builds the template. The pointer is held across the second registration
    // to see whether the old tree survives it.
    const GameObject* first = Resources::Load("ContentTest.LazyAgain");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ClipLibrary::Find("ContentTest.LazyAgain"), nullptr);

    Write("again.yaml", "template: ContentTest.LazyAgain\ncomponents: [ContentTestFields]\n"
                        "clips:\n  idle: {frames: 12}\n  run: {frames: 3}\n");
    Resources::LoadAll(dir_.string());
    const std::vector<ClipPtr>* set = ClipLibrary::Find("ContentTest.LazyAgain");
    ASSERT_NE(set, nullptr);
    // Two clips, idle and run, show that the set comes from the new file, since the old one held
    // idle alone.
    EXPECT_EQ(set->size(), 2u);
    EXPECT_EQ(first->name, "ContentTest.LazyAgain");  // the earlier tree is still there
    // The first tree is still alive, so the new one cannot have been given the same address, and
    // different pointers do mean a different tree.
    EXPECT_NE(Resources::Load("ContentTest.LazyAgain"), first);
}

// The content loaded again unchanged (as a process that loads it before every battle does): each
// template keeps its one tree and clip set, built or not, and nothing is kept aside; a file
// changed since is a new definition of its templates only.
TEST_F(ContentCheckFolderTest, TheSameDefinitionRegisteredAgainKeepsItsTemplate) {
    Write("same.yaml", "template: ContentTest.SameBuilt\ncomponents: [ContentTestFields]\n"
                       "clips:\n  idle: {frames: 6}\n---\n"
                       "template: ContentTest.SameUnbuilt\ncomponents: [ContentTestFields]\n");
    Write("sub/other.yaml", "template: ContentTest.SameOther\nclips:\n  idle: {frames: 4}\n");
    Resources::LoadAll(dir_.string());
    // Two of the three templates are built before the reloads and SameUnbuilt is left waiting, so
    // both states go through them.
    const GameObject* built = Resources::Load("ContentTest.SameBuilt");
    const GameObject* other = Resources::Load("ContentTest.SameOther");
    ASSERT_NE(built, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(ClipLibrary::Find("ContentTest.SameBuilt"), nullptr);
    // Copies the list, so the later comparison is against what the set held before the reloads and
    // not against the library's current list.
    const std::vector<ClipPtr> clips = *ClipLibrary::Find("ContentTest.SameBuilt");
    // Earlier tests in the same process may have replaced templates already, so the count is
    // compared with this starting value and not with zero.
    const size_t retired = RetiredTemplateCount();

    for (int load = 0; load < 3; ++load) Resources::LoadAll(dir_.string());
    EXPECT_EQ(RetiredTemplateCount(), retired);
    EXPECT_EQ(Resources::Load("ContentTest.SameBuilt"), built);
    ASSERT_NE(ClipLibrary::Find("ContentTest.SameBuilt"), nullptr);
    EXPECT_EQ(*ClipLibrary::Find("ContentTest.SameBuilt"), clips);
    ASSERT_NE(Resources::Load("ContentTest.SameUnbuilt"), nullptr);

    Write("sub/other.yaml", "template: ContentTest.SameOther\nclips:\n  idle: {frames: 8}\n");
    Resources::LoadAll(dir_.string());
    // Only one template was replaced after being built, which adds one to the count. The other
    // file was read again too, but its text had not changed.
    EXPECT_EQ(RetiredTemplateCount(), retired + 1);
    EXPECT_NE(Resources::Load("ContentTest.SameOther"), other);
    EXPECT_EQ(Resources::Load("ContentTest.SameBuilt"), built);
}

TEST(ContentDirTest, EnvironmentNamesTheFolder) {
    const char* old = std::getenv("INKSTORM_CONTENT_DIR");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    // After that the pointer is only tested for null.
    std::string saved = old ? old : "";
    setenv("INKSTORM_CONTENT_DIR", "/tmp/somewhere/content/", 1);
    // The slash at the end of the variable is dropped, so joining a file name adds exactly one.
    EXPECT_EQ(ContentDir::Path(), "/tmp/somewhere/content");
    EXPECT_EQ(ContentDir::FilePath("engine/a.yaml"), "/tmp/somewhere/content/engine/a.yaml");
    unsetenv("INKSTORM_CONTENT_DIR");
    // With the variable gone the path falls back to the folder compiled in as a macro of the same
    // name.
    EXPECT_EQ(ContentDir::Path(), INKSTORM_CONTENT_DIR);
    // Puts the caller's value back for the tests that follow. If there was none, the variable is
    // already unset and stays that way.
    if (old) setenv("INKSTORM_CONTENT_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Pins down how an Animator plays named clips and fires their timed events, by stepping a World by
 * hand and comparing what comes out. The fixture puts an animator and an event recorder on one
 * object, so a clip event travels from World::Step through the animator to the recorder, which
 * keeps its number as a label. A test sets clips, may request a state with Play, steps, then reads
 * the state name, the normalised time and the labels heard. Play requests take effect at the next
 * step, so the order of Play, Step and checks matters throughout.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ClipLibrary.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

// Step sizes are powers of two so that event times compare exactly.
constexpr float kQuarter = 0.25f;

// Builds a clip in memory, with no content file. The events are stored in the order given and are
// not sorted here; callers list them by rising time.
ClipPtr MakeClip(const std::string& name, float length, bool loop, std::vector<ClipEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

// Makes an event whose integer argument doubles as the label the recorder writes down. The other
// argument fields keep their defaults, so a test that wants a string sets it afterwards.
ClipEvent At(float time, const std::string& function, int arg = 0) {
    ClipEvent event;
    event.time = time;
    event.function = function;
    event.arg.intValue = arg;
    return event;
}

// Records the events it handles ("note" with the argument as the label) and runs an optional
// reaction to each.
class EventRecorder : public Component {
    ENGINE_COMPONENT(EventRecorder)
public:
    // Labels in the order heard. They pile up across steps until a test clears them, so
    // expectations list everything since the last clear.
    std::vector<std::string> heard;
    // Runs inside the animator's event dispatch, after the label is recorded. Tests use it to
    // change the state, the object or the world in the middle of an update.
    std::function<void(int)> reaction;

    // Returns true for "note" and false for any other name, which leaves the list untouched.
    bool OnAnimationEvent(const std::string& function, const ClipEventArg& arg) override {
        if (function != "note") return false;
        heard.push_back(std::to_string(arg.intValue));
        if (reaction) reaction(arg.intValue);
        return true;
    }
};

// Joins with single spaces, so {"1", "2"} becomes "1 2" and an empty list becomes "". One string
// comparison then checks content, count and order together.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

class AnimatorTest : public testing::Test {
protected:
    // An object with an animator (idle, run, jump) and a recorder.
    void SetUp() override {
        object = world.CreateObject("fighter");
        animator = object->AddComponent<Animator>();
        recorder = object->AddComponent<EventRecorder>();
        // No step has run yet when a test body starts, so its first world.Step is also the
        // animator's first update. The list order counts: idle comes first and is therefore the
        // entry state.
        animator->SetClips({MakeClip("idle", 1, true), MakeClip("run", 1, true), MakeClip("jump", 0.5f, false)});
    }

    // The world holds the object and its components; the pointers below are plain observers and
    // must not be used once a test has destroyed the object.
    World world;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

// ---- states ---------------------------------------------------------------------------------

TEST_F(AnimatorTest, EntryStateIsTheFirstClipUnlessDefaultStateNamesAnother) {
    // The entry state can already be read before the first step.
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("idle"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);

    auto* other = world.CreateObject("other")->AddComponent<Animator>();
    // Set before SetClips, so the default name is known when the clips arrive.
    other->defaultState = "run";
    other->SetClips({MakeClip("idle", 1, true), MakeClip("run", 1, true)});
    world.Step(kQuarter);
    EXPECT_EQ(other->CurrentStateName(), "run");
}

TEST_F(AnimatorTest, PlayBecomesCurrentAtTheNextUpdate) {
    world.Step(kQuarter);
    animator->Play("run");
    // The request is only pending here: the name, both IsCurrent answers and the time still
    // describe idle.
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_TRUE(animator->IsCurrent("idle"));
    EXPECT_FALSE(animator->IsCurrent("run"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("run"));
    // The update that enters run also advances it by the whole step, from 0 to 0.25. Idle's
    // earlier quarter is not carried over.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, PlayOnTheCurrentStateRestartsOnlyWithANormalisedTime) {
    struct Case {
        const char* label;
        std::function<void(Animator&)> play;
        float normalizedAfterNextStep;
    };
    // Each row acts on run standing at 0.5, followed by one quarter step. Going on gives 0.5 +
    // 0.25 = 0.75, and a restart at 0 gives 0.25. In the fourth row the later Play replaces the
    // pending jump. In the fifth, a plain Play of the current state does not cancel the pending
    // restart.
    const std::vector<Case> cases = {
        {"Play(current) goes on", [](Animator& a) { a.Play("run"); }, 0.75f},
        {"Play(current, 0, 0) restarts", [](Animator& a) { a.Play("run", 0, 0); }, 0.25f},
        {"Play(current, 0, 0.5) restarts there", [](Animator& a) { a.Play("run", 0, 0.5f); }, 0.75f},
        {"Play(other) then Play(current) keeps current", [](Animator& a) { a.Play("jump"); a.Play("run"); }, 0.75f},
        {"Play(current, 0, 0) then Play(current) keeps the restart",
         [](Animator& a) { a.Play("run", 0, 0); a.Play("run"); }, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The explicit start time resets the shared animator, whatever time the row before left it
        // at.
        animator->Play("run", 0, 0);
        world.Step(kQuarter);
        world.Step(kQuarter);  // run at 0.5
        c.play(*animator);
        world.Step(kQuarter);
        EXPECT_TRUE(animator->IsCurrent("run"));
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.normalizedAfterNextStep);
    }
}

TEST_F(AnimatorTest, NormalisedTimeKeepsGrowingPastOne) {
    struct Case {
        const char* state;
        float length;
        float afterSixQuarters;
    };
    // jump (0.5 s, no loop) is over after two steps and keeps counting; run (1 s) loops.
    for (const Case& c : std::vector<Case>{{"jump", 0.5f, 3.0f}, {"run", 1, 1.5f}}) {
        SCOPED_TRACE(c.state);
        animator->Play(c.state, 0, 0);
        // Six quarters are 1.5 seconds. Divided by the clip length, that is 1.5 / 0.5 = 3 for jump
        // and 1.5 / 1 = 1.5 for run, with neither clamping nor wrapping.
        for (int i = 0; i < 6; ++i) world.Step(kQuarter);
        EXPECT_TRUE(animator->IsCurrent(c.state));
        EXPECT_FLOAT_EQ(animator->CurrentClipLength(), c.length);
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.afterSixQuarters);
    }
}

TEST_F(AnimatorTest, UnknownStateWarnsAndChangesNothing) {
    world.Step(kQuarter);
    LogCapture log;
    animator->Play("fly");
    animator->Play("fly", 0, 0);
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("idle"));
    // Idle has run for two quarters without a break, so neither form of Play disturbed it.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fly"));
    EXPECT_FALSE(animator->HasState("fly"));
    EXPECT_TRUE(animator->HasState("jump"));
}

TEST_F(AnimatorTest, OtherLayersPlayOnLayerZeroWithOneWarning) {
    LogCapture log;
    // Both requests name a layer other than 0 and land on layer 0, where the later one wins. The
    // two calls share a single warning.
    animator->Play("run", 2, 0);
    animator->Play("jump", 1, 0);
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("jump"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, SpeedZeroOrBelowFreezesTimeAndEvents) {
    animator->SetClips({MakeClip("idle", 1, true, {At(0, "note", 0), At(0.5f, "note", 1)})});
    // Zero and negative speed must behave alike: a negative speed does not play backwards.
    for (float frozen : {0.0f, -1.0f}) {
        SCOPED_TRACE(frozen);
        recorder->heard.clear();
        animator->Play("idle", 0, 0);
        animator->speed = frozen;
        world.Step(kQuarter);
        world.Step(kQuarter);
        // The pending restart is still taken while time is frozen. In the second round the state
        // stood at 0.5 before it, yet it reads 0 here.
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
        EXPECT_TRUE(recorder->heard.empty());
        animator->speed = 1;
        world.Step(kQuarter);
        world.Step(kQuarter);
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
        EXPECT_EQ(Joined(recorder->heard), "0 1");  // the start event was held, not lost
    }
    animator->speed = 2;
    world.Step(kQuarter);
    // Speed multiplies the step: 0.5 + 0.25 * 2 = 1. The looping clip reports 1 here and does not
    // wrap to 0.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheTimeScaleIsZero) {
    auto* pausedObject = world.CreateObject("paused");
    auto* scaled = pausedObject->AddComponent<Animator>();
    auto* scaledRecorder = pausedObject->AddComponent<EventRecorder>();
    scaled->SetClips({MakeClip("splash", 1, false, {At(0.125f, "note", 1)})});
    animator->SetClips({MakeClip("splash", 1, false, {At(0.125f, "note", 1)})});
    animator->useUnscaledTime = true;

    // Both animators have the same clip and get the same steps, so the time source is what sets
    // them apart.
    world.time.timeScale = 0;
    world.Step(kQuarter);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    EXPECT_EQ(Joined(recorder->heard), "1");
    EXPECT_FLOAT_EQ(scaled->NormalizedTime(), 0);
    EXPECT_TRUE(scaledRecorder->heard.empty());

    // At half scale the quarter step is 0.125 for the scaled animator, which lands exactly on its
    // event and fires it. The unscaled one still moves by 0.25, from 0.25 to 0.5.
    world.time.timeScale = 0.5f;
    world.Step(kQuarter);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(scaled->NormalizedTime(), 0.125f);
    EXPECT_EQ(Joined(scaledRecorder->heard), "1");
}

// ---- events ---------------------------------------------------------------------------------

TEST_F(AnimatorTest, EventsFireOnceInTimeOrder) {
    // The last two lists run in parallel and need the same length, since the loop below indexes
    // both by step. Each expected string is cumulative, not just what that step added.
    struct Case {
        const char* label;
        ClipPtr clip;
        std::vector<float> steps;
        std::vector<std::string> heardAfterEachStep;
    };
    // An event fires in the step that reaches its time, and the next step does not repeat it.
    // Events at equal times keep their listed order. In the last row the second step runs from
    // 0.125 to 0.3125 over a loop of 0.25: it fires 2 at 0.1875, wraps, then fires 0 at the start
    // and 1 at 0.0625 of the new pass.
    const std::vector<Case> cases = {
        {"one step each", MakeClip("c", 1, false, {At(0.25f, "note", 1), At(0.5f, "note", 2), At(0.75f, "note", 3)}),
         {0.25f, 0.25f, 0.25f, 0.25f}, {"1", "1 2", "1 2 3", "1 2 3"}},
        {"several in one big step",
         MakeClip("c", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2), At(0.125f, "note", 3),
                                  At(0.3125f, "note", 4)}),
         {0.3125f}, {"1 2 3 4"}},
        {"the start event fires at once", MakeClip("c", 1, false, {At(0, "note", 0), At(0.5f, "note", 1)}),
         {0.25f, 0.25f}, {"0", "0 1"}},
        {"a clip that does not loop stops at its end", MakeClip("c", 0.25f, false, {At(0.125f, "note", 1)}),
         {0.25f, 0.25f, 0.25f}, {"1", "1", "1"}},
        {"an event at the very end fires once", MakeClip("c", 0.25f, false, {At(0.25f, "note", 9)}),
         {0.125f, 0.125f, 0.125f}, {"", "9", "9"}},
        {"an event past the end never fires", MakeClip("c", 0.25f, false, {At(0.125f, "note", 1), At(0.5f, "note", 2)}),
         {0.25f, 0.25f, 0.25f}, {"1", "1", "1"}},
        {"steps that start between events fire those after the start",
         MakeClip("c", 1, false,
                  {At(0.0625f, "note", 1), At(0.125f, "note", 2), At(0.25f, "note", 3), At(0.25f, "note", 4),
                   At(0.375f, "note", 5), At(0.5f, "note", 6), At(0.625f, "note", 7)}),
         {0.1875f, 0.1875f, 0.25f}, {"1 2", "1 2 3 4 5", "1 2 3 4 5 6 7"}},
        {"a looping clip fires every pass", MakeClip("c", 0.25f, true, {At(0.125f, "note", 1)}),
         {0.25f, 0.25f, 0.25f}, {"1", "1 1", "1 1 1"}},
        {"one step across a loop boundary",
         MakeClip("c", 0.25f, true, {At(0, "note", 0), At(0.0625f, "note", 1), At(0.1875f, "note", 2)}),
         {0.125f, 0.1875f}, {"0 1", "0 1 2 0 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        recorder->heard.clear();
        animator->SetClips({c.clip});
        // Every clip in the table is named "c", so the explicit 0 is what makes a case start at
        // the beginning, not go on from the one before.
        animator->Play("c", 0, 0);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            world.Step(c.steps[i]);
            EXPECT_EQ(Joined(recorder->heard), c.heardAfterEachStep[i]) << "after step " << i;
        }
    }
}

TEST_F(AnimatorTest, AHugeStepOverATinyLoopFiresOnlyAFewPasses) {
    // A quarter second covers about 250 passes of this clip. The bounds below require at least one
    // event but no more than the cap on passes allows, so the cap may change without touching this
    // test.
    animator->SetClips({MakeClip("buzz", 0.001f, true, {At(0.0005f, "note", 1)})});
    world.Step(kQuarter);
    EXPECT_GE(recorder->heard.size(), 1u);
    EXPECT_LE(recorder->heard.size(), static_cast<size_t>(Animator::kMaxLoopsPerUpdate + 1));
}

TEST_F(AnimatorTest, AStateStartedMidClipFiresFromItsStartTime) {
    animator->SetClips({MakeClip("c", 1, false, {At(0.25f, "note", 1), At(0.5f, "note", 2), At(0.75f, "note", 3)})});
    // Starting at 0.5 skips event 1 at 0.25 but includes event 2, which lies exactly on the start.
    // The step then ends at 0.75 and reaches event 3.
    animator->Play("c", 0, 0.5f);
    world.Step(kQuarter);
    EXPECT_EQ(Joined(recorder->heard), "2 3");
}

// Scripts jump to a frame: normalised time = frame / rate / length, worked out in float. The
// event placed on that frame fires even where the float start lands a hair past it.
TEST_F(AnimatorTest, AStateStartedAtAFrameFiresTheEventOnThatFrame) {
    for (int frame : {1, 7, 40, 72, 105, 170}) {
        // The clip is 200 frames long, so even frame 170 plus the quarter step ends before the
        // clip does.
        const float rate = 30, length = 200.0f / rate;
        const float eventTime = static_cast<float>(frame) / rate;
        animator->SetClips({MakeClip("c", length, false, {At(eventTime, "note", frame)})});
        recorder->heard.clear();
        // Keep the two divisions in this order: merging them into one could round differently and
        // miss the case being tested.
        animator->Play("c", 0, static_cast<float>(frame) / rate / length);
        world.Step(kQuarter);
        EXPECT_EQ(Joined(recorder->heard), std::to_string(frame)) << "frame " << frame;
    }
}

TEST_F(AnimatorTest, APlayBeforeTheFirstUpdateSkipsTheEntryState) {
    animator->SetClips({MakeClip("idle", 1, true, {At(0, "note", 0)}), MakeClip("enter", 1, false, {At(0, "note", 7)})});
    animator->Play("enter");
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("enter"));
    // Idle has a start event too; its label 0 is absent because idle never got an update.
    EXPECT_EQ(Joined(recorder->heard), "7");
}

TEST_F(AnimatorTest, AHandlerPlayingAnotherStateAbandonsTheRestOfTheUpdate) {
    animator->SetClips({MakeClip("attack", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2)}),
                        MakeClip("hurt", 1, false, {At(0, "note", 10), At(0.125f, "note", 11)})});
    recorder->reaction = [&](int arg) {
        // Event 2 at 0.125 lies within the same quarter step, but this request for another state
        // drops it.
        if (arg == 1) animator->Play("hurt");
    };
    world.Step(kQuarter);
    EXPECT_EQ(Joined(recorder->heard), "1");
    // The switch still waits for the next update, even though the rest of this one was abandoned.
    // Hurt then starts at 0 and fires both its events in one step.
    EXPECT_TRUE(animator->IsCurrent("attack"));
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("hurt"));
    EXPECT_EQ(Joined(recorder->heard), "1 10 11");
}

TEST_F(AnimatorTest, AHandlerRestartingAbandonsButReplayingTheCurrentStateDoesNot) {
    struct Case {
        const char* label;
        std::function<void(Animator&)> onFirstEvent;
        const char* heardAfterTwoSteps;
    };
    // A plain replay lets event 2 fire in the first step and event 3 in the second. A restart
    // drops event 2, and the second step runs from 0 to 0.25 again: it repeats 1, reaches 2 and
    // stops short of 3 at 0.375.
    const std::vector<Case> cases = {
        {"Play(current) changes nothing", [](Animator& a) { a.Play("loop"); }, "1 2 3"},
        {"a restart abandons, then starts over", [](Animator& a) { a.Play("loop", 0, 0); }, "1 1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* o = world.CreateObject(c.label);
        auto* a = o->AddComponent<Animator>();
        auto* r = o->AddComponent<EventRecorder>();
        a->SetClips({MakeClip("loop", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2), At(0.375f, "note", 3)})});
        // Without this guard the restarted clip would restart again at event 1, and event 2 would
        // never be heard.
        bool reacted = false;
        r->reaction = [&](int arg) {
            if (arg == 1 && !reacted) {
                reacted = true;
                c.onFirstEvent(*a);
            }
        };
        world.Step(kQuarter);
        world.Step(kQuarter);
        EXPECT_EQ(Joined(r->heard), c.heardAfterTwoSteps);
        world.Destroy(o);
    }
}

TEST_F(AnimatorTest, EventsReachEveryActiveEnabledComponentAndUnknownNamesAreIgnored) {
    auto* second = object->AddComponent<EventRecorder>();
    auto* disabled = object->AddComponent<EventRecorder>();
    disabled->SetEnabled(false);
    std::vector<std::string> order;
    recorder->reaction = [&](int) { order.push_back("first"); };
    second->reaction = [&](int) { order.push_back("second"); };
    // No recorder handles this name. It sits between two known events to show that it neither
    // stops the later one nor logs anything.
    ClipEvent unknown = At(0.125f, "nobodyListens", 5);
    unknown.arg.stringValue = "text";
    animator->SetClips({MakeClip("c", 1, false, {At(0.0625f, "note", 1), unknown, At(0.1875f, "note", 2)})});

    LogCapture log;
    world.Step(kQuarter);
    EXPECT_EQ(Joined(recorder->heard), "1 2");
    EXPECT_EQ(Joined(second->heard), "1 2");
    EXPECT_TRUE(disabled->heard.empty());
    // Both components get one event before the next event is sent, in the order they were added.
    EXPECT_EQ(Joined(order), "first second first second");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, AHandlerThatSwitchesTheObjectOffStopsTheEvents) {
    animator->SetClips({MakeClip("c", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2)})});
    // Event 2 falls in the same step, so its absence shows that the active state is looked at
    // again between events.
    recorder->reaction = [&](int) { object->SetActive(false); };
    world.Step(kQuarter);
    EXPECT_EQ(Joined(recorder->heard), "1");
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheObjectAtOnceStopsTheEvents) {
    // Handles every event by destroying its own object on the spot.
    class DestroyOnEvent : public Component {
        ENGINE_COMPONENT(DestroyOnEvent)
    public:
        bool OnAnimationEvent(const std::string&, const ClipEventArg&) override {
            // The world is fetched first because the next call destroys this component along with
            // its object; nothing after it may touch a member.
            World* w = world();
            w->DestroyImmediate(gameObject());
            return true;
        }
    };
    // Added after the recorder, so the recorder hears event 1 before the object goes.
    object->AddComponent<DestroyOnEvent>();
    animator->SetClips({MakeClip("c", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2)})});
    std::vector<std::string> heard;  // outlives the recorder
    recorder->reaction = [&](int arg) { heard.push_back(std::to_string(arg)); };
    // A Ref compares equal to null once its target is destroyed, while the plain animator pointer
    // would dangle.
    Ref<Animator> handle(animator);
    world.Step(kQuarter);
    EXPECT_EQ(Joined(heard), "1");
    EXPECT_TRUE(handle == nullptr);
    // Nothing is left to compare; the world just has to keep stepping without the object.
    world.Step(kQuarter);
}

TEST_F(AnimatorTest, ReenablingStartsOverFromTheEntryState) {
    animator->Play("jump");
    world.Step(kQuarter);
    world.Step(kQuarter);
    world.Step(kQuarter);
    // Three quarters over the half-second jump clip: 0.75 / 0.5 = 1.5.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
    object->SetActive(false);
    object->SetActive(true);
    // Switching back on is enough to return to idle; no step is needed.
    EXPECT_TRUE(animator->IsCurrent("idle"));
    animator->Play("jump");  // a pooled object replays its clip from the start
    world.Step(kQuarter);
    EXPECT_TRUE(animator->IsCurrent("jump"));
    // One quarter of the 0.5 second clip. Had the old jump gone on, this would read 2.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
}

// ---- copies and content ---------------------------------------------------------------------

TEST_F(AnimatorTest, CopyingMidClipKeepsTheClipsAndTheState) {
    animator->Play("run");
    world.Step(kQuarter);
    world.Step(kQuarter);
    GameObject* copy = world.Instantiate(*object);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, animator);
    EXPECT_TRUE(copied->HasState("idle") && copied->HasState("run") && copied->HasState("jump"));
    EXPECT_TRUE(copied->IsCurrent("run"));
    // The copy takes over the playback position, not just the state name.
    EXPECT_FLOAT_EQ(copied->NormalizedTime(), 0.5f);

    // From here the two must be independent: the copy changes state while the original goes on
    // from 0.5 to 0.75.
    copied->Play("jump");
    world.Step(kQuarter);
    EXPECT_TRUE(copied->IsCurrent("jump"));
    EXPECT_TRUE(animator->IsCurrent("run"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, ControllerSetsFromTheLibraryFeedTemplateCopies) {
    ClipLibrary::Add("AnimatorTest.effect",
                     {MakeClip("spark", 0.5f, false, {At(0, "note", 1)}), MakeClip("smoke", 1, true)});
    // The template is owned here and is not part of the world; the copy made from it below is what
    // gets stepped.
    auto templateObject = std::make_unique<GameObject>("effect");
    auto* templateAnimator = templateObject->AddComponent<Animator>();
    templateObject->AddComponent<EventRecorder>();
    templateAnimator->controller = "AnimatorTest.effect";
    templateAnimator->defaultState = "smoke";

    GameObject* copy = world.Instantiate(*templateObject);
    auto* a = copy->GetComponent<Animator>();
    EXPECT_TRUE(a->HasState("spark"));
    // The set was found by its controller name before any step, and the default state won over
    // spark, the first clip.
    EXPECT_TRUE(a->IsCurrent("smoke"));
    a->Play("spark");
    world.Step(kQuarter);
    EXPECT_TRUE(a->IsCurrent("spark"));
    EXPECT_EQ(Joined(copy->GetComponent<EventRecorder>()->heard), "1");

    LogCapture log;
    auto* missing = world.CreateObject("missing")->AddComponent<Animator>();
    missing->controller = "AnimatorTest.noSuchSet";
    world.Step(kQuarter);
    world.Step(kQuarter);
    // Two updates, one warning: a missing set is not reported again each frame.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(missing->CurrentClip(), nullptr);
}

TEST_F(AnimatorTest, ContentCanOverrideTheAuthoredFields) {
    // Records the name of each visited field and leaves its value alone. There is one overload per
    // field type, so a field is noted whatever its type.
    struct Names : FieldVisitor {
        std::vector<std::string> seen;
        void Field(std::string_view n, float&) override { seen.emplace_back(n); }
        void Field(std::string_view n, int&) override { seen.emplace_back(n); }
        void Field(std::string_view n, bool&) override { seen.emplace_back(n); }
        void Field(std::string_view n, std::string&) override { seen.emplace_back(n); }
        void Field(std::string_view n, Vec2&) override { seen.emplace_back(n); }
        void Field(std::string_view n, Vec3&) override { seen.emplace_back(n); }
        void Field(std::string_view n, Color&) override { seen.emplace_back(n); }
        void Field(std::string_view n, std::vector<float>&) override { seen.emplace_back(n); }
        void Field(std::string_view n, std::vector<int>&) override { seen.emplace_back(n); }
        void Field(std::string_view n, std::vector<std::string>&) override { seen.emplace_back(n); }
    } names;
    animator->VisitFields(names);
    // The exact string fixes the names, their number and the visiting order, so adding, renaming
    // or reordering an authored field means updating it.
    EXPECT_EQ(Joined(names.seen), "controller defaultState speed useUnscaledTime");
}

TEST_F(AnimatorTest, AHandlerThatAsksForADeferredDestroyStopsTheEvents) {
    std::vector<std::string> heard;  // outlives the recorder
    recorder->reaction = [&](int arg) {
        heard.push_back(std::to_string(arg));
        // Unlike DestroyImmediate, this leaves the object in place until the handler has returned.
        // Event 2 must still be dropped, and the handle is null once the step ends.
        world.Destroy(object);
    };
    animator->SetClips({MakeClip("c", 1, false, {At(0.0625f, "note", 1), At(0.125f, "note", 2)})});
    Ref<Animator> handle(animator);
    world.Step(kQuarter);
    EXPECT_EQ(Joined(heard), "1") << "no events for an object that is on its way out";
    EXPECT_TRUE(handle == nullptr);
}

}  // namespace
}  // namespace engine

// Engine frame and scene-load costs. Results and the machine they ran on: bench/RESULTS.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/BoxTrigger.h"
#include "engine/GameObject.h"
#include "engine/Physics2DWorld.h"
#include "engine/Body.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A plain script: walks its object back and forth along x.
class BenchMover : public Component {
    ENGINE_COMPONENT(BenchMover)
public:
    float speed = 1;
    float range = 5;

    void Update() override {
        Vec3& p = transform()->localPosition;
        p.x += speed * Time::deltaTime();
        if (p.x > range || p.x < -range) speed = -speed;
    }
};

// Swings a trigger box around its home x, so that it enters and leaves its neighbours, and
// counts the trigger calls it gets.
class BenchSwinger : public Component {
    ENGINE_COMPONENT(BenchSwinger)
public:
    float home = 0;
    float amplitude = 2;
    float frequency = 1;
    float phase = 0;
    long* calls = nullptr;

    void Update() override {
        phase += frequency * Time::deltaTime();
        transform()->localPosition.x = home + amplitude * std::sin(phase);
    }
    void OnBoxEnter(TriggerArea*) override { ++*calls; }
    void OnBoxStay(TriggerArea*) override { ++*calls; }
    void OnBoxExit(TriggerArea*) override { ++*calls; }
};

constexpr int kMovers = 1000;

// 1,000 movers plus `boxes` swinging trigger boxes spread along a stage whose length grows with
// the box count (the same density at every size, as boxes spread over a stage in battle).
void BM_EngineFrame(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    World world;
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < kMovers; ++i) {
        GameObject* o = world.CreateObject("mover");
        auto* mover = o->AddComponent<BenchMover>();
        mover->speed = 1 + 4 * unit(random);
        o->transform()->localPosition = {10 * unit(random) - 5, 3 * unit(random), 0};
    }
    long calls = 0;
    const float stageLength = 0.6f * static_cast<float>(boxes);
    for (int i = 0; i < boxes; ++i) {
        GameObject* o = world.CreateObject("box");
        auto* box = o->AddComponent<BoxTrigger>();
        box->size = {0.5f + unit(random), 0.5f + unit(random)};
        auto* swinger = o->AddComponent<BenchSwinger>();
        swinger->home = stageLength * unit(random);
        swinger->amplitude = 0.5f + 2 * unit(random);
        swinger->frequency = 1 + 5 * unit(random);
        swinger->phase = 6.3f * unit(random);
        swinger->calls = &calls;
        o->transform()->localPosition = {swinger->home, 2 * unit(random), 0};
    }
    for (int i = 0; i < 60; ++i) world.Step(kFrame);  // starts, first pairs

    calls = 0;
    size_t pairs = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        pairs += world.physics().PairCount();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["pairs"] = benchmark::Counter(static_cast<double>(pairs) / frames);
    state.counters["triggerCalls"] = benchmark::Counter(static_cast<double>(calls) / frames);
    state.SetComplexityN(boxes);
}
BENCHMARK(BM_EngineFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity();

// The same frame with the boxes alone: what the trigger pairs cost on their own.
void BM_TriggerStepOnly(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    World world;
    std::mt19937 random(99);
    std::uniform_real_distribution<float> unit(0, 1);
    long calls = 0;
    const float stageLength = 0.6f * static_cast<float>(boxes);
    for (int i = 0; i < boxes; ++i) {
        GameObject* o = world.CreateObject("box");
        o->AddComponent<BoxTrigger>()->size = {0.5f + unit(random), 0.5f + unit(random)};
        auto* swinger = o->AddComponent<BenchSwinger>();
        swinger->home = stageLength * unit(random);
        swinger->frequency = 1 + 5 * unit(random);
        swinger->calls = &calls;
        o->transform()->localPosition = {swinger->home, 2 * unit(random), 0};
    }
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
    for (auto _ : state) {
        world.Step(kFrame);
        world.physics().Step();  // a fixed step every iteration, on top of the frame's own
    }
    state.SetComplexityN(boxes);
}
BENCHMARK(BM_TriggerStepOnly)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(1600)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// A scene of 100 fighter-like trees (a root with four children): 500 objects, each with a script,
// a body and a box.
void BuildBenchScene(World& world) {
    for (int f = 0; f < 100; ++f) {
        GameObject* root = world.CreateObject("fighter" + std::to_string(f));
        root->transform()->localPosition = {static_cast<float>(f), 0, 0};
        for (int part = 0; part < 5; ++part) {
            GameObject* o = part == 0 ? root : world.CreateObject("part" + std::to_string(part), root->transform());
            o->AddComponent<BenchMover>();
            o->AddComponent<Body>()->bodyType = "Kinematic";
            o->AddComponent<BoxTrigger>()->size = {0.5f, 1.5f};
        }
    }
}

void BM_SceneLoad(benchmark::State& state) {
    World::RegisterScene("bench500", BuildBenchScene);
    World world;
    world.LoadScene("bench500");
    for (auto _ : state) {
        world.LoadScene("bench500");  // not in a frame: unloads the previous copy and builds at once
        benchmark::DoNotOptimize(world.roots().size());
    }
    state.counters["objects"] = 500;
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

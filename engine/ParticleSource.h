#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/RenderList.h"

namespace engine {

// Small shapes thrown out of the object's position, drawn as sprites of `shape`.
//
// While playing it emits `rate` particles a second (and `burst` at once when it starts playing)
// for `duration` seconds, again and again when `looping`. A particle leaves the object's world
// position (spread over `emitRadius`) at `speed` along `direction` (degrees from +x in the
// object's own space, so it turns and mirrors with the object) give or take half of `spread`,
// falls with `gravity`, and over its `lifetime` goes from startSize/startColor to
// endSize/endColor. Particles live in world space: moving the object does not drag them along.
// At most `maxParticles` live at once (the rest are not emitted).
//
// Stop ends emitting (the live particles run out) and Stop(true) also removes them; Emit throws
// out particles now whether or not it plays. `playOnEnable` plays whenever the object becomes
// active; deactivating it removes every particle. Time is the scaled frame time, so particles
// hold still while the game is paused. Each source draws from a generator of its own (seeded by
// `seed`), so particles never change the game's random sequence.
class ParticleSource : public Component {
    ENGINE_COMPONENT(ParticleSource)
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;        // seconds of one emission cycle
    float rate = 20;           // particles per second while playing
    int burst = 0;             // particles at the start of each cycle
    float lifetime = 1;        // seconds
    float speed = 3;           // world units per second
    float direction = 90;      // degrees, in the object's space
    float spread = 30;         // degrees, the whole cone
    float emitRadius = 0;      // world units
    float gravity = 0;         // world units per second squared, downwards
    float startSize = 0.25f;   // world units
    float endSize = 0.05f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    std::string shape = "ellipse";  // "ellipse" or "rect"
    int maxParticles = 200;
    int sortingOrder = 0;
    int seed = 1;

    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { particles_.clear(); }

    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One shape per live particle, oldest first.
    void AppendDraws(std::vector<SpriteDraw>& out) const;

    // Moves the particles and emits for `dt` seconds (Update does it with the frame time).
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;     // seconds into the current cycle
    float owed_ = 0;          // fractional particles carried to the next frame
    Random random_;
};

}  // namespace engine

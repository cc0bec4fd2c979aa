/*
 * Simulates a particle emitter and turns its particles into sprite draws. Update passes the frame
 * time to Step, which ages and moves the live particles, drops the expired ones and then works out
 * how many new ones are due. Emit adds them until maxParticles is reached, with EmitOne setting
 * each start from the transform and the source's own generator. AppendDraws reads the same list
 * and derives size and colour from each particle's age.
 */
#include "engine/ParticleSource.h"

#include <algorithm>
#include <cmath>

#include "engine/SpriteView.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void ParticleSource::Awake() {
    Component::Awake();
    // The step through uint32_t keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    random_.Reseed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

void ParticleSource::OnEnable() {
    Component::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSource::OnDisable() {
    Stop(true);
    Component::OnDisable();
}

// Calling this while already playing restarts the cycle and emits another burst; live particles
// stay.
void ParticleSource::Play() {
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleSource::Stop(bool clear) {
    playing_ = false;
    owed_ = 0;
    if (clear) Clear();
}

void ParticleSource::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSource::EmitOne() {
    const Transform* t = transform();
    Vec2 origin = t ? t->position().xy() : Vec2{};
    float angle = (direction + random_.NextFloat(-spread / 2, spread / 2)) * kDegToRad;
    Vec3 local{std::cos(angle), std::sin(angle), 0};
    Vec2 along = t ? t->TransformDirection(local).xy() : local.xy();
    along = along.Normalized();
    Particle p;
    if (emitRadius > 0) {
        float a = random_.NextFloat(0, 360) * kDegToRad;
        // Area grows with the square of the radius, so the root keeps particles from crowding at
        // the centre.
        float r = emitRadius * std::sqrt(random_.NextValue());
        origin += Vec2{std::cos(a), std::sin(a)} * r;
    }
    p.position = origin;
    p.velocity = along * speed;
    // AppendDraws divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(lifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSource::Step(float dt) {
    if (dt < 0) dt = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before anything is emitted, which frees room under maxParticles; the
    // survivors keep their oldest-first order.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_ || dt <= 0) return;
    float emitting = dt;
    float end = cycleTime_ + dt;
    if (end < duration) {
        cycleTime_ = end;
    } else if (looping && duration > 0) {
        // Emission carries on across cycles; each new cycle starts with its burst.
        double wraps = std::floor(end / duration);
        // With duration 1, cycleTime_ 0.9 and dt 2.3, end is 3.2: three bursts are due and the new
        // cycle is 0.2 seconds in.
        cycleTime_ = static_cast<float>(end - wraps * duration);
        // Capped as a double, so that a long step with a large burst can't overflow the int.
        double bursts = std::min(wraps * std::max(burst, 0), static_cast<double>(std::max(maxParticles, 0)));
        Emit(static_cast<int>(bursts));
    } else {
        // Only the rest of the cycle emits: at 0.75 of 1 second, a step of 0.5 counts as 0.25.
        emitting = std::max(duration - cycleTime_, 0.0f);
        playing_ = false;
    }
    owed_ += std::max(rate, 0.0f) * emitting;
    // At rate 20 and dt 0.016, 0.32 is owed per step; the fourth reaches 1.28, emits one and
    // carries 0.28. Whole particles refused by maxParticles are not owed again.
    int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSource::Update() {
    Component::Update();
    Step(Time::deltaTime());
}

void ParticleSource::AppendDraws(std::vector<SpriteDraw>& out) const {
    ShapeKind kind = ShapeKindFromName(shape, name());
    for (const Particle& p : particles_) {
        float k = Clamp01(p.age / p.lifetime);
        float half = std::max(Lerp(startSize, endSize, k), 0.0f) / 2;
        SpriteDraw draw;
        draw.corners[0] = p.position + Vec2{-half, -half};
        draw.corners[1] = p.position + Vec2{half, -half};
        draw.corners[2] = p.position + Vec2{half, half};
        draw.corners[3] = p.position + Vec2{-half, half};
        draw.color = {Lerp(startColor.r, endColor.r, k), Lerp(startColor.g, endColor.g, k),
                      Lerp(startColor.b, endColor.b, k), Lerp(startColor.a, endColor.a, k)};
        draw.shape = kind;
        draw.sortingOrder = sortingOrder;
        out.push_back(draw);
    }
}

void ParticleSource::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("playOnEnable", playOnEnable);
    v.Field("looping", looping);
    v.Field("duration", duration);
    v.Field("rate", rate);
    v.Field("burst", burst);
    v.Field("lifetime", lifetime);
    v.Field("speed", speed);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("emitRadius", emitRadius);
    v.Field("gravity", gravity);
    v.Field("startSize", startSize);
    v.Field("endSize", endSize);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("shape", shape);
    v.Field("maxParticles", maxParticles);
    v.Field("sortingOrder", sortingOrder);
    v.Field("seed", seed);
}

}  // namespace engine

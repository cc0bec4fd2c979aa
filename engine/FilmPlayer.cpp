/*
 * Plays a named clip on a sprite by changing its color and label frame by frame. Awake turns
 * clipText into a clip and finds the target, Play starts it, and Update feeds Step, which moves
 * time_ on and has ShowFrame paint. ShowFrame saves the sprite's own look at the first paint, and
 * ReleaseTarget gives it back.
 */
#include "engine/FilmPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteView.h"
#include "engine/Time.h"

namespace engine {

int FilmClip::FrameCount() const {
    if (length <= 0 || fps <= 0) return 1;
    // The small allowance stops rounding noise from adding a frame: 12.00001 gives 12 frames and
    // not 13.
    return std::max(1, static_cast<int>(std::ceil(length * fps - 1e-4)));
}

int FilmClip::FrameAt(double seconds) const {
    if (fps <= 0 || seconds <= 0) return 0;
    // At 10 fps a 1 second clip has frames 0 to 9, so the time 1.0, which gives 10, is held at 9.
    return std::min(static_cast<int>(seconds * fps), FrameCount() - 1);
}

Color FilmClip::FrameColor(int frame) const {
    Color base = Color::FromName(name.c_str());
    // A slow sway of brightness and hue across the frames, so that playing is visible.
    float phase = static_cast<float>(frame) / std::max(fps, 1.0f) * 2.0f;
    float k = 0.5f + 0.5f * std::sin(phase);
    return {Lerp(base.r, base.b, k), Lerp(base.g, base.r, k), Lerp(base.b, base.g, k), 1};
}

std::string FilmClip::FrameLabel(int frame) const {
    return name + " " + std::to_string(frame + 1) + "/" + std::to_string(FrameCount());
}

std::optional<FilmClip> FilmClip::FromText(const std::string& text) {
    if (text.empty()) return FilmClip{};
    FilmClip clip;
    // The last colon splits the text, so "a:b:2" is the clip "a:b" of 2 seconds, while "door:2s"
    // is refused because strtod stops before the end.
    size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        clip.name = text;
        clip.length = 1;
        return clip;
    }
    clip.name = text.substr(0, colon);
    std::string seconds = text.substr(colon + 1);
    char* end = nullptr;
    double value = std::strtod(seconds.c_str(), &end);
    if (clip.name.empty() || seconds.empty() || end != seconds.c_str() + seconds.size() || !std::isfinite(value) ||
        value <= 0)
        return std::nullopt;
    clip.length = static_cast<float>(value);
    return clip;
}

void FilmPlayer::Awake() {
    Component::Awake();
    if (!target_) target_ = gameObject() ? gameObject()->GetComponent<SpriteView>() : nullptr;
    // A clip already set through SetClip wins over the text.
    if (!clipText.empty() && clip_.empty()) {
        if (std::optional<FilmClip> clip = FilmClip::FromText(clipText))
            SetClip(*clip);
        else
            Log::Error("film clip '" + clipText + "' is not name or name:seconds (" + name() + ")");
    }
}

void FilmPlayer::OnEnable() {
    Component::OnEnable();
    if (playOnEnable) Play();
}

void FilmPlayer::SetClip(const FilmClip& clip) {
    clip_ = clip;
    time_ = 0;
    playing_ = false;
}

void FilmPlayer::SetTarget(SpriteView* target) {
    // Must come before target_ changes, or the old sprite would keep the film's look.
    ReleaseTarget();
    target_ = target;
}

SpriteView* FilmPlayer::target() const { return target_.Get(); }

void FilmPlayer::ReleaseTarget() {
    if (!showing_) return;
    showing_ = false;
    if (SpriteView* t = target_.Get()) {
        t->color = targetColor_;
        t->label = targetLabel_;
    }
}

void FilmPlayer::Play() {
    if (clip_.empty()) {
        Log::Warning("film player " + name() + " has no clip to play");
        return;
    }
    if (time_ >= clip_.length) time_ = 0;  // a film that reached its end plays again from the start
    playing_ = true;
    ShowFrame();
}

// The last painted frame stays on the sprite; ReleaseTarget is what restores it.
void FilmPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void FilmPlayer::SetTime(double seconds) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    time_ = std::clamp(seconds, 0.0, static_cast<double>(std::max(clip_.length, 0.0f)));
    if (showing_) ShowFrame();
}

double FilmPlayer::progress() const { return clip_.length > 0 ? std::clamp(time_ / clip_.length, 0.0, 1.0) : 1.0; }

void FilmPlayer::Step(double dt) {
    if (!playing_ || dt <= 0) return;
    time_ += dt;
    if (time_ >= clip_.length) {
        if (looping && clip_.length > 0) {
            // Keeps the overshoot: with a 2 second clip, 5.5 becomes 1.5 and the loop stays in
            // step.
            time_ = std::fmod(time_, static_cast<double>(clip_.length));
        } else {
            time_ = std::max(clip_.length, 0.0f);
            playing_ = false;
        }
    }
    ShowFrame();
}

void FilmPlayer::Update() {
    Component::Update();
    Step(Time::unscaledDeltaTime());
}

void FilmPlayer::ShowFrame() {
    SpriteView* t = target_.Get();
    if (!t || clip_.empty()) return;
    // Saved at the first paint only: a later save would take the film's own color for the
    // sprite's.
    if (!showing_) {
        targetColor_ = t->color;
        targetLabel_ = t->label;
        showing_ = true;
    }
    int n = frame();
    t->color = clip_.FrameColor(n);
    t->label = clip_.FrameLabel(n);
}

void FilmPlayer::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("clip", clipText);
    v.Field("playOnEnable", playOnEnable);
    v.Field("looping", looping);
}

}  // namespace engine

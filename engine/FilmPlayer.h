#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class SpriteView;

// A film the game plays. No film files are shipped, so a clip is a name and a length, and its
// frames are made up: each shows a colour that drifts with the frame number and the clip's name
// with the frame number ("name 12/90").
struct FilmClip {
    std::string name;
    float length = 0;  // seconds
    float fps = 30;

    bool empty() const { return name.empty(); }
    int FrameCount() const;
    // The frame shown `seconds` into the clip (clamped to the clip).
    int FrameAt(double seconds) const;
    Color FrameColor(int frame) const;
    std::string FrameLabel(int frame) const;

    // "name:seconds" (as the sound lists write a clip); "name" alone is one second long. Empty
    // text is no clip; a length that is not a number of seconds above 0 is nullopt.
    static std::optional<FilmClip> FromText(const std::string& text);
};

// Plays a FilmClip onto its target: a sprite view (the one on its own object unless SetTarget
// gives another) whose colour and label show the current frame while a clip is shown.
// ReleaseTarget gives the target back its own colour and label until a frame is shown again.
//
// Play starts (or resumes) at the current time; the time runs on the unscaled frame time, so a
// paused or slowed game does not slow the film. At the end of the clip a looping player starts
// over, another stops with the time at the length (and its last frame shown). Stop rewinds to 0.
// `clip` in content is the clip as text ("开场:3.5"), put on the player when it wakes.
class FilmPlayer : public Component {
    ENGINE_COMPONENT(FilmPlayer)
public:
    std::string clipText;       // content field "clip"
    bool playOnEnable = false;
    bool looping = false;

    void SetClip(const FilmClip& clip);
    const FilmClip& clip() const { return clip_; }
    void SetTarget(SpriteView* target);
    SpriteView* target() const;
    void ReleaseTarget();

    void Play();
    void Pause() { playing_ = false; }
    void Stop();
    bool isPlaying() const { return playing_; }

    double time() const { return time_; }
    void SetTime(double seconds);
    double length() const { return clip_.length; }
    // time / length, 0..1 (1 for a clip of no length).
    double progress() const;
    int frame() const { return clip_.FrameAt(time_); }

    // Advances the time by `dt` seconds and shows the frame (Update does it every frame).
    void Step(double dt);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void ShowFrame();

    FilmClip clip_;
    double time_ = 0;
    bool playing_ = false;
    Ref<SpriteView> target_;
    bool showing_ = false;         // the target shows a frame
    Color targetColor_;            // the target's own look, given back on release
    std::string targetLabel_;
};

}  // namespace engine

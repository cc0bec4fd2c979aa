#pragma once
#include <string>
#include <vector>

#include "engine/SilentAudioDevice.h"

// A silent device that keeps the name of every clip it is asked to play, in order.
class RecordingAudioDevice : public engine::SilentAudioDevice {
public:
    explicit RecordingAudioDevice(std::vector<std::string>& played) : played_(played) {}
    int Play(const std::string& clip, float volume, bool loop) override {
        played_.push_back(clip);
        return SilentAudioDevice::Play(clip, volume, loop);
    }

private:
    std::vector<std::string>& played_;
};

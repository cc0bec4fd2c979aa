/*
 * Keeps the one installed device, with a silent player standing in while there is none.
 */
#include "engine/AudioDevice.h"

#include "engine/SilentAudioDevice.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    std::unique_ptr<AudioDevice>& installed = Installed();
    return installed ? *installed : silent;
}

// Destroys the previous device, ending references from Current; null restores the silent one.
void AudioDevice::Install(std::unique_ptr<AudioDevice> device) { Installed() = std::move(device); }

}  // namespace engine

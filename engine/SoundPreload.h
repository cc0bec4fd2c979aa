#pragma once
#include <string>
#include <vector>

namespace engine {

// The sound clips a template can play: those of its sound lists and of the sound lists of every
// template it names, and of the templates those name, each clip once, in the order first met
// (the template's own lists first, by list name). Names without a template are passed over.
std::vector<std::string> SoundsOfTemplate(const std::string& templateName);

// Hands the sounds of the template (SoundsOfTemplate) to the current audio device to ready ahead
// of their first play (AudioDevice::Preload); nothing when the device readies nothing.
void PreloadSoundsOf(const std::string& templateName);

}  // namespace engine

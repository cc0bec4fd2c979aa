#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file with libpng.
class PngWriter {
public:
    // `stride` is the bytes from one row to the next. Failures are logged; returns success.
    static bool WriteRgba(const std::string& path, int width, int height, const uint8_t* pixels, int stride);
};

}  // namespace engine

/*
 * Checks the size and the pointer, then has libpng's simplified API write the file; failures are
 * logged and returned as false.
 */
#include "engine/sdl/PngWriter.h"

#include <png.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

bool PngWriter::WriteRgba(const std::string& path, int width, int height, const uint8_t* pixels, int stride) {
    if (width <= 0 || height <= 0 || !pixels) {
        Log::Error("cannot write an empty image to " + path);
        return false;
    }
    png_image image;
    // libpng expects the struct zeroed and its version set before the call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // libpng counts the stride in components, which for 8-bit channels equals bytes.
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels, stride, nullptr)) {
        Log::Error("cannot write " + path + ": " + image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine

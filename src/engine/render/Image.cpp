/*
 * Converts pictures between the bottom-up `Image` and SDL's top-down surfaces, and through those
 * to and from file bytes. Decoding brings any surface to RGBA32 before copying it; encoding copies
 * into an RGBA32 surface and lets SDL_image write to a growing string. Both directions flip the
 * picture through `Row`, and failures come out as an empty optional.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Surfaces run from the top down.
void* Row(SDL_Surface& surface, int y) {
    // For a surface 4 rows high, `y` 0 gives row 3, the last in memory. Rows are `pitch` bytes
    // apart, which may be more than the pixels need, so callers copy row by row.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Image> FromSurface(const Surface& loaded) {
    if (!loaded) return std::nullopt;
    const Surface surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y), Row(*surface, y), image.width * sizeof(Color32));
    return image;
}

/// A stream that the encoders can write to and that grows a string.
SDL_RWops StreamInto(std::string& bytes) {
    // The stream keeps a pointer to `bytes`, which must outlive it. `read` and `close` stay null,
    // so the encoders are told not to close it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Writes only append, so a seek moves nothing and reports the end, where the next write lands.
    stream.seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

template <class Save> std::optional<std::string> Encode(const Image& image, Save save) {
    if (image.pixels.empty()) return std::nullopt;
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(Row(*surface, y), &image.pixels[static_cast<std::size_t>(y) * image.width],
                    image.width * sizeof(Color32));

    std::string bytes;
    SDL_RWops stream = StreamInto(bytes);
    // The SDL_image savers return 0 on success; a partly written string is dropped on failure.
    if (save(surface.get(), &stream) != 0) return std::nullopt;
    return bytes;
}

SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// Negative sizes become 0. `pixels` reads the members, not the parameters, so `width` and `height`
// must stay declared before it.
Image::Image(int imageWidth, int imageHeight, Color32 fill)
    : width(std::max(imageWidth, 0)), height(std::max(imageHeight, 0)),
      pixels(static_cast<std::size_t>(width) * height, fill) {}

// In a picture 10 wide, `x` -3 with `cropWidth` 8 gives `left` 0 and a width of 5. A rectangle
// wholly outside gives zero or a negative size, which the constructor turns into an empty picture.
Image Image::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    const int left = std::clamp(x, 0, width);
    const int bottom = std::clamp(y, 0, height);
    Image part(std::min(x + cropWidth, width) - left, std::min(y + cropHeight, height) - bottom);
    for (int row = 0; row < part.height; ++row)
        for (int column = 0; column < part.width; ++column) part.At(column, row) = At(left + column, bottom + row);
    return part;
}

std::optional<std::string> Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::optional<std::string> Image::EncodeJpeg(int quality) const {
    return Encode(*this, [&](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, std::clamp(quality, 1, 100));
    });
}

// The 1 makes SDL_image close the stream, whereas the SVG loader below leaves that to its caller.
std::optional<Image> Image::Decode(std::string_view bytes) {
    return FromSurface(Own(IMG_Load_RW(StreamOver(bytes), 1)));
}

std::optional<Image> Image::FromSvg(std::string_view document, int maxWidth, int maxHeight) {
    SDL_RWops* stream = StreamOver(document);
    if (!stream) return std::nullopt;
    const Surface surface = Own(IMG_LoadSizedSVG_RW(stream, maxWidth, maxHeight));
    SDL_RWclose(stream);
    return FromSurface(surface);
}

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// A picture in main memory. Like the screen and every texture, it starts at the bottom left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  ///< row by row, from the bottom

    Image() = default;
    Image(int imageWidth, int imageHeight, Color32 fill = {0, 0, 0, 0});

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The part of the rectangle that lies in the picture.
    Image Cropped(int x, int y, int cropWidth, int cropHeight) const;

    /// The bytes of a file; none when the picture cannot be encoded.
    std::optional<std::string> EncodePng() const;
    std::optional<std::string> EncodeJpeg(int quality) const;  ///< quality 1..100

    /// From the bytes of a PNG or JPEG file.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Draws an SVG document as large as fits the size.
    static std::optional<Image> FromSvg(std::string_view document, int maxWidth, int maxHeight);
};

}  // namespace Engine

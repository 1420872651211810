#pragma once

#include <memory>

namespace Engine {

class Texture;

/// The water's texture, which repeats without a seam: slope along x and z in red and green, height in blue.
const std::shared_ptr<Texture>& Ripples();

}  // namespace Engine

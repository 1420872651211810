#pragma once

#include "engine/sound/AudioClip.h"

namespace Railway::Game {

using SharedClip = std::shared_ptr<Engine::AudioClip>;

}  // namespace Railway::Game

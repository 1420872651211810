#include "engine/system/Links.h"

namespace Engine {

bool Links::Open(const std::string& url) {
    const bool webPage = url.starts_with("https://") || url.starts_with("http://");
    return webPage && Opener && Opener(url);
}

}  // namespace Engine

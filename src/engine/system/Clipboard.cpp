/*
 * Asks on each call whether SDL's video is running, and uses a string of this process if not.
 */
#include "engine/system/Clipboard.h"

#include <SDL.h>

namespace Engine {
namespace {

std::string privateText;

}  // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return privateText;
    char* shared = SDL_GetClipboardText();
    const std::string text = shared ? shared : "";
    SDL_free(shared);
    return text;
}

bool Clipboard::SetText(const std::string& text) {
    // Kept in both cases, so the text outlasts the window.
    privateText = text;
    return !SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Engine

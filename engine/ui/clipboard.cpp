/*
 * Copies SDL's clipboard text into a std::string, then frees the buffer that SDL allocated for it.
 */
#include "engine/ui/clipboard.h"

#include <SDL.h>

namespace engine {

std::string get_clipboard_text() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine

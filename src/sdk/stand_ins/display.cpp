/*
 * Judges by SDL's current video driver; before SDL's video starts there is none, which counts as
 * no display.
 */
#include "sdk/stand_ins/display.h"

#include <string_view>

#include <SDL2/SDL.h>

namespace rq {

bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

}  // namespace rq

/*
 * Makes a window and its OpenGL ES context as one attempt, version 3 before version 2, and notes
 * in a variable of this namespace which version was had, so that shaders and buffers can be chosen
 * by it.
 */
#include "engine/render/gl/context.h"

#include <initializer_list>

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

namespace rq::Gl {
namespace {

Api current = Api::Es3;

std::string Text(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

}  // namespace

Api CurrentApi() { return current; }

std::string Name(Api api) { return api == Api::Es3 ? "OpenGL ES 3" : "OpenGL ES 2"; }

Surface OpenSurface(const std::function<SDL_Window*()>& open, bool onlyEs2) {
  for (const Api api : onlyEs2 ? std::initializer_list{Api::Es2} : std::initializer_list{Api::Es3, Api::Es2}) {
    // SDL reads these when it makes the window, so they are set before `open` runs, and anew for
    // the second try.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, api == Api::Es3 ? 3 : 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = open();
    if (!window) continue;
    if (void* context = SDL_GL_CreateContext(window)) {
      current = api;
      return {window, context};
    }
    // Destroying the window can replace SDL's error, so it is copied first and put back.
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_SetError("%s", error.c_str());
  }
  return {};
}

std::string Description() { return Text(GL_VERSION) + " (" + Text(GL_RENDERER) + ")"; }

}  // namespace rq::Gl

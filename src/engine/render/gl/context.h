#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;

/// The GL ES context that everything draws with.
namespace rq::Gl {

/// The versions of OpenGL ES that the renderer can draw with. ES 2 lacks vertex arrays, immutable textures, blits,
/// flat varyings and, without an extension, 32-bit indices; the renderer then does without them.
enum class Api : std::uint8_t { Es3, Es2 };

/// The version that the current context was made for. GL objects and shaders follow it.
Api CurrentApi();
/// "OpenGL ES 3" or "OpenGL ES 2".
std::string Name(Api api);

/// A window with a context current on it.
struct Surface {
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

/// Makes a window with `open` and an OpenGL ES 3 context on it, or failing that ES 2; only ES 2 when `onlyEs2`. Leaves
/// the context current and `CurrentApi` set. Gives no window and SDL's error when neither can be had.
Surface OpenSurface(const std::function<SDL_Window*()>& open, bool onlyEs2);

/// What the current context is, as the driver names it: "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)".
std::string Description();

}  // namespace rq::Gl

/*
 * Draws frames into a framebuffer without a display and reads them back. `Capture` goes through
 * `Bind`, which opens the context and makes the renderer on first use, then draws, reads the
 * pixels and turns the rows over. One `Device` is shared by all calls.
 */
#include "engine/render/offscreen.h"

#include <algorithm>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "engine/host/screen.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/objects.h"

namespace rq {
namespace {

// Both are optional because they can only be made once a context exists. If opening it throws,
// `renderer` stays empty and the next `Bind` tries again.
struct Device {
  std::optional<Renderer> renderer;
  std::optional<Gl::Target> target;
};

/// The context lasts for the rest of the run. The setting "display.gles2" asks for OpenGL ES 2.
void OpenContext() {
  // The hints must come before the video subsystem starts, which is when the driver is chosen. The
  // override priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SDL turns an interrupt into a quit event, and Ctrl+C would no longer end the process
  // by itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool opened =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
      Gl::OpenSurface([] { return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN); },
                      Settings::Bool("display.gles2"))
          .window;
  if (!opened) throw Error(fmt::format("Cannot draw off screen: {}", SDL_GetError()));
}

}  // namespace

Pixel Snapshot::At(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) throw OutOfRangeError(fmt::format("No pixel at {}, {}.", x, y));
  // Rows are stored from the top while y counts up: with a height of 100, y = 0 reads row 99.
  return pixels[(height - 1 - y) * width + x];
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels instead of copying them, and saving only reads them, hence the
  // cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                            width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const ScopeExit release([&] { SDL_FreeSurface(surface); });
  if (surface == nullptr || IMG_SavePNG(surface, file.c_str()) != 0) {
    throw IoError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Renderer& Offscreen::Bind() {
  Device& device = Immortal<Device>();
  if (!device.renderer) {
    OpenContext();
    device.renderer.emplace(Renderer::Rasterizing::WhenDrawn);
  }
  const glm::ivec2 size(Screen::Size());
  // The framebuffer is kept between frames and remade only when the screen's size has changed.
  if (!device.target || device.target->size != size) device.target.emplace(size);
  glBindFramebuffer(GL_FRAMEBUFFER, device.target->framebuffer);
  return *device.renderer;
}

Snapshot Offscreen::Capture() { return Capture(Screen::Size()); }

Snapshot Offscreen::Capture(glm::ivec2 window) {
  const glm::ivec2 screen(Screen::Size());
  // A window smaller than the screen grows to it on that side. For a screen of 800 by 600 in a
  // window of 1000 by 600, the origin is (100, 0).
  const glm::ivec2 size = glm::max(window, screen);
  const glm::ivec2 origin = (size - screen) / 2;
  Renderer& renderer = Bind();
  std::optional<Gl::Target> whole;
  if (size != screen) whole.emplace(size);
  renderer.DrawFrame(origin, screen);
  renderer.FillAround(size, origin, screen);
  Snapshot snapshot{size.x, size.y, std::vector<Pixel>(static_cast<size_t>(size.x) * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, snapshot.pixels.data());
  // OpenGL delivers the bottom row first. Swapping rows from both ends puts the top first; of five
  // rows, the third stays where it is.
  for (int row = 0; row < size.y / 2; ++row) {
    const auto upper = snapshot.pixels.begin() + row * size.x;
    std::swap_ranges(upper, upper + size.x, snapshot.pixels.end() - (row + 1) * size.x);
  }
  return snapshot;
}

int Offscreen::DrawCalls() {
  const Device& device = Immortal<Device>();
  // Asking for the count does not open a context.
  return device.renderer ? device.renderer->DrawCalls() : 0;
}

}  // namespace rq

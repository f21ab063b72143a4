#include "engine/render/glyph_cache.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "base/immortal.h"
#include "base/task_pool.h"
#include "engine/render/font.h"
#include "engine/scene/scenes.h"

namespace rq::GlyphCache {
namespace {

// A bitmap that is a little larger than it is drawn stays sharp wherever it falls between pixels.
constexpr float kOversampling = 1.3F;
constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 362;
constexpr float kOutlineStepsPerPixel = 4;
constexpr size_t kBudget = 64 << 20;

/// One glyph at one size, made once by whichever thread comes first.
struct Entry {
  Entry(char32_t character, int size, float outlinePixels)
      : character(character), size(size), outlinePixels(outlinePixels) {}

  void Finish() {
    std::call_once(once, [this] {
      const GlyphBitmap glyph = Font::Rasterize(character, size).Grown(outlinePixels);
      if (!glyph.coverage.empty()) {
        const float em = static_cast<float>(size);
        image = GlyphImage{
            Bitmap::FromCoverage(glyph.width, glyph.height, glyph.coverage),
            {Vec2(glyph.left, glyph.top - glyph.height) / em, Vec2(glyph.left + glyph.width, glyph.top) / em}};
      }
      ready = true;
    });
  }

  const char32_t character;
  const int size;
  const float outlinePixels;
  std::once_flag once;
  std::optional<GlyphImage> image;
  std::atomic<bool> ready = false;
  bool posted = false;   ///< Whether the task pool has been asked to make it. For the main thread.
  bool counted = false;  ///< Whether `bytes` holds it. For the main thread.
};

struct State {
  std::map<std::tuple<char32_t, int, int>, std::shared_ptr<Entry>> images;
  size_t bytes = 0;
  bool background = false;
  bool missing = false;  ///< Whether the frame has asked for a glyph that was not ready.
  bool hadAll = true;
};

/// Sizes go up by the root of two, so that a text that grows passes through only a few.
int RasterSize(float pixelsPerEm) {
  const float size = std::exp2(std::ceil(2 * std::log2(std::max(pixelsPerEm, 1.0F) * kOversampling)) / 2);
  return static_cast<int>(std::clamp(size, kSmallestSize, kLargestSize));
}

}  // namespace

const GlyphImage* Find(char32_t character, float pixelsPerEm, float outline) {
  auto& state = Immortal<State>();
  if (state.bytes > kBudget) {
    state.images.clear();
    state.bytes = 0;
  }
  const int size = RasterSize(pixelsPerEm);
  const int outlineSteps = static_cast<int>(std::round(Clamp01(outline) * size * kOutlineStepsPerPixel));
  auto& held = state.images[{character, size, outlineSteps}];
  if (!held) held = std::make_shared<Entry>(character, size, outlineSteps / kOutlineStepsPerPixel);
  Entry& entry = *held;
  if (!entry.ready) {
    // Behind the curtain a glyph may come a frame late; on a scene that shows, it never pops in.
    if (!state.background || !Scenes::IsChanging()) {
      entry.Finish();
    } else {
      if (!std::exchange(entry.posted, true)) TaskPool::Post([held] { held->Finish(); });
      state.missing = true;
      return nullptr;
    }
  }
  if (!std::exchange(entry.counted, true) && entry.image) state.bytes += entry.image->bitmap.Bytes();
  return entry.image ? &*entry.image : nullptr;
}

void SetBackground(bool background) { Immortal<State>().background = background; }

void EndFrame() {
  auto& state = Immortal<State>();
  state.hadAll = !std::exchange(state.missing, false);
}

bool HadAll() { return Immortal<State>().hadAll; }

size_t Bytes() { return Immortal<State>().bytes; }

}  // namespace rq::GlyphCache

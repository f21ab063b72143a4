#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/log.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/chromatic_aberration.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/gl/distortion.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/still_layers.h"
#include "engine/render/gl/surround.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/raster_set.h"
#include "engine/render/vignette.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

/// Sprites' bitmaps may take as much memory as this many screens.
constexpr size_t kScreensOfBitmaps = 12;
/// Uploading pictures takes about this many bytes in a frame, so that a new scene comes in without a stall.
constexpr size_t kUploadedPerFrame = 4 << 20;

bool showedAll = true;

void SetNaturalScale(Vec2 size) {
  const Vec2 scales = size / Camera::kDesignSize;
  RasterSet::SetNaturalScale(std::min(scales.x, scales.y));
}

template <class Effect>
const Effect* EnabledEffect(const Camera& camera) {
  const Effect* effect = camera.Object().TryComponent<Effect>();
  return effect && effect->IsEnabled() ? effect : nullptr;
}

}  // namespace

struct Renderer::Stages {
  Atlas atlas;
  QuadBatch batch;
  DrawList list{atlas, batch};
  DrawQueue queue;
  Distortion distortion;
  Surround surround;
  std::vector<const Camera*> cameras;
  StillLayers still;
  std::uint64_t texturesTaken = 0;
  std::string scene;
  /// What the viewport was last cleared to, and whether the frame has drawn anything since it began.
  Color cleared;
  bool drawn = false;
};

Renderer::Renderer(Rasterizing rasterizing) : stages(std::make_unique<Stages>()) {
  SetNaturalScale(Screen::Size());
  const bool background = rasterizing == Rasterizing::InBackground;
  RasterSet::SetBackground(background);
  if (background) stages->atlas.LimitUploads(kUploadedPerFrame);
}

Renderer::~Renderer() {
  RasterSet::SetBackground(false);
  Log::Info("Rasterised {} bitmaps in all", RasterSet::Made());
}

void Renderer::DrawFrame(glm::ivec2 origin, glm::ivec2 size) {
  drawCalls = 0;
  stages->list.coverage = {};
  stages->atlas.BeginFrame();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (size.x <= 0 || size.y <= 0) return;
  glViewport(origin.x, origin.y, size.x, size.y);
  SetNaturalScale(size);

  auto& [atlas, batch, list, queue, distortion, surround, cameras, still, texturesTaken, scene, cleared, drawn] =
      *stages;
  cleared = Color::Black();
  drawn = false;
  cameras.clear();
  for (const Camera* camera : Camera::Enabled()) {
    cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  queue.Gather();
  for (const Camera* camera : cameras) DrawCamera(*camera, origin, size);
  list.SetView(Mat4(1), size);
  queue.Draw(nullptr, list);
  Flush(origin, size);

  atlas.EndFrame();
  distortion.EndFrame();
  RasterSet::EndFrame(kScreensOfBitmaps * sizeof(Pixel) * size.x * size.y);
  showedAll = atlas.PlacedAll() && RasterSet::HadAll();
}

void Renderer::DrawCamera(const Camera& camera, glm::ivec2 origin, glm::ivec2 size) {
  auto& [atlas, batch, list, queue, distortion, surround, cameras, still, texturesTaken, scene, cleared, drawn] =
      *stages;
  if (camera.background) {
    Flush(origin, size);
    cleared = camera.background->WithAlpha(1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    glClearColor(cleared.r, cleared.g, cleared.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  list.SetView(camera.WorldToScreen(), size);
  queue.Draw(&camera, list);

  const auto* glitch = EnabledEffect<GlitchEffect>(camera);
  const auto* aberration = EnabledEffect<ChromaticAberration>(camera);
  if (glitch || aberration) {
    Flush(origin, size);
    // What follows draws from a copy of the frame, whose pixels change with the frame's.
    drawn = true;
    distortion.Add(batch, origin, size, glitch, aberration);
  }
  if (const auto* vignette = EnabledEffect<Vignette>(camera)) {
    list.SetView(Mat4(1), size);
    vignette->Draw(list, Screen::Size());
  }
}

void Renderer::Flush(glm::ivec2 origin, glm::ivec2 size) {
  auto& [atlas, batch, list, queue, distortion, surround, cameras, still, texturesTaken, scene, cleared, drawn] =
      *stages;
  if (drawn || batch.Added().runs.empty()) {
    drawCalls += batch.Flush(size);
    return;
  }
  // The frame's first drawing may stand still from frame to frame. A texture that the atlas has taken anew may hold
  // other pixels at the same place, and a new scene shows other things.
  const bool renewed = std::exchange(texturesTaken, atlas.TexturesTaken()) != atlas.TexturesTaken();
  if (renewed || Scenes::ActiveName() != scene) {
    still.Drop();
    scene = Scenes::ActiveName();
  }
  drawCalls += still.Flush(batch, origin, size, cleared);
  drawn = true;
}

void Renderer::FillAround(glm::ivec2 whole, glm::ivec2 origin, glm::ivec2 size) {
  drawCalls += stages->surround.Fill(stages->batch, whole, origin, size);
}

const Coverage& Renderer::Covered() const { return stages->list.coverage; }

size_t Renderer::TextureBytes() const { return stages->atlas.Bytes(); }

double Renderer::StillPixels() const { return stages->still.StoodIn(); }

size_t Renderer::StillBytes() const { return stages->still.Bytes(); }

bool Renderer::ShowedAll() { return showedAll; }

}  // namespace rq

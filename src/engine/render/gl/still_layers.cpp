#include "engine/render/gl/still_layers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/bitmap.h"

namespace rq {
namespace {

using Shapes = QuadBatch::Shapes;
using State = QuadBatch::State;
using Vertex = QuadBatch::Vertex;

/// Quads are kept once they have stayed the same for this many frames,
constexpr std::uint8_t kSteadyFrames = 4;
/// and their pixels cost as much as this many screens of opaque ones: drawing the picture costs about one.
constexpr double kLeastScreens = 1.1;
/// What a pixel mixed with the one below costs, which has to be read, against one that is not.
constexpr double kBlendedCost = 1.5;
/// While the picture holds something, more that stands still takes it over every so many frames, once it covers this
/// many screens more.
constexpr int kFramesBetweenChoices = 30;
constexpr double kMoreScreens = 0.5;
/// The picture's texture goes after this many frames that did not draw it; short bursts of motion keep it.
constexpr int kFramesKeptUnused = 120;

/// The quads of some shapes in order, each with the state that draws it.
class Quads {
 public:
  explicit Quads(const Shapes& shapes) : shapes(shapes) {}

  /// The next one's state, or null after the last.
  const State* Next() {
    while (quad == end) {
      if (run == shapes.runs.size()) return nullptr;
      end += shapes.runs[run++].quads;
    }
    ++quad;
    return &shapes.runs[run - 1].state;
  }

 private:
  const Shapes& shapes;
  size_t run = 0;
  size_t quad = 0;
  size_t end = 0;
};

const Vertex* Corners(const Shapes& shapes, size_t quad) { return &shapes.vertices[quad * 4]; }

bool SameCorners(const Vertex* one, const Vertex* other) {
  static_assert(sizeof(Vertex) == 3 * sizeof(Vec2) + 2 * sizeof(Pixel), "vertices compare as bytes");
  return std::memcmp(one, other, 4 * sizeof(Vertex)) == 0;
}

/// What drawing the quad costs, in opaque pixels.
double Cost(const Vertex* corners, const State& state) {
  const Vec2 across = corners[2].position - corners[0].position;
  const Vec2 diagonal = corners[3].position - corners[1].position;
  return std::abs(across.x * diagonal.y - across.y * diagonal.x) / 2 * (state.blended ? kBlendedCost : 1);
}

}  // namespace

int StillLayers::Flush(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 viewport, Color cleared) {
  if (viewport != size || cleared != background) {
    Drop();
    if (viewport != size) picture.reset();
    size = viewport;
    background = cleared;
  }
  const Shapes& shapes = batch.Added();
  if (keptQuads != 0 && !Find(shapes)) keptQuads = 0;
  const double steady = Compare(shapes);
  last = shapes;

  int drawCalls = 0;
  bool hoisted = false;
  const double screen = static_cast<double>(size.x) * size.y;
  const double least = keptQuads == 0 ? kLeastScreens * screen : keptPixels + kMoreScreens * screen;
  if (steady >= least && (keptQuads == 0 || ++frame % kFramesBetweenChoices == 0)) {
    if (const double pixels = Choose(shapes); pixels >= least) {
      drawCalls += Keep(batch, origin);
      keptPixels = pixels;
      hoisted = true;
    } else if (keptQuads != 0) {
      Find(shapes);
    }
  }
  framesUnused = keptQuads == 0 ? framesUnused + 1 : 0;
  if (framesUnused > kFramesKeptUnused) picture.reset();
  if (keptQuads != 0) {
    if (!hoisted) batch.Hoist(marked);
    const auto corner = [&](Vec2 share) {
      return Vertex{.position = share * Vec2(size), .uv = share, .color = kWhitePixel};
    };
    batch.ReplaceLeading(keptQuads, {.texture = picture->texture, .blended = false},
                         {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }
  return drawCalls + batch.Flush(size);
}

void StillLayers::Drop() {
  last.vertices.clear();
  last.runs.clear();
  keptQuads = 0;
}

size_t StillLayers::Bytes() const { return picture ? sizeof(Pixel) * picture->size.x * picture->size.y : 0; }

double StillLayers::Compare(const Shapes& shapes) {
  const size_t quads = shapes.vertices.size() / 4;
  steadyFrames.resize(quads);
  Quads mine(shapes);
  Quads before(last);
  double cost = 0;
  for (size_t quad = 0; quad < quads; ++quad) {
    const State* state = mine.Next();
    const State* was = before.Next();
    const bool same = was && *state == *was && SameCorners(Corners(shapes, quad), Corners(last, quad));
    steadyFrames[quad] = same ? std::max(steadyFrames[quad], static_cast<std::uint8_t>(steadyFrames[quad] + 1)) : 0;
    if (steadyFrames[quad] >= kSteadyFrames) cost += Cost(Corners(shapes, quad), *state);
  }
  return cost;
}

double StillLayers::Choose(const Shapes& shapes) {
  const size_t quads = shapes.vertices.size() / 4;
  touched.Clear(size);
  marked.assign(quads, 0);
  double pixels = 0;
  Quads mine(shapes);
  for (size_t quad = 0; quad < quads; ++quad) {
    const State& state = *mine.Next();
    const Vertex* corners = Corners(shapes, quad);
    if (steadyFrames[quad] >= kSteadyFrames && !touched.Overlaps(corners)) {
      marked[quad] = 1;
      pixels += Cost(corners, state);
    } else {
      touched.Mark(corners);
    }
  }
  return pixels;
}

bool StillLayers::Find(const Shapes& shapes) {
  const size_t quads = shapes.vertices.size() / 4;
  touched.Clear(size);
  marked.assign(quads, 0);
  Quads mine(shapes);
  Quads wanted(kept);
  const State* next = wanted.Next();
  size_t found = 0;
  for (size_t quad = 0; quad < quads; ++quad) {
    const State* state = mine.Next();
    const Vertex* corners = Corners(shapes, quad);
    if (next && *state == *next && SameCorners(corners, Corners(kept, found))) {
      if (touched.Overlaps(corners)) return false;
      marked[quad] = 1;
      next = wanted.Next();
      ++found;
    } else {
      touched.Mark(corners);
    }
  }
  return found == keptQuads;
}

int StillLayers::Keep(QuadBatch& batch, glm::ivec2 origin) {
  keptQuads = batch.Hoist(marked);
  const Shapes& hoisted = batch.Added();
  kept.vertices.assign(hoisted.vertices.begin(), hoisted.vertices.begin() + static_cast<std::ptrdiff_t>(keptQuads * 4));
  kept.runs.clear();
  for (size_t quads = 0; const QuadBatch::Run& run : hoisted.runs) {
    if (quads == keptQuads) break;
    kept.runs.push_back({run.state, std::min(run.quads, keptQuads - quads)});
    quads += kept.runs.back().quads;
  }

  GLint shown = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
  if (picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer);
  } else {
    picture.emplace(size);
    // Each pixel is drawn back where it came from, with no mixing of neighbours.
    glBindTexture(GL_TEXTURE_2D, picture->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  glViewport(0, 0, size.x, size.y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const int drawCalls = batch.DrawLeading(size, keptQuads);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
  glViewport(origin.x, origin.y, size.x, size.y);
  return drawCalls;
}

}  // namespace rq

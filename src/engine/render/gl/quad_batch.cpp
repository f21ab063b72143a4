#include "engine/render/gl/quad_batch.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/gl/context.h"

namespace rq {
namespace {

constexpr int kIndicesPerQuad = 6;
/// As far as 16-bit indices reach.
constexpr size_t kMostQuadsPerShortDraw = 16384;
/// Shapes that a depth buffer of 16 bits tells apart with room to spare; the next one clears it and starts again.
constexpr int kDepths = 16384;

constexpr auto kAttributes = {"position", "cornerUv", "cornerMaskUv", "cornerColor", "cornerEffects", "depth"};

constexpr const char* kVertexShader = R"(
uniform vec2 viewportSize;
ATTRIBUTE vec2 position;
ATTRIBUTE vec2 cornerUv;
ATTRIBUTE vec2 cornerMaskUv;
ATTRIBUTE vec4 cornerColor;
ATTRIBUTE vec3 cornerEffects;
ATTRIBUTE float depth;
VARYING vec2 uv;
VARYING vec2 maskUv;
VARYING vec4 tint;
FLAT VARYING vec3 effects;
void main() {
  uv = cornerUv;
  maskUv = cornerMaskUv;
  tint = cornerColor;
  effects = cornerEffects;
  gl_Position = vec4(position / viewportSize * 2.0 - 1.0, depth, 1.0);
})";

constexpr const char* kSolidShader = R"(
VARYING vec4 tint;
void main() { COLOR = tint; })";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
VARYING vec2 uv;
VARYING vec4 tint;
void main() { COLOR = TEXTURE(picture, uv) * tint; })";

constexpr const char* kGrayAndMaskShader = R"(
uniform sampler2D picture;
uniform sampler2D mask;
VARYING vec2 uv;
VARYING vec2 maskUv;
VARYING vec4 tint;
FLAT VARYING vec3 effects;
void main() {
  vec4 tinted = TEXTURE(picture, uv) * tint;
  tinted.rgb = mix(tinted.rgb, vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11))), effects.x);
  COLOR = tinted * mix(effects.z, effects.y, TEXTURE(mask, maskUv).a);
})";

/// GL takes an offset into the bound buffer as a pointer.
const void* InBuffer(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, int components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(QuadBatch::Vertex), InBuffer(offset));
}

/// Points the attributes at the bound vertex buffer, from the vertex that starts there.
void DescribeVertices(size_t start) {
  using Vertex = QuadBatch::Vertex;
  DescribeAttribute(0, 2, GL_FLOAT, start + offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, start + offsetof(Vertex, uv));
  DescribeAttribute(2, 2, GL_FLOAT, start + offsetof(Vertex, maskUv));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, effects));
  DescribeAttribute(5, 1, GL_FLOAT, start + offsetof(Vertex, depth));
}

template <class Index>
void UploadIndices(size_t quads) {
  std::vector<Index> indices;
  indices.reserve(quads * kIndicesPerQuad);
  for (size_t first = 0; first < quads * 4; first += 4) {
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<Index>(first + corner));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

QuadBatch::QuadBatch()
    : programs{Gl::Program::Portable(kVertexShader, kSolidShader, kAttributes),
               Gl::Program::Portable(kVertexShader, kTexturedShader, kAttributes),
               Gl::Program::Portable(kVertexShader, kGrayAndMaskShader, kAttributes)} {
  programs.back().Use();
  glUniform1i(programs.back().Uniform("mask"), 1);
  if (Gl::CurrentApi() == Gl::Api::Es2) return;

  vertexArray.emplace(glGenVertexArrays, glDeleteVertexArrays);
  glBindVertexArray(*vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeVertices(0);
}

bool QuadBatch::Run::Accepts(const State& other, bool small) const {
  if (other.texture != state.texture || (other.mask != 0 && state.mask != 0 && other.mask != state.mask)) return false;
  if (small) return other.shading <= state.shading && other.blended <= state.blended;
  return other.shading == state.shading && other.blended == state.blended;
}

void QuadBatch::Add(const State& state, bool small, std::span<const Vertex> corners) {
  if (shapes == kDepths) {
    shapes = 0;
    ++depthsUsed;
  }
  if (runs.empty() || runs.back().depths != depthsUsed || !runs.back().Accepts(state, small)) {
    runs.push_back({state, depthsUsed, vertices.size() / 4});
    runs.back().state.blended |= small;  // Keeps the run open to what follows.
  }
  Run& run = runs.back();
  if (state.mask != 0) run.state.mask = state.mask;

  // From just nearer than what the depth buffer is cleared to, to the nearest that it holds.
  const float depth = 1 - 2.0F * static_cast<float>(++shapes) / kDepths;
  const auto corner = [&](size_t index) {
    Vertex vertex = corners[std::min(index, corners.size() - 1)];
    vertex.depth = depth;
    return vertex;
  };
  // A fan of quads; an odd triangle at the end repeats its last corner.
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    vertices.insert(vertices.end(), {corner(0), corner(i), corner(i + 1), corner(i + 2)});
    ++run.quads;
  }
}

int QuadBatch::Flush(glm::ivec2 viewportSize) {
  if (runs.empty()) return 0;
  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  const bool byDepth = depthBits > 0;
  if (byDepth) Reorder();
  const std::vector<Vertex>& drawnVertices = byDepth ? ordered : vertices;
  const std::vector<Run>& drawnRuns = byDepth ? orderedRuns : runs;

  if (vertexArray) glBindVertexArray(*vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(drawnVertices).size_bytes(), drawnVertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  ReserveIndices(drawnVertices.size() / 4);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Gl::Program& program : programs) {
    program.Use();
    glUniform2f(program.Uniform("viewportSize"), viewportSize.x, viewportSize.y);
  }

  int drawCalls = 0;
  for (auto begin = drawnRuns.begin(); begin != drawnRuns.end();) {
    const auto end = std::find_if(begin, drawnRuns.end(), [&](const Run& run) { return run.depths != begin->depths; });
    const bool hides = std::any_of(begin, end, [](const Run& run) { return run.hides; });
    if (hides) {
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LESS);
    }
    for (; begin != end; ++begin) {
      if (hides) glDepthMask(begin->hides ? GL_TRUE : GL_FALSE);
      drawCalls += DrawRun(*begin);
    }
    if (hides) {
      glDepthMask(GL_TRUE);
      glDisable(GL_DEPTH_TEST);
    }
  }

  vertices.clear();
  runs.clear();
  shapes = 0;
  depthsUsed = 0;
  return drawCalls;
}

void QuadBatch::Reorder() {
  ordered.clear();
  orderedRuns.clear();
  const auto take = [&](const Run& run) {
    const auto from = vertices.begin() + static_cast<std::ptrdiff_t>(run.firstQuad * 4);
    ordered.insert(ordered.end(), from, from + run.quads * 4);
    orderedRuns.back().quads += run.quads;
  };
  taken.assign(runs.size(), false);
  for (auto begin = runs.begin(); begin != runs.end();) {
    const auto end = std::find_if(begin, runs.end(), [&](const Run& run) { return run.depths != begin->depths; });
    // Each opaque shape hides what is farther, so the opaque runs of one state go together, the nearest first.
    for (auto run = end; run-- != begin;) {
      if (run->state.blended || taken[run - runs.begin()]) continue;
      orderedRuns.push_back({run->state, run->depths, ordered.size() / 4, 0, true});
      for (auto same = run + 1; same-- != begin;) {
        if (same->state.blended || same->state != run->state) continue;
        take(*same);
        taken[same - runs.begin()] = true;
      }
    }
    // The blended ones are mixed in order over what is nearer than they are; with only opaque runs between them, two
    // of one state are one.
    for (auto run = begin; run != end; ++run) {
      if (!run->state.blended) continue;
      const Run* last = orderedRuns.empty() ? nullptr : &orderedRuns.back();
      if (!last || last->hides || last->depths != run->depths || last->state != run->state) {
        orderedRuns.push_back({run->state, run->depths, ordered.size() / 4});
      }
      take(*run);
    }
    begin = end;
  }
}

int QuadBatch::DrawRun(const Run& run) const {
  const State& state = run.state;
  programs[static_cast<int>(state.shading)].Use();
  (state.blended ? glEnable : glDisable)(GL_BLEND);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, state.mask);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state.texture);
  return DrawQuads(run.firstQuad, run.quads);
}

int QuadBatch::DrawQuads(size_t first, size_t count) const {
  if (vertexArray) {
    glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_INT,
                   InBuffer(first * kIndicesPerQuad * sizeof(GLuint)));
    return 1;
  }
  // Each draw counts its vertices from its own first quad, which is as far as 16-bit indices need to reach.
  int draws = 0;
  for (size_t done = 0; done < count; done += kMostQuadsPerShortDraw, ++draws) {
    DescribeVertices((first + done) * 4 * sizeof(Vertex));
    glDrawElements(GL_TRIANGLES, std::min(count - done, kMostQuadsPerShortDraw) * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   nullptr);
  }
  return draws;
}

void QuadBatch::ReserveIndices(size_t quads) {
  if (!vertexArray) quads = std::min(quads, kMostQuadsPerShortDraw);
  if (quads <= indexedQuads) return;
  indexedQuads = std::bit_ceil(quads);
  if (vertexArray) {
    UploadIndices<GLuint>(indexedQuads);
  } else {
    UploadIndices<GLushort>(indexedQuads);
  }
}

}  // namespace rq

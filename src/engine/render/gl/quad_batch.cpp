#include "engine/render/gl/quad_batch.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace rq {
namespace {

constexpr int kIndicesPerQuad = 6;

constexpr const char* kVertexShader = R"(
uniform vec2 viewportSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec2 cornerMaskUv;
layout(location = 3) in vec4 cornerColor;
layout(location = 4) in vec3 cornerEffects;
out vec2 uv;
out vec2 maskUv;
out vec4 color;
flat out vec3 effects;
void main() {
  uv = cornerUv;
  maskUv = cornerMaskUv;
  color = cornerColor;
  effects = cornerEffects;
  gl_Position = vec4(position / viewportSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kSolidShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr const char* kGrayAndMaskShader = R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
in vec2 maskUv;
in vec4 color;
flat in vec3 effects;
out vec4 result;
void main() {
  vec4 tinted = texture(picture, uv) * color;
  tinted.rgb = mix(tinted.rgb, vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11))), effects.x);
  result = tinted * mix(effects.z, effects.y, texture(mask, maskUv).a);
})";

/// GL takes an offset into the bound buffer as a pointer.
const void* InBuffer(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, int components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(QuadBatch::Vertex), InBuffer(offset));
}

}  // namespace

QuadBatch::QuadBatch()
    : programs{{{kVertexShader, kSolidShader}, {kVertexShader, kTexturedShader}, {kVertexShader, kGrayAndMaskShader}}} {
  programs.back().Use();
  glUniform1i(programs.back().Uniform("mask"), 1);

  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, maskUv));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, effects));
}

bool QuadBatch::Run::Accepts(const State& other, bool small) const {
  if (other.texture != state.texture || (other.mask != 0 && state.mask != 0 && other.mask != state.mask)) return false;
  if (small) return other.shading <= state.shading && other.blended <= state.blended;
  return other.shading == state.shading && other.blended == state.blended;
}

void QuadBatch::Add(const State& state, bool small, std::span<const Vertex> corners) {
  if (runs.empty() || !runs.back().Accepts(state, small)) {
    runs.push_back({state});
    runs.back().state.blended |= small;  // Keeps the run open to what follows.
  }
  Run& run = runs.back();
  if (state.mask != 0) run.state.mask = state.mask;

  // A fan of quads; an odd triangle at the end repeats its last corner.
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    vertices.insert(vertices.end(),
                    {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
    ++run.quads;
  }
}

int QuadBatch::Flush(glm::ivec2 viewportSize) {
  if (runs.empty()) return 0;
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  ReserveIndices(vertices.size() / 4);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  size_t firstIndex = 0;
  for (const auto& [state, quads] : runs) {
    const Gl::Program& program = programs[static_cast<int>(state.shading)];
    program.Use();
    glUniform2f(program.Uniform("viewportSize"), viewportSize.x, viewportSize.y);
    (state.blended ? glEnable : glDisable)(GL_BLEND);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.mask);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glDrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_INT, InBuffer(firstIndex * sizeof(GLuint)));
    firstIndex += quads * kIndicesPerQuad;
  }

  const int drawCalls = static_cast<int>(runs.size());
  vertices.clear();
  runs.clear();
  return drawCalls;
}

void QuadBatch::ReserveIndices(size_t quads) {
  if (quads <= indexedQuads) return;
  indexedQuads = std::bit_ceil(quads);
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

}  // namespace rq

/*
 * Gathers convex shapes as quads of four vertices, and beside them runs that say how many
 * successive quads share a state. Runs hold counts rather than positions, so their sum has to
 * match the vertices, and whatever reorders or replaces quads changes both lists together. Drawing
 * uploads the vertices, walks the runs while adding up their counts, and uses one index pattern
 * that fits any quads. With OpenGL ES 3 a vertex array remembers the layout; with ES 2 it is
 * described again for each draw.
 */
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

// Their order gives the locations 0 to 4 that `DescribeVertices` fills, so the two change
// together.
constexpr auto kAttributes = {"position", "cornerUv", "cornerMaskUv", "cornerColor", "cornerEffects"};

// Pixels become clip coordinates with y pointing up: in a viewport 800 wide, x = 0 gives -1, 400
// gives 0 and 800 gives 1.
constexpr const char* kVertexShader = R"(
uniform vec2 viewportSize;
ATTRIBUTE vec2 position;
ATTRIBUTE vec2 cornerUv;
ATTRIBUTE vec2 cornerMaskUv;
ATTRIBUTE vec4 cornerColor;
ATTRIBUTE vec3 cornerEffects;
VARYING vec2 uv;
VARYING vec2 maskUv;
VARYING vec4 tint;
FLAT VARYING vec3 effects;
void main() {
  uv = cornerUv;
  maskUv = cornerMaskUv;
  tint = cornerColor;
  effects = cornerEffects;
  gl_Position = vec4(position / viewportSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kSolidShader = R"(
VARYING vec4 tint;
void main() { COLOR = tint; })";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
VARYING vec2 uv;
VARYING vec4 tint;
void main() { COLOR = TEXTURE(picture, uv) * tint; })";

// The colour is already multiplied by alpha, so the last factor scales all four channels. When the
// second and third effects are equal, the mask makes no difference.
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

// Types other than float are normalized, so a byte of 255 reaches the shader as 1.0.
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
}

// Two triangles for each quad, sharing its first and third corners: quad 1 gets 4, 5, 6 and 4, 6,
// 7. The index buffer has to be bound.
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

// The programs stand in the order of `Shading`, whose value picks one when drawing.
QuadBatch::QuadBatch()
    : programs{Gl::Program::Portable(kVertexShader, kSolidShader, kAttributes),
               Gl::Program::Portable(kVertexShader, kTexturedShader, kAttributes),
               Gl::Program::Portable(kVertexShader, kGrayAndMaskShader, kAttributes)} {
  programs.back().Use();
  // The mask is read from texture unit 1; `picture` keeps GL's initial value, unit 0.
  glUniform1i(programs.back().Uniform("mask"), 1);
  if (Gl::CurrentApi() == Gl::Api::Es2) return;

  vertexArray.emplace(glGenVertexArrays, glDeleteVertexArrays);
  glBindVertexArray(*vertexArray);
  // The vertex array records the vertex buffer as the attributes are described, and the index
  // buffer as it is bound, so both are bound after it.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeVertices(0);
}

// Masks clash only when both are set. A small shape may join a dearer shader or a blended run, so
// its corners need values that suit that shader too: a solid one in a textured run is multiplied
// by the texture at its `uv`.
bool QuadBatch::Run::Accepts(const State& other, bool small) const {
  if (other.texture != state.texture || (other.mask != 0 && state.mask != 0 && other.mask != state.mask)) return false;
  if (small) return other.shading <= state.shading && other.blended <= state.blended;
  return other.shading == state.shading && other.blended == state.blended;
}

void QuadBatch::Add(const State& state, bool small, std::span<const Vertex> corners) {
  auto& [vertices, runs] = added;
  if (runs.empty() || !runs.back().Accepts(state, small)) {
    runs.push_back({state});
    runs.back().state.blended |= small;  // Keeps the run open to what follows.
  }
  Run& run = runs.back();
  // A run begun without a mask takes the first one that comes, and its earlier quads are then
  // drawn with it too.
  if (state.mask != 0) run.state.mask = state.mask;

  // A fan of quads; an odd triangle at the end repeats its last corner.
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4, whose last triangle has no area.
    // Fewer than three corners give none.
    vertices.insert(vertices.end(),
                    {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
    ++run.quads;
  }
}

int QuadBatch::Flush(glm::ivec2 viewportSize) {
  const int drawCalls = DrawLeading(viewportSize, added.vertices.size() / 4);
  // Clearing keeps the vectors' memory for the next shapes.
  added.vertices.clear();
  added.runs.clear();
  return drawCalls;
}

int QuadBatch::DrawLeading(glm::ivec2 viewportSize, size_t quads) {
  const auto& [vertices, runs] = added;
  if (runs.empty() || quads == 0) return 0;
  if (vertexArray) glBindVertexArray(*vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  // This may upload to the bound index buffer, so it comes after the binding.
  ReserveIndices(quads);
  // Colours are already multiplied by alpha, so the source is added whole; an alpha of 0 leaves
  // all that lies below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  int drawCalls = 0;
  size_t firstQuad = 0;
  for (auto run = runs.begin(); run != runs.end() && firstQuad < quads; ++run) {
    const State& state = run->state;
    const Gl::Program& program = programs[static_cast<int>(state.shading)];
    program.Use();
    glUniform2f(program.Uniform("viewportSize"), viewportSize.x, viewportSize.y);
    (state.blended ? glEnable : glDisable)(GL_BLEND);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.mask);
    // Unit 0 comes last and stays active, so a later `glBindTexture` that names no unit does not
    // replace the mask's.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // The limit may fall inside a run: with runs of 3 and 5 quads and a limit of 4, 3 are drawn
    // and then 1.
    const size_t count = std::min(run->quads, quads - firstQuad);
    drawCalls += DrawQuads(firstQuad, count);
    firstQuad += count;
  }
  return drawCalls;
}

// Two passes copy the marked quads and then the rest, joining neighbours of equal state. With runs
// A of 2, B of 1 and A of 1, marking B's quad gives B of 1 and A of 3, and returns 1. Quads beyond
// the end of `marked` count as unmarked.
size_t QuadBatch::Hoist(std::span<const std::uint8_t> marked) {
  hoisted.vertices.clear();
  hoisted.runs.clear();
  const auto take = [&](bool wanted) {
    size_t quad = 0;
    for (const Run& run : added.runs) {
      for (const size_t end = quad + run.quads; quad < end; ++quad) {
        if ((quad < marked.size() && marked[quad] != 0) != wanted) continue;
        if (hoisted.runs.empty() || hoisted.runs.back().state != run.state) hoisted.runs.push_back({run.state});
        ++hoisted.runs.back().quads;
        const auto corners = added.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4);
        hoisted.vertices.insert(hoisted.vertices.end(), corners, corners + 4);
      }
    }
  };
  take(true);
  // Counted before the second pass adds the rest. Both groups may share a run, so this number need
  // not end on a run's border.
  const size_t moved = hoisted.vertices.size() / 4;
  take(false);
  std::swap(added, hoisted);
  return moved;
}

// Whole runs are dropped and the one where the count ends is shortened: replacing 4 quads of runs
// of 3 and 5 leaves the new run of 1 and one of 4. A count beyond what was added replaces
// everything.
void QuadBatch::ReplaceLeading(size_t quads, const State& state, const std::array<Vertex, 4>& corners) {
  auto& [vertices, runs] = added;
  auto run = runs.begin();
  for (size_t left = quads; left > 0 && run != runs.end(); ++run) {
    if (left < run->quads) {
      run->quads -= left;
      break;
    }
    left -= run->quads;
  }
  runs.erase(runs.begin(), run);
  runs.insert(runs.begin(), Run{state, 1});
  vertices.erase(vertices.begin(),
                 vertices.begin() + static_cast<std::ptrdiff_t>(std::min(quads * 4, vertices.size())));
  vertices.insert(vertices.begin(), corners.begin(), corners.end());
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
    // The index buffer is read from its start each time, so the attributes move instead: 20,000
    // quads are drawn as 16,384 and 3,616. `DrawLeading` has bound the vertex buffer this refers
    // to.
    DescribeVertices((first + done) * 4 * sizeof(Vertex));
    glDrawElements(GL_TRIANGLES, std::min(count - done, kMostQuadsPerShortDraw) * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   nullptr);
  }
  return draws;
}

// The pattern does not depend on the vertices, so it is uploaded again only to grow. Rounding up
// to a power of two makes that rare: 5 quads reserve 8. The limit for 16-bit indices is itself a
// power of two, so rounding never passes it, and the highest index is 65,535.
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

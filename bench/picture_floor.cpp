/*
 * Fills a texture once in the constructor and then draws it over the whole viewport with four
 * corners and no blending. `Draw` sets the state it needs itself, so other GL code may run between
 * calls.
 */
#include "bench/picture_floor.h"

#include <array>
#include <vector>

#include "engine/render/bitmap.h"

namespace rq {
namespace {

// Corners from -1 to 1 become texture coordinates from 0 to 1.
constexpr const char* kVertexShader = R"(layout(location = 0) in vec2 corner; out vec2 uv;
       void main() { uv = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(uniform sampler2D picture; in vec2 uv; out vec4 result;
       void main() { result = texture(picture, uv); })";

// In strip order: the first three corners make one triangle and the last three the other.
constexpr std::array<Vec2, 4> kCorners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

PictureFloor::PictureFloor(glm::ivec2 size)
    : size(size), program(kVertexShader, kFragmentShader), texture(Gl::MakeTexture(size)) {
  // Bands of colour, so that the picture is no cheaper to sample than a drawing.
  std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The casts wrap at 256, which repeats the pattern: the pixel at (300, 10) gets red 44, green
    // 10 and blue 38.
    const auto x = static_cast<std::uint8_t>(i % size.x);
    const auto y = static_cast<std::uint8_t>(i / size.x);
    pixels[i] = {x, y, static_cast<std::uint8_t>(x ^ y), 255};
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
}

void PictureFloor::Draw() const {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size());
  // Unbinding keeps later attribute or index buffer calls from altering this vertex array.
  glBindVertexArray(0);
}

}  // namespace rq

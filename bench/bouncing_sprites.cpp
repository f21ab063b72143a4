/*
 * Moves balls by simple arithmetic and draws them in two ways. `Wander` hands each step of its
 * `Wanderer` to an object's transform, while `Floor` steps its own wanderers and writes their
 * corners into one vertex buffer. A ball's start follows from its index alone, so both ways can
 * show the same motion.
 */
#include "bench/bouncing_sprites.h"

#include "engine/render/svg_image.h"

namespace rq::BouncingSprites {

const char* const kBall = R"(<svg width="32" height="32" data-pixels-per-unit="1">
  <circle cx="16" cy="16" r="15" fill="#ffc857" opacity="0.8"/></svg>)";

// Ball 100 starts at (-50, 360) with velocity (-1.3, -2.2), angle 260 and turn -3.5. The fractions
// keep velocity and turn off zero, so no ball stands still.
Wanderer::Wanderer(int index)
    : position(Vec2(index * 37 % 500, index * 91 % 920) - Vec2(250, 460)),
      velocity(index % 7 - 3.3F, index % 5 - 2.2F),
      angle(static_cast<float>(index * 53 % 360)),
      turn(index % 9 - 4.5F) {}

Vec2 Wanderer::Step() {
  position += velocity;
  for (int axis = 0; axis < 2; ++axis) {
    // The centre may go 254 across and 464 up or down. A ball that oversteps is not moved back:
    // the reversed velocity returns it on the next step.
    if (std::abs(position[axis]) > (kScreen[axis] - kSide) / 2) velocity[axis] = -velocity[axis];
  }
  angle += turn;
  return position;
}

void Wander::Update() {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(wanderer.Step());
  if (spin) transform.SetLocalAngle(wanderer.angle);
}

namespace {

constexpr const char* kVertexShader =
    R"(layout(location = 0) in vec4 corner; layout(location = 1) in vec4 tint; out vec2 uv; out vec4 color;
       void main() { uv = corner.zw; color = tint; gl_Position = vec4(corner.xy, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 result;
       void main() { result = texture(picture, uv) * color; })";

template <class Index>
constexpr GLenum kIndexType = sizeof(Index) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

}  // namespace

template <class Index>
Floor<Index>::Floor(int count, bool spin)
    : spin(spin), program(kVertexShader, kFragmentShader), texture(Gl::MakeTexture(glm::ivec2(kSide))) {
  program.Use();
  const Bitmap ball = SvgImage(kBall, "ball").Rasterize(kSide, kSide);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, ball.Pixels().data());

  std::vector<Index> indices;
  for (int index = 0; index < count; ++index) {
    wanderers.emplace_back(index);
    // Ball 2 owns vertices 8 to 11 and gets the triangles 8 9 10 and 8 10 11. With 16-bit indices
    // this holds for up to 16384 balls.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<Index>(index * 4 + corner));
  }
  indexCount = static_cast<GLsizei>(indices.size());
  vertices.reserve(4 * wanderers.size());
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // The vertex array records this binding, so it must be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(Index), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glViewport(0, 0, kScreen.x, kScreen.y);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Relies on the program, buffers and blending that the constructor left set, so other GL code must
// not change them in between.
template <class Index>
void Floor<Index>::Draw() {
  vertices.clear();
  // Pixels from the centre become clip coordinates: 270 across gives 1.
  const Vec2 toClip = 2.0F / Vec2(kScreen);
  for (Wanderer& wanderer : wanderers) {
    const Vec2 center = wanderer.Step();
    // The corners' offsets from the centre, turned when the balls spin.
    Vec2 right(kSide / 2, 0);
    Vec2 up(0, kSide / 2);
    if (spin) {
      const float radians = glm::radians(wanderer.angle);
      right = Vec2(std::cos(radians), std::sin(radians)) * (kSide / 2);
      up = Vec2(-right.y, right.x);
    }
    vertices.push_back({(center - right - up) * toClip, {0, 0}});
    vertices.push_back({(center + right - up) * toClip, {1, 0}});
    vertices.push_back({(center + right + up) * toClip, {1, 1}});
    vertices.push_back({(center - right + up) * toClip, {0, 1}});
  }
  glClear(GL_COLOR_BUFFER_BIT);
  // Fresh storage each frame spares the driver a wait for the previous frame's draw.
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, indexCount, kIndexType<Index>, nullptr);
}

template class Floor<std::uint16_t>;
template class Floor<std::uint32_t>;

}  // namespace rq::BouncingSprites

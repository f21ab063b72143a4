// How the atlas comes by its textures: large bitmaps that arrive over frames, pages that grow, and spare textures.
#include <algorithm>

#include "engine/render/gl/atlas.h"
#include "engine/render/gl/texture_reading.h"

namespace rq {
namespace {

constexpr size_t kMostSpareBytes = 32 << 20;

}  // namespace

Atlas::Page* Atlas::Arrive(const Bitmap& bitmap) {
  // One at a time, each into a spare texture or one made in a frame of its own, as making one clears its memory.
  if (arrival && arrival->home.lock() != bitmap.home) return nullptr;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  if (!arrival) {
    const bool spare = HasSpare(size);
    if (madeTexture && !spare) return nullptr;
    arrival.emplace(bitmap.home, NewTexture(size));
    arrival->asked = frame;
    if (!spare) return nullptr;
  }
  arrival->asked = frame;
  if (bytesUploaded >= uploadLimit) return nullptr;
  if (arrival->rows.empty()) {
    // Unpacking takes about as long as uploading the frame's share.
    arrival->rows.resize(bitmap.Bytes() / sizeof(Pixel));
    bitmap.home->CopyTo(arrival->rows.data(), bitmap.width);
    bytesUploaded += uploadLimit;
    return nullptr;
  }
  const size_t row = sizeof(Pixel) * bitmap.width;
  const int rows = std::clamp(static_cast<int>((uploadLimit - bytesUploaded) / row), 1, size.y - arrival->done);
  glBindTexture(GL_TEXTURE_2D, arrival->texture);
  Upload({0, arrival->done}, {size.x, rows},
         std::span(arrival->rows).subspan(static_cast<size_t>(arrival->done) * size.x));
  arrival->done += rows;
  bytesUploaded += row * rows;
  if (arrival->done < size.y) return nullptr;
  Page& page = AddPage(size, false, std::move(arrival->texture));
  arrival.reset();
  Settle(page, bitmap, {0, 0});
  return &page;
}

void Atlas::Grow(Page& page) {
  if (glm::all(glm::lessThanEqual(page.wanted, page.size))) return;
  // The larger texture takes the bitmaps from their packed pixels, a frame's share of uploads at a time, while the
  // page goes on drawing from the one it has; reading a texture back would wait for the driver.
  if (!page.growing || page.growing->size != glm::max(page.size, page.wanted)) {
    const glm::ivec2 size = glm::max(page.size, page.wanted);
    if (uploadLimit != 0 && madeTexture && !HasSpare(size)) return;
    page.growing.emplace(NewTexture(size), size);
  }
  Growing& growing = *page.growing;
  glBindTexture(GL_TEXTURE_2D, growing.texture);
  for (; growing.copied < page.residents.size(); ++growing.copied) {
    if (uploadLimit != 0 && bytesUploaded >= uploadLimit) return;
    const Resident& resident = page.residents[growing.copied];
    const std::shared_ptr<Bitmap::Home> home = resident.home.lock();
    if (!home || home->page != page.id) continue;
    Upload(home->corner - 1, resident.size + 2, Padded(*home));
    bytesUploaded += sizeof(Pixel) * resident.size.x * resident.size.y;
  }
  retired.push_back({std::exchange(page.texture, std::move(growing.texture)), page.size});
  page.size = growing.size;
  page.growing.reset();
}

void Atlas::Cover(Page& page, glm::ivec2 wanted) {
  const glm::ivec2 size = glm::max(page.size, wanted);
  if (size == page.size) return;
  page.growing.reset();
  Gl::Object texture = NewTexture(size);
  {
    const TextureReading reading(page.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.size.x, page.size.y);
  }
  retired.push_back({std::exchange(page.texture, std::move(texture)), page.size});
  page.size = size;
}

Gl::Object Atlas::NewTexture(glm::ivec2 size) {
  ++texturesTaken;
  const auto found = std::ranges::find(spares, size, &Spare::size);
  if (found == spares.end()) {
    madeTexture = true;
    return Gl::MakeTexture(size);
  }
  Gl::Object texture = std::move(found->texture);
  spares.erase(found);
  glBindTexture(GL_TEXTURE_2D, texture);
  return texture;
}

bool Atlas::HasSpare(glm::ivec2 size) const { return std::ranges::find(spares, size, &Spare::size) != spares.end(); }

bool Atlas::Drop(Page& page) {
  Keep(std::move(page.texture), page.size);
  return true;
}

void Atlas::Keep(Gl::Object texture, glm::ivec2 size) {
  // Making a texture clears its memory, which costs as much as filling it; without a limit on uploads nothing waits.
  if (uploadLimit == 0 || texture == 0) return;
  spares.push_back({std::move(texture), size, frame});
  size_t bytes = 0;
  for (const Spare& spare : spares) bytes += sizeof(Pixel) * spare.size.x * spare.size.y;
  while (bytes > kMostSpareBytes) {
    bytes -= sizeof(Pixel) * spares.front().size.x * spares.front().size.y;
    spares.erase(spares.begin());
  }
}

}  // namespace rq

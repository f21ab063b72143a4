#include "engine/render/gl/atlas.h"

#include <algorithm>

namespace rq {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSharedSide = 1536;
constexpr size_t kMostSharedPixels = 400'000;
constexpr int kShelfStep = 8;
constexpr int kIdlePagesKept = 3;
constexpr int kFramesBetweenRepacks = 120;

/// Never reused, so that a bitmap cannot mistake a new page for the one it was on.
std::uint64_t lastPageId = 0;

void Upload(glm::ivec2 corner, glm::ivec2 size, const std::vector<Pixel>& pixels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

AtlasRegion Atlas::Place(const Bitmap& bitmap) {
  const auto found = std::ranges::find(pages, bitmap.placement.page, &Page::id);
  const bool large =
      std::max(bitmap.width, bitmap.height) > kLongestSharedSide || bitmap.pixels.size() > kMostSharedPixels;
  Page& page = found != pages.end() ? *found : large ? UploadAlone(bitmap) : UploadShared(bitmap);
  page.lastFrame = frame;
  return {page.texture, bitmap.placement.bottomLeft, bitmap.placement.extent};
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 room) {
  if (!shared) return std::nullopt;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= room.y && shelf.filled + room.x <= size.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  const int height = (room.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  if ((!best || best->height > height * 2) && top + height <= size.y) best = &shelves.emplace_back(top, height, 0);
  if (!best) return std::nullopt;
  return glm::ivec2(std::exchange(best->filled, best->filled + room.x), best->top);
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared) {
  return pages.emplace_back(++lastPageId, size, shared, Gl::MakeTexture(size));
}

Atlas::Page& Atlas::UploadAlone(const Bitmap& bitmap) {
  Page& page = AddPage({bitmap.width, bitmap.height}, false);
  Upload({0, 0}, page.size, bitmap.pixels);
  bitmap.placement = {page.id, {0, 1}, {1, -1}};
  return page;
}

Atlas::Page& Atlas::UploadShared(const Bitmap& bitmap) {
  // The outermost pixels are repeated all round, so that filtering never reaches a neighbour.
  const glm::ivec2 room(bitmap.width + 2, bitmap.height + 2);
  padded.clear();
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
    padded.push_back(row[0]);
    padded.insert(padded.end(), row, row + bitmap.width);
    padded.push_back(row[bitmap.width - 1]);
  }

  for (size_t index = 0;; ++index) {
    Page& page = index < pages.size() ? pages[index] : AddPage(glm::ivec2(kPageSide), true);
    const std::optional<glm::ivec2> corner = page.Reserve(room);
    if (!corner) continue;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    Upload(*corner, room, padded);
    bitmap.placement = {page.id, Vec2(corner->x + 1, corner->y + 1 + bitmap.height) / float{kPageSide},
                        Vec2(bitmap.width, -bitmap.height) / float{kPageSide}};
    return page;
  }
}

void Atlas::EndFrame() {
  DropSpilledPages();
  DropIdlePages();
  ++frame;
}

void Atlas::DropSpilledPages() {
  const std::ptrdiff_t shared = std::ranges::count(pages, true, &Page::shared);
  if (frame == firstFrameOfPages) pagesNeeded = std::max<std::ptrdiff_t>(shared, 1);
  // Pictures that take turns may not fit together; one page more is then better than repacking at every turn.
  const int tolerated = frame - firstFrameOfPages < kFramesBetweenRepacks ? 1 : 0;
  if (shared <= pagesNeeded + tolerated) return;
  std::erase_if(pages, [](const Page& page) { return page.shared; });
  firstFrameOfPages = frame + 1;
}

void Atlas::DropIdlePages() {
  const auto idle = [&](const Page& page) { return !page.shared && page.lastFrame < frame; };
  while (std::ranges::count_if(pages, idle) > kIdlePagesKept) {
    pages.erase(
        std::ranges::min_element(pages, {}, [&](const Page& page) { return idle(page) ? page.lastFrame : frame; }));
  }
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const Page& page : pages) bytes += sizeof(Pixel) * page.size.x * page.size.y;
  return bytes;
}

}  // namespace rq

#include "engine/render/gl/atlas.h"

#include <algorithm>

namespace rq {
namespace {

constexpr int kPageSide = 2048;
constexpr int kFirstPageSide = 512;
constexpr int kLongestSharedSide = 1536;
constexpr size_t kMostSharedPixels = 400'000;
constexpr int kIdlePagesKept = 3;
constexpr int kFramesBetweenRepacks = 120;
constexpr int kFramesBeforeSharedPageIdles = 300;

/// Never reused, so that a bitmap cannot mistake a new page for the one it was on.
std::uint64_t lastPageId = 0;

void Upload(glm::ivec2 corner, glm::ivec2 size, const std::vector<Pixel>& pixels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// Makes a texture the framebuffer to read from while it lasts.
class Reading {
 public:
  explicit Reading(GLuint texture) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  ~Reading() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  GLint previous = 0;
  Gl::Object framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

/// The side of a texture of that side once it has doubled until it reaches `end`.
int GrownSide(int side, int end) {
  while (side < end) side *= 2;
  return side;
}

}  // namespace

Atlas::~Atlas() {
  for (Page& page : pages) GiveBack(page);
}

AtlasRegion Atlas::Place(const Bitmap& bitmap) {
  const Bitmap::Home& home = *bitmap.home;
  const auto found = std::ranges::find(pages, home.page, &Page::id);
  const bool large =
      std::max(bitmap.width, bitmap.height) > kLongestSharedSide || bitmap.Bytes() > kMostSharedPixels * sizeof(Pixel);
  Page& page = found != pages.end() ? *found : large ? UploadAlone(bitmap) : UploadShared(bitmap);
  page.lastFrame = frame;
  const Vec2 size(page.size);
  return {page.texture, Vec2(home.corner.x, home.corner.y + bitmap.height) / size,
          Vec2(bitmap.width, -bitmap.height) / size};
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 room) {
  if (!shared || room.x > kPageSide || room.y > kPageSide) return std::nullopt;
  if (skyline.empty()) skyline.push_back({0, kPageSide, 0});
  // Where the texture grows least, and then lowest: a texture that grows while a frame is drawn costs a draw call.
  std::optional<size_t> best;
  int bestTop = 0;
  std::int64_t bestArea = 0;
  for (size_t first = 0; first < skyline.size() && skyline[first].left + room.x <= kPageSide; ++first) {
    int bottom = 0;
    for (size_t index = first; index < skyline.size() && skyline[index].left < skyline[first].left + room.x; ++index) {
      bottom = std::max(bottom, skyline[index].top);
    }
    if (bottom + room.y > kPageSide) continue;
    const std::int64_t area =
        std::int64_t{GrownSide(size.x, skyline[first].left + room.x)} * GrownSide(size.y, bottom + room.y);
    if (!best || area < bestArea || (area == bestArea && bottom < bestTop)) {
      best = first;
      bestTop = bottom;
      bestArea = area;
    }
  }
  if (!best) return std::nullopt;

  const int left = skyline[*best].left;
  const int right = left + room.x;
  // The stretches under the bitmap give way to it; the last of them may go on beyond its right edge.
  auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(*best);
  auto end = covered;
  while (end != skyline.end() && end->left + end->width <= right) ++end;
  if (end != skyline.end() && end->left < right) {
    end->width -= right - end->left;
    end->left = right;
  }
  covered = skyline.erase(covered, end);
  skyline.insert(covered, {left, room.x, bestTop + room.y});
  return glm::ivec2(left, bestTop);
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared) {
  return pages.emplace_back(++lastPageId, size, shared, Gl::MakeTexture(size));
}

Atlas::Page& Atlas::UploadAlone(const Bitmap& bitmap) {
  Page& page = AddPage({bitmap.width, bitmap.height}, false);
  Upload({0, 0}, page.size, bitmap.home->pixels);
  Settle(page, bitmap, {0, 0});
  return page;
}

Atlas::Page& Atlas::UploadShared(const Bitmap& bitmap) {
  // The outermost pixels are repeated all round, so that filtering never reaches a neighbour.
  const glm::ivec2 room(bitmap.width + 2, bitmap.height + 2);
  const std::vector<Pixel>& pixels = bitmap.home->pixels;
  padded.clear();
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
    padded.push_back(row[0]);
    padded.insert(padded.end(), row, row + bitmap.width);
    padded.push_back(row[bitmap.width - 1]);
  }

  for (size_t index = 0;; ++index) {
    Page& page = index < pages.size() ? pages[index] : AddPage(glm::ivec2(kFirstPageSide), true);
    const std::optional<glm::ivec2> corner = page.Reserve(room);
    if (!corner) continue;
    Cover(page, *corner + room);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    Upload(*corner, room, padded);
    Settle(page, bitmap, *corner + 1);
    return page;
  }
}

void Atlas::Cover(Page& page, glm::ivec2 end) {
  const glm::ivec2 size(GrownSide(page.size.x, end.x), GrownSide(page.size.y, end.y));
  if (size == page.size) return;
  Gl::Object texture = Gl::MakeTexture(size);
  {
    const Reading reading(page.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.size.x, page.size.y);
  }
  retired.push_back(std::exchange(page.texture, std::move(texture)));
  page.size = size;
}

void Atlas::Settle(Page& page, const Bitmap& bitmap, glm::ivec2 corner) {
  Bitmap::Home& home = *bitmap.home;
  home.page = page.id;
  home.corner = corner;
  std::vector<Pixel>().swap(home.pixels);
  page.residents.push_back({bitmap.home, {bitmap.width, bitmap.height}});
}

void Atlas::GiveBack(Page& page) {
  std::optional<Reading> reading;
  for (const Resident& resident : page.residents) {
    const std::shared_ptr<Bitmap::Home> home = resident.home.lock();
    if (!home || home->page != page.id) continue;
    if (!reading) reading.emplace(page.texture);
    home->pixels.resize(static_cast<size_t>(resident.size.x) * resident.size.y);
    glReadPixels(home->corner.x, home->corner.y, resident.size.x, resident.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 home->pixels.data());
    home->page = 0;
  }
  page.residents.clear();
}

void Atlas::EndFrame() {
  retired.clear();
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
  for (Page& page : pages) {
    if (page.shared) GiveBack(page);
  }
  std::erase_if(pages, [](const Page& page) { return page.shared; });
  firstFrameOfPages = frame + 1;
}

void Atlas::DropIdlePages() {
  // A shared page that nothing has been drawn from for a while holds what a scene left behind; the last one stays.
  const auto stale = [&](const Page& page) {
    return page.shared && page.lastFrame < frame - kFramesBeforeSharedPageIdles;
  };
  while (std::ranges::count(pages, true, &Page::shared) > 1) {
    const auto found = std::ranges::find_if(pages, stale);
    if (found == pages.end()) break;
    GiveBack(*found);
    pages.erase(found);
  }
  const auto idle = [&](const Page& page) { return !page.shared && page.lastFrame < frame; };
  while (std::ranges::count_if(pages, idle) > kIdlePagesKept) {
    const auto oldest =
        std::ranges::min_element(pages, {}, [&](const Page& page) { return idle(page) ? page.lastFrame : frame; });
    GiveBack(*oldest);
    pages.erase(oldest);
  }
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const Page& page : pages) bytes += sizeof(Pixel) * page.size.x * page.size.y;
  return bytes;
}

}  // namespace rq

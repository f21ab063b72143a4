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
constexpr int kFramesBeforePageIdles = 300;
constexpr int kFramesBetweenRepackChecks = 60;
constexpr int kFramesScratchKept = 60;

/// Never reused, so that a bitmap cannot mistake a new page for the one it was on.
std::uint64_t lastPageId = 0;

void Upload(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels) {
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
  if (found == pages.end()) bytesUploaded += bitmap.Bytes();
  Page& page = found != pages.end() ? *found : large ? UploadAlone(bitmap) : UploadShared(bitmap);
  page.lastFrame = frame;
  bitmap.home->drawn = frame;
  const Vec2 size(page.size);
  return {page.texture, Vec2(home.corner.x, home.corner.y + bitmap.height) / size,
          Vec2(bitmap.width, -bitmap.height) / size};
}

std::optional<AtlasRegion> Atlas::TryPlace(const Bitmap& bitmap) {
  const bool here = std::ranges::find(pages, bitmap.home->page, &Page::id) != pages.end();
  if (!here && uploadLimit != 0 && bytesUploaded >= uploadLimit) return std::nullopt;
  return Place(bitmap);
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 room) {
  if (!shared) return std::nullopt;
  return Atlas::Reserve(size, skyline, room);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size, std::vector<Skyline>& skyline, glm::ivec2 room) {
  if (room.x > kPageSide || room.y > kPageSide) return std::nullopt;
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

std::span<const Pixel> Atlas::Rows(const Bitmap& bitmap) {
  const Bitmap::Home& home = *bitmap.home;
  if (home.packed.empty()) return home.pixels;
  uploaded = true;
  const size_t count = bitmap.Bytes() / sizeof(Pixel);
  if (unpacked.size() < count) unpacked.resize(count);
  home.CopyTo(unpacked.data(), bitmap.width);
  return {unpacked.data(), count};
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared) {
  return pages.emplace_back(++lastPageId, size, shared, Gl::MakeTexture(size));
}

Atlas::Page& Atlas::UploadAlone(const Bitmap& bitmap) {
  Page& page = AddPage({bitmap.width, bitmap.height}, false);
  Upload({0, 0}, page.size, Rows(bitmap));
  Settle(page, bitmap, {0, 0});
  return page;
}

Atlas::Page& Atlas::UploadShared(const Bitmap& bitmap) {
  // The outermost pixels are repeated all round, so that filtering never reaches a neighbour.
  const glm::ivec2 room(bitmap.width + 2, bitmap.height + 2);
  const auto stride = static_cast<size_t>(room.x);
  const auto rows = static_cast<size_t>(bitmap.height);
  uploaded = true;
  padded.resize(stride * room.y);
  bitmap.home->CopyTo(&padded[stride + 1], stride);
  for (size_t row = 1; row <= rows; ++row) {
    padded[row * stride] = padded[row * stride + 1];
    padded[row * stride + stride - 1] = padded[row * stride + stride - 2];
  }
  std::copy_n(&padded[stride], stride, padded.begin());
  std::copy_n(&padded[rows * stride], stride, &padded[(rows + 1) * stride]);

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
  std::vector<std::uint8_t>().swap(home.packed);
  page.residents.push_back({bitmap.home, {bitmap.width, bitmap.height}});
}

void Atlas::GiveBack(Page& page) const {
  std::optional<Reading> reading;
  std::vector<Pixel> rows;
  for (const Resident& resident : page.residents) {
    const std::shared_ptr<Bitmap::Home> home = resident.home.lock();
    if (!home || home->page != page.id) continue;
    if (!reading) reading.emplace(page.texture);
    // What was drawn just now is likely to be drawn again at once, and is not worth packing.
    const bool again = home->drawn >= frame - 1;
    std::vector<Pixel>& into = again ? home->pixels : rows;
    into.resize(static_cast<size_t>(resident.size.x) * resident.size.y);
    glReadPixels(home->corner.x, home->corner.y, resident.size.x, resident.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 into.data());
    home->page = 0;
    if (!again) home->Pack(rows);
  }
  page.residents.clear();
}

void Atlas::EndFrame() {
  retired.clear();
  bytesUploaded = 0;
  // Room for pixels on their way to a page is kept while pictures keep coming; new memory costs more than copying.
  if (uploaded) {
    lastUpload = frame;
    uploaded = false;
  } else if (frame - lastUpload == kFramesScratchKept) {
    std::vector<Pixel>().swap(padded);
    std::vector<Pixel>().swap(unpacked);
  }
  DropSpilledPages();
  DropIdlePages();
  RepackSparsePages();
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
  const auto stale = [&](const Page& page) { return page.shared && page.lastFrame < frame - kFramesBeforePageIdles; };
  while (std::ranges::count(pages, true, &Page::shared) > 1) {
    const auto found = std::ranges::find_if(pages, stale);
    if (found == pages.end()) break;
    GiveBack(*found);
    pages.erase(found);
  }
  // A page of its own whose bitmap is gone can never be drawn again; one that has been idle long gives it back.
  std::erase_if(pages, [&](Page& page) {
    if (page.shared) return false;
    if (page.residents.empty() || page.residents.front().home.expired()) return true;
    if (page.lastFrame >= frame - kFramesBeforePageIdles) return false;
    GiveBack(page);
    return true;
  });
  const auto idle = [&](const Page& page) { return !page.shared && page.lastFrame < frame; };
  while (std::ranges::count_if(pages, idle) > kIdlePagesKept) {
    const auto oldest =
        std::ranges::min_element(pages, {}, [&](const Page& page) { return idle(page) ? page.lastFrame : frame; });
    GiveBack(*oldest);
    pages.erase(oldest);
  }
}

std::int64_t Atlas::PlaceAnew() {
  // The tallest first, which leaves the fewest holes.
  std::ranges::sort(moving, [](const Move& one, const Move& other) {
    return std::pair(one.size.y, one.size.x) > std::pair(other.size.y, other.size.x);
  });
  for (Trial& trial : trials) {
    trial.size = glm::ivec2(kFirstPageSide);
    trial.skyline.clear();
  }
  trialsUsed = 0;
  for (Move& move : moving) {
    const glm::ivec2 room = move.size + 2;
    for (size_t index = 0;; ++index) {
      if (index == trials.size()) trials.push_back({glm::ivec2(kFirstPageSide), {}});
      Trial& trial = trials[index];
      if (const std::optional<glm::ivec2> corner = Reserve(trial.size, trial.skyline, room)) {
        trial.size = {GrownSide(trial.size.x, corner->x + room.x), GrownSide(trial.size.y, corner->y + room.y)};
        move.trial = index;
        move.to = *corner + 1;
        trialsUsed = std::max(trialsUsed, index + 1);
        break;
      }
    }
  }
  std::int64_t area = 0;
  for (size_t index = 0; index < trialsUsed; ++index) area += std::int64_t{trials[index].size.x} * trials[index].size.y;
  return area;
}

void Atlas::RepackSparsePages() {
  if (frame - lastRepackCheck < kFramesBetweenRepackChecks) return;
  lastRepackCheck = frame;
  std::int64_t area = 0;
  std::int64_t drawn = 0;
  moving.clear();
  for (const Page& page : pages) {
    if (!page.shared) continue;
    area += std::int64_t{page.size.x} * page.size.y;
    for (const Resident& resident : page.residents) {
      std::shared_ptr<Bitmap::Home> home = resident.home.lock();
      if (!home || home->page != page.id || home->drawn < frame - kFramesBeforePageIdles) continue;
      drawn += std::int64_t{resident.size.x + 2} * (resident.size.y + 2);
      moving.push_back({std::move(home), resident.size, page.id});
    }
  }
  // With nothing drawn, the last page stays for what comes next, as an idle one does. What fills more than half of the
  // pages cannot fit into half of them; the rest is placed anew as a trial.
  const bool mayHalve = area > std::int64_t{kFirstPageSide} * kFirstPageSide && drawn > 0 && 2 * drawn <= area;
  if (!mayHalve || 2 * PlaceAnew() > area) {
    moving.clear();
    return;
  }

  // The trial's pages are made as it left them, and what was drawn is copied onto them from page to page; the rest
  // goes back to its bitmaps.
  const size_t firstNew = pages.size();
  for (size_t index = 0; index < trialsUsed; ++index) {
    Page& page = AddPage(trials[index].size, true);
    page.skyline = trials[index].skyline;
    page.lastFrame = frame;
  }
  for (size_t index = 0; index < firstNew; ++index) {
    const Page& from = pages[index];
    if (!from.shared) continue;
    std::optional<Reading> reading;
    for (const Move& move : moving) {
      if (move.from != from.id) continue;
      if (!reading) reading.emplace(from.texture);
      Page& to = pages[firstNew + move.trial];
      glBindTexture(GL_TEXTURE_2D, to.texture);
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, move.to.x - 1, move.to.y - 1, move.home->corner.x - 1,
                          move.home->corner.y - 1, move.size.x + 2, move.size.y + 2);
      move.home->page = to.id;
      move.home->corner = move.to;
      to.residents.push_back({move.home, move.size});
    }
  }
  moving.clear();
  for (size_t index = 0; index < firstNew; ++index) {
    if (pages[index].shared) GiveBack(pages[index]);
  }
  size_t index = 0;
  std::erase_if(pages, [&](const Page& page) { return index++ < firstNew && page.shared; });
  firstFrameOfPages = frame + 1;
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const Page& page : pages) bytes += sizeof(Pixel) * page.size.x * page.size.y;
  return bytes;
}

}  // namespace rq

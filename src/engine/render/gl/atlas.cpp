#include "engine/render/gl/atlas.h"

#include <algorithm>

#include "engine/render/gl/texture_reading.h"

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
constexpr int kFramesSpareKept = 120;

/// Never reused, so that a bitmap cannot mistake a new page for the one it was on.
std::uint64_t lastPageId = 0;

/// The side of a texture of that side once it has doubled until it reaches `end`.
int GrownSide(int side, int end) {
  while (side < end) side *= 2;
  return side;
}

}  // namespace

Atlas::~Atlas() {
  for (Page& page : pages) GiveBack(page);
}

AtlasRegion Atlas::Place(const Bitmap& bitmap) { return *Locate(bitmap, false); }

std::optional<AtlasRegion> Atlas::TryPlace(const Bitmap& bitmap) {
  std::optional<AtlasRegion> region = Locate(bitmap, uploadLimit != 0);
  waited |= !region;
  return region;
}

std::optional<AtlasRegion> Atlas::Locate(const Bitmap& bitmap, bool mayWait) {
  const Bitmap::Home& home = *bitmap.home;
  const auto found = std::ranges::find(pages, home.page, &Page::id);
  Page* page = found != pages.end() ? &*found : nullptr;
  if (!page) {
    const bool large = std::max(bitmap.width, bitmap.height) > kLongestSharedSide ||
                       bitmap.Bytes() > kMostSharedPixels * sizeof(Pixel);
    if (large && mayWait) {
      page = Arrive(bitmap);
    } else {
      if (mayWait && bytesUploaded >= uploadLimit) return std::nullopt;
      page = large ? &UploadAlone(bitmap) : UploadShared(bitmap, mayWait);
      if (page) bytesUploaded += bitmap.Bytes();
    }
    if (!page) return std::nullopt;
  }
  page->lastFrame = frame;
  bitmap.home->drawn = frame;
  const Vec2 size(page->size);
  return AtlasRegion{page->texture, Vec2(home.corner.x, home.corner.y + bitmap.height) / size,
                     Vec2(bitmap.width, -bitmap.height) / size};
}

std::optional<Atlas::Spot> Atlas::Find(glm::ivec2 size, const std::vector<Skyline>& skyline, glm::ivec2 room) {
  if (room.x > kPageSide || room.y > kPageSide) return std::nullopt;
  if (skyline.empty()) return Spot{0, {0, 0}, {GrownSide(size.x, room.x), GrownSide(size.y, room.y)}};
  // Where the texture grows least, and then lowest: a texture that grows while a frame is drawn costs a draw call.
  std::optional<Spot> best;
  std::int64_t bestArea = 0;
  for (size_t first = 0; first < skyline.size() && skyline[first].left + room.x <= kPageSide; ++first) {
    int bottom = 0;
    for (size_t index = first; index < skyline.size() && skyline[index].left < skyline[first].left + room.x; ++index) {
      bottom = std::max(bottom, skyline[index].top);
    }
    if (bottom + room.y > kPageSide) continue;
    const glm::ivec2 grown(GrownSide(size.x, skyline[first].left + room.x), GrownSide(size.y, bottom + room.y));
    const std::int64_t area = std::int64_t{grown.x} * grown.y;
    if (!best || area < bestArea || (area == bestArea && bottom < best->corner.y)) {
      best = Spot{first, {skyline[first].left, bottom}, grown};
      bestArea = area;
    }
  }
  return best;
}

void Atlas::Take(std::vector<Skyline>& skyline, const Spot& spot, glm::ivec2 room) {
  if (skyline.empty()) skyline.push_back({0, kPageSide, 0});
  const int right = spot.corner.x + room.x;
  // The stretches under the bitmap give way to it; the last of them may go on beyond its right edge.
  auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(spot.first);
  auto end = covered;
  while (end != skyline.end() && end->left + end->width <= right) ++end;
  if (end != skyline.end() && end->left < right) {
    end->width -= right - end->left;
    end->left = right;
  }
  covered = skyline.erase(covered, end);
  skyline.insert(covered, {spot.corner.x, room.x, spot.corner.y + room.y});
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

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared) { return AddPage(size, shared, NewTexture(size)); }

Atlas::Page& Atlas::AddPage(glm::ivec2 size, bool shared, Gl::Object texture) {
  return pages.emplace_back(++lastPageId, size, shared, std::move(texture));
}

void Atlas::Upload(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

Atlas::Page& Atlas::UploadAlone(const Bitmap& bitmap) {
  Page& page = AddPage({bitmap.width, bitmap.height}, false);
  Upload({0, 0}, page.size, Rows(bitmap));
  Settle(page, bitmap, {0, 0});
  return page;
}

Atlas::Page* Atlas::UploadShared(const Bitmap& bitmap, bool mayWait) {
  const glm::ivec2 room(bitmap.width + 2, bitmap.height + 2);
  Page* page = nullptr;
  std::optional<Spot> spot;
  for (size_t index = 0; !spot; ++index) {
    page = index < pages.size() ? &pages[index] : &AddPage(glm::ivec2(kFirstPageSide), true);
    if (page->shared) spot = Find(page->size, page->skyline, room);
  }
  // Growing copies the texture, which waits for whatever the frame has drawn from it so far; between frames it waits
  // for nothing.
  if (mayWait && spot->grown != page->size) {
    page->wanted = glm::max(page->wanted, spot->grown);
    return nullptr;
  }
  Take(page->skyline, *spot, room);
  Cover(*page, spot->grown);
  glBindTexture(GL_TEXTURE_2D, page->texture);
  Upload(spot->corner, room, Padded(*bitmap.home));
  Settle(*page, bitmap, spot->corner + 1);
  return page;
}

std::span<const Pixel> Atlas::Padded(const Bitmap::Home& home) {
  // The outermost pixels are repeated all round, so that filtering never reaches a neighbour.
  const size_t stride = home.width + 2;
  const size_t rows = home.height;
  uploaded = true;
  padded.resize(stride * (rows + 2));
  home.CopyTo(&padded[stride + 1], stride);
  for (size_t row = 1; row <= rows; ++row) {
    padded[row * stride] = padded[row * stride + 1];
    padded[row * stride + stride - 1] = padded[row * stride + stride - 2];
  }
  std::copy_n(&padded[stride], stride, padded.begin());
  std::copy_n(&padded[rows * stride], stride, &padded[(rows + 1) * stride]);
  return {padded.data(), stride * (rows + 2)};
}

void Atlas::BeginFrame() {
  for (Page& page : pages) Grow(page);
  RepackSparsePages();
}

void Atlas::Settle(Page& page, const Bitmap& bitmap, glm::ivec2 corner) {
  Bitmap::Home& home = *bitmap.home;
  home.page = page.id;
  home.corner = corner;
  // Packed, they are kept beside the page for little, and the page can go without reading it back.
  if (home.packed.empty()) home.Pack(home.pixels);
  page.residents.push_back({bitmap.home, {bitmap.width, bitmap.height}});
}

void Atlas::GiveBack(Page& page) {
  for (const Resident& resident : page.residents) {
    const std::shared_ptr<Bitmap::Home> home = resident.home.lock();
    if (home && home->page == page.id) home->page = 0;
  }
  page.residents.clear();
}

void Atlas::EndFrame() {
  for (Spare& texture : retired) Keep(std::move(texture.texture), texture.size);
  retired.clear();
  bytesUploaded = 0;
  placedAll = !std::exchange(waited, false);
  madeTexture = false;
  // A bitmap that stops being drawn before it is all here is not worth the rest.
  if (arrival && arrival->asked < frame) arrival.reset();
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
  // Spares serve the pages that a scene change makes and grows; after that they are memory for nothing.
  std::erase_if(spares, [&](const Spare& spare) { return spare.since < frame - kFramesSpareKept; });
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
  std::erase_if(pages, [&](Page& page) { return page.shared && Drop(page); });
  firstFrameOfPages = frame + 1;
}

void Atlas::DropIdlePages() {
  // A shared page that nothing has been drawn from for a while holds what a scene left behind; the last one stays.
  const auto stale = [&](const Page& page) { return page.shared && page.lastFrame < frame - kFramesBeforePageIdles; };
  while (std::ranges::count(pages, true, &Page::shared) > 1) {
    const auto found = std::ranges::find_if(pages, stale);
    if (found == pages.end()) break;
    GiveBack(*found);
    Drop(*found);
    pages.erase(found);
  }
  // A page of its own whose bitmap is gone can never be drawn again; one that has been idle long gives it back.
  std::erase_if(pages, [&](Page& page) {
    if (page.shared) return false;
    if (page.residents.empty() || page.residents.front().home.expired()) return Drop(page);
    if (page.lastFrame >= frame - kFramesBeforePageIdles) return false;
    GiveBack(page);
    return Drop(page);
  });
  const auto idle = [&](const Page& page) { return !page.shared && page.lastFrame < frame; };
  while (std::ranges::count_if(pages, idle) > kIdlePagesKept) {
    const auto oldest =
        std::ranges::min_element(pages, {}, [&](const Page& page) { return idle(page) ? page.lastFrame : frame; });
    GiveBack(*oldest);
    Drop(*oldest);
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
      if (const std::optional<Spot> spot = Find(trial.size, trial.skyline, room)) {
        Take(trial.skyline, *spot, room);
        trial.size = spot->grown;
        move.trial = index;
        move.to = spot->corner + 1;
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
    std::optional<TextureReading> reading;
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
  std::erase_if(pages, [&](Page& page) { return index++ < firstNew && page.shared && Drop(page); });
  firstFrameOfPages = frame;
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const Page& page : pages) bytes += sizeof(Pixel) * page.size.x * page.size.y;
  for (const Spare& texture : spares) bytes += sizeof(Pixel) * texture.size.x * texture.size.y;
  return bytes;
}

}  // namespace rq

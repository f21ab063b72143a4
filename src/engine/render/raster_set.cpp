#include "engine/render/raster_set.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/immortal.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/task.h"

namespace rq {

namespace {

std::atomic<int> made = 0;  ///< Bitmaps rasterised in the run.

}  // namespace

/// A bitmap of one size that is made once, by whichever thread asks first.
class Raster {
 public:
  Raster(std::shared_ptr<const SvgImage> image, glm::ivec2 size, std::int64_t frame)
      : size(size), lastFrame(frame), image(std::move(image)) {}

  bool IsReady() const { return ready; }
  size_t Bytes() const { return ready ? bitmap->Bytes() : 0; }

  /// A picture that cannot be rasterised is logged once and stays blank. The bitmap comes packed, by the thread that
  /// makes it, as the atlas keeps it beside its page.
  const Bitmap& Finish() {
    std::call_once(once, [this] {
      if (!Log::Guard([this] { bitmap = image->Rasterize(size.x, size.y); })) bitmap = Bitmap(1, 1, {Pixel{}});
      bitmap->Pack();
      ++made;
      ready = true;
    });
    return *bitmap;
  }

  const glm::ivec2 size;
  std::int64_t lastFrame;  ///< When it was last drawn or wished for.
  int framesWanted = 0;
  bool queued = false;                 ///< The task pool has been asked to finish it. For the main thread.
  std::atomic<bool> unwanted = false;  ///< Dropped unless the next frame draws it.

 private:
  std::shared_ptr<const SvgImage> image;
  std::once_flag once;
  std::optional<Bitmap> bitmap;
  std::atomic<bool> ready = false;
};

namespace {

constexpr float kLowestStep = -8;
constexpr float kHighestStep = 4;
constexpr float kStretchAllowed = 0.25F;  // Of a step: a bitmap is enlarged by 9 % at most.
constexpr float kLongestSide = 4096;
constexpr int kFramesBeforeRasterizing = 4;  // A size that an animation only passes through is not worth a bitmap.

struct Store {
  std::atomic<bool> background = false;
  std::atomic<std::thread::id> mainThread;
  std::atomic<float> naturalScale = 1;
  std::atomic<std::int64_t> frame = 0;
  std::mutex mutex;
  std::vector<std::shared_ptr<Raster>> kept;
  std::atomic<int> rasterizing = 0;  ///< Bitmaps that the task pool has yet to finish.
  bool blank = false;                ///< Whether the frame has drawn a picture that had no bitmap yet.
  bool hadAll = true;
};

void FinishInBackground(std::shared_ptr<Raster> raster) {
  if (std::exchange(raster->queued, true)) return;
  ++Immortal<Store>().rasterizing;
  TaskPool::Post([raster = std::move(raster)]() mutable {
    raster->Finish();
    raster.reset();
    // Rasterising frees much on the pool's threads, which the allocator would keep for them; the last of a batch
    // gives it back.
    if (--Immortal<Store>().rasterizing == 0) Platform::ReturnFreeMemory();
  });
}

const Bitmap& Blank() {
  static const Bitmap blank(1, 1, {Pixel{}});
  return blank;
}

}  // namespace

template <class Cost>
std::shared_ptr<Raster> RasterSet::BestReady(Cost cost) const {
  std::shared_ptr<Raster> best;
  for (const std::weak_ptr<Raster>& held : rasters) {
    const std::shared_ptr<Raster> raster = held.lock();
    if (raster && raster->IsReady() && (!best || cost(*raster) < cost(*best))) best = raster;
  }
  return best;
}

RasterSet::RasterSet(SvgImage picture) : image(std::make_shared<const SvgImage>(std::move(picture))) { Prepare(); }

void RasterSet::Prepare() {
  const Store& store = Immortal<Store>();
  if (!store.background) return;
  if (const auto latest = BestReady([](const Raster& raster) { return -raster.lastFrame; })) {
    latest->lastFrame = store.frame;
    latest->unwanted = false;
    return;
  }
  const std::shared_ptr<Raster> natural = Obtain(store.naturalScale);
  if (std::this_thread::get_id() == store.mainThread) {
    FinishInBackground(natural);
  } else {
    natural->Finish();
  }
}

const Bitmap& RasterSet::At(float scale) {
  Store& store = Immortal<Store>();
  const float natural = store.naturalScale;
  if (scale == lastDrawn.scale && natural == lastDrawn.naturalScale) {
    if (const std::shared_ptr<Raster> raster = lastDrawn.raster.lock(); raster && raster->IsReady()) {
      raster->lastFrame = store.frame;
      return raster->Finish();
    }
  }
  const float step = std::clamp(std::ceil(2 * std::log2(scale / natural) - kStretchAllowed), kLowestStep, kHighestStep);
  const std::shared_ptr<Raster> wanted = Obtain(natural * std::exp2(step / 2));
  const bool firstInFrame = std::exchange(wanted->lastFrame, store.frame) != store.frame;

  if (!store.background || wanted->IsReady()) {
    lastDrawn = {scale, natural, wanted};
    return wanted->Finish();
  }
  const std::shared_ptr<Raster> standIn = NearestReady(*wanted);
  if (!standIn) {
    // Nothing of the picture is ready yet: it shows once the pool has made it, and the frame does not wait.
    FinishInBackground(wanted);
    store.blank = true;
    return Blank();
  }
  if (firstInFrame && ++wanted->framesWanted == kFramesBeforeRasterizing) FinishInBackground(wanted);
  standIn->lastFrame = store.frame;
  return standIn->Finish();
}

void RasterSet::LetGo() {
  for (const std::weak_ptr<Raster>& held : rasters) {
    if (const std::shared_ptr<Raster> raster = held.lock()) raster->unwanted = true;
  }
}

std::shared_ptr<Raster> RasterSet::Obtain(float scale) {
  const Vec2 units = image->Size();
  const Vec2 exact = units * std::min(scale, kLongestSide / std::max(units.x, units.y));
  const glm::ivec2 size = glm::max(glm::ivec2(exact + 0.5F), 1);
  for (const std::weak_ptr<Raster>& held : rasters) {
    if (std::shared_ptr<Raster> raster = held.lock(); raster && raster->size == size) return raster;
  }

  Store& store = Immortal<Store>();
  auto raster = std::make_shared<Raster>(image, size, store.frame);
  std::erase_if(rasters, [](const std::weak_ptr<Raster>& held) { return held.expired(); });
  rasters.push_back(raster);
  const std::scoped_lock lock(store.mutex);
  store.kept.push_back(raster);
  return raster;
}

std::shared_ptr<Raster> RasterSet::NearestReady(const Raster& wanted) const {
  // Any larger bitmap looks better than a smaller one.
  return BestReady([&](const Raster& raster) {
    const int excess = raster.size.x + raster.size.y - wanted.size.x - wanted.size.y;
    return std::pair(excess < 0, std::abs(excess));
  });
}

void RasterSet::SetBackground(bool background) {
  Store& store = Immortal<Store>();
  store.mainThread = std::this_thread::get_id();
  store.background = background;
}

void RasterSet::SetNaturalScale(float scale) { Immortal<Store>().naturalScale = scale; }

void RasterSet::EndFrame(size_t budget) {
  Store& store = Immortal<Store>();
  const std::int64_t ending = store.frame++;
  store.hadAll = !std::exchange(store.blank, false);
  size_t bytes = BytesKept();
  std::vector<std::shared_ptr<Raster>> dropped;
  const std::scoped_lock lock(store.mutex);
  std::erase_if(store.kept, [&](std::shared_ptr<Raster>& raster) {
    const bool drawn = raster->lastFrame >= ending;
    const bool passedThrough = raster->framesWanted < kFramesBeforeRasterizing && !drawn;
    const bool drop = (raster->unwanted.exchange(false) && !drawn) ||
                      (passedThrough && raster.use_count() == 1 && !raster->IsReady());
    if (drop) dropped.push_back(std::move(raster));
    return drop;
  });
  while (bytes > budget) {
    const auto oldest = std::ranges::min_element(store.kept, {}, &Raster::lastFrame);
    if (oldest == store.kept.end() || (*oldest)->lastFrame >= ending) break;
    bytes -= std::min(bytes, (*oldest)->Bytes());
    dropped.push_back(std::move(*oldest));
    store.kept.erase(oldest);
  }
  // A scene's worth of memory given back at once keeps the main thread waiting on the system for tens of milliseconds.
  if (!dropped.empty()) {
    TaskPool::Post([dropped = std::move(dropped)]() mutable {
      dropped.clear();
      Platform::ReturnFreeMemory();
    });
  }
}

int RasterSet::Made() { return made; }

bool RasterSet::HadAll() { return Immortal<Store>().hadAll; }

size_t RasterSet::BytesKept() {
  Store& store = Immortal<Store>();
  const std::scoped_lock lock(store.mutex);
  size_t bytes = 0;
  for (const std::shared_ptr<Raster>& raster : store.kept) bytes += raster->Bytes();
  return bytes;
}

}  // namespace rq

#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "base/build_info.h"
#include "engine/render/bitmap.h"
#include "engine/render/svg_image.h"

namespace rq {
namespace {

/// The game's pictures at the size that a 720 x 960 window draws them: a sky, a character's body, a card and a wave.
const std::vector<Bitmap>& Pictures() {
  static const std::vector<Bitmap> pictures = [] {
    std::vector<Bitmap> made;
    for (const char* name : {"sprites/hub/sky_night.svg", "puppets/quendle/purple/body.svg",
                             "sprites/hub/card_feeding.svg", "sprites/hub/wave_front.svg"}) {
      const std::filesystem::path path = BuildInfo::SourceFolder() / "assets" / name;
      std::stringstream text;
      text << std::ifstream(path).rdbuf();
      const SvgImage image(text.str(), path.string());
      made.push_back(image.Rasterize(static_cast<int>(image.Size().x), static_cast<int>(image.Size().y)));
    }
    return made;
  }();
  return pictures;
}

size_t AllBytes() {
  size_t bytes = 0;
  for (const Bitmap& picture : Pictures()) bytes += picture.Bytes();
  return bytes;
}

/// Packing what went undrawn; the counter gives the packed share of the size.
void PackPictures(benchmark::State& state) {
  size_t packed = 0;
  std::vector<std::vector<Pixel>> rows;
  for (const Bitmap& picture : Pictures()) rows.push_back(picture.Pixels());
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Bitmap> pictures;  // Copies of a bitmap share its pixels.
    for (size_t i = 0; i < rows.size(); ++i)
      pictures.emplace_back(Pictures()[i].Width(), Pictures()[i].Height(), rows[i]);
    state.ResumeTiming();
    packed = 0;
    for (Bitmap& picture : pictures) {
      picture.Pack();
      packed += picture.BytesHeld();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AllBytes()));
  state.counters["packed_share"] = static_cast<double>(packed) / static_cast<double>(AllBytes());
}
BENCHMARK(PackPictures)->Unit(benchmark::kMillisecond);

/// Unpacking them again to be drawn.
void UnpackPictures(benchmark::State& state) {
  std::vector<Bitmap> pictures;
  for (const Bitmap& picture : Pictures()) pictures.emplace_back(picture.Width(), picture.Height(), picture.Pixels());
  for (Bitmap& picture : pictures) picture.Pack();
  for (auto _ : state) {
    for (const Bitmap& picture : pictures) benchmark::DoNotOptimize(picture.Pixels());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AllBytes()));
}
BENCHMARK(UnpackPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq

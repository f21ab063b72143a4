#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>

#include "base/errors.h"

namespace rq {
namespace {

constexpr int kCell = 8;
constexpr size_t kLeastPixelsToPatch = 64 * 64;
constexpr size_t kLargestRoomKept = 1 << 20;

// Packed pixels are a series of counts, each followed by what it counts. A count is a number in groups of seven bits,
// the lowest first, the top bit set in all but the last; its two lowest bits say what follows.
enum Run : unsigned {
  kAsTheyAre,     ///< That many pixels, four bytes each.
  kRepeated,      ///< That many of the pixel before, or transparent ones at the start.
  kAsTheRowAbove  ///< That many pixels like the ones a row above.
};

std::uint32_t Word(Pixel pixel) {
  std::uint32_t word = 0;
  std::memcpy(&word, &pixel, sizeof word);
  return word;
}

void PutCount(std::vector<std::uint8_t>& packed, size_t count, Run run) {
  std::uint64_t value = (std::uint64_t{count} - 1) << 2 | run;
  for (; value >= 0x80; value >>= 7) packed.push_back(static_cast<std::uint8_t>(value | 0x80));
  packed.push_back(static_cast<std::uint8_t>(value));
}

[[noreturn]] void Mismatch() { throw InvalidOperationError("Packed pixels do not match their bitmap."); }

}  // namespace

void Bitmap::Home::Pack(std::span<const Pixel> rows) {
  const size_t count = rows.size();
  const size_t row = width;
  // Packed first into room that the thread keeps, so that the result takes memory once, at its size.
  thread_local std::vector<std::uint8_t> out;
  out.clear();
  size_t literal = 0;  // Where the pixels start that are to go as they are.
  const auto putLiteral = [&](size_t end) {
    if (end == literal) return;
    PutCount(out, end - literal, kAsTheyAre);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(rows.data() + literal);
    out.insert(out.end(), bytes, bytes + sizeof(Pixel) * (end - literal));
  };
  for (size_t at = 0; at < count;) {
    const std::uint32_t before = at == 0 ? 0 : Word(rows[at - 1]);
    size_t repeated = 0;
    while (at + repeated < count && Word(rows[at + repeated]) == before) ++repeated;
    size_t above = 0;
    if (at >= row) {
      while (at + above < count && Word(rows[at + above]) == Word(rows[at + above - row])) ++above;
    }
    if (repeated == 0 && above == 0) {
      ++at;
      continue;
    }
    putLiteral(at);
    const size_t run = std::max(repeated, above);
    PutCount(out, run, repeated >= above ? kRepeated : kAsTheRowAbove);
    at += run;
    literal = at;
  }
  putLiteral(count);
  packed.assign(out.begin(), out.end());
  if (out.capacity() > kLargestRoomKept) std::vector<std::uint8_t>().swap(out);
  std::vector<Pixel>().swap(pixels);
}

void Bitmap::Home::CopyTo(Pixel* rows, size_t stride) const {
  const size_t row = width;
  if (packed.empty()) {
    for (size_t from = 0; from < pixels.size(); from += row) {
      std::copy_n(&pixels[from], row, rows + from / row * stride);
    }
    return;
  }
  size_t filled = 0;
  Pixel* line = rows;  // The row being filled, and how far.
  size_t column = 0;
  Pixel before{};
  for (size_t at = 0; at < packed.size();) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      if (at == packed.size() || shift > 56) Mismatch();
      value |= std::uint64_t{packed[at] & 0x7FU} << shift;
      if ((packed[at++] & 0x80) == 0) break;
    }
    const auto run = static_cast<Run>(value & 3);
    size_t count = (value >> 2) + 1;
    if (count > height * row - filled) Mismatch();
    if (run == kAsTheyAre && (packed.size() - at) / sizeof(Pixel) < count) Mismatch();
    if (run == kAsTheRowAbove && filled < row) Mismatch();
    if (run > kAsTheRowAbove) Mismatch();
    // Pieces end with their rows.
    while (count > 0) {
      const size_t piece = std::min(count, row - column);
      Pixel* const to = line + column;
      switch (run) {
        case kAsTheyAre:
          std::memcpy(to, packed.data() + at, sizeof(Pixel) * piece);
          at += sizeof(Pixel) * piece;
          break;
        case kRepeated:
          std::fill_n(to, piece, before);
          break;
        case kAsTheRowAbove:
          std::memcpy(to, to - stride, sizeof(Pixel) * piece);
          break;
      }
      before = to[piece - 1];
      filled += piece;
      count -= piece;
      column += piece;
      if (column == row) {
        column = 0;
        line += stride;
      }
    }
  }
  if (filled != height * row) Mismatch();
}

Bitmap::Bitmap(int width, int height, std::vector<Pixel> rows)
    : width(width),
      height(height),
      home(std::make_shared<Home>(width, height, std::move(rows))),
      opaque(std::ranges::all_of(home->pixels, [](Pixel pixel) { return pixel.a == 255; })),
      white(std::ranges::all_of(home->pixels, [](Pixel pixel) { return pixel == kWhitePixel; })) {
  if (width < 0 || height < 0 || std::ssize(home->pixels) != std::ptrdiff_t{width} * height) {
    throw ArgumentError("A bitmap's pixels do not match its size.");
  }
  if (opaque || home->pixels.size() < kLeastPixelsToPatch) {
    patches.push_back({kWhole, opaque});
  } else {
    FindPatches();
  }
}

Bitmap Bitmap::FromCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
  std::vector<Pixel> pixels;
  pixels.reserve(coverage.size());
  for (const std::uint8_t value : coverage) pixels.push_back({value, value, value, value});
  return {width, height, std::move(pixels)};
}

std::vector<Pixel> Bitmap::Pixels() const {
  if (home->packed.empty()) return home->pixels;
  std::vector<Pixel> rows(static_cast<size_t>(width) * height);
  home->CopyTo(rows.data(), width);
  return rows;
}

void Bitmap::Pack() {
  if (home->pixels.empty()) return;
  home->Pack(home->pixels);
}

size_t Bitmap::BytesHeld() const { return home->packed.size() + sizeof(Pixel) * home->pixels.size(); }

Bitmap::Cell Bitmap::Classify(int left, int top) const {
  bool empty = true;
  bool solid = true;
  for (int y = std::max(top - 1, 0); y < std::min(top + kCell + 1, height); ++y) {
    for (int x = std::max(left - 1, 0); x < std::min(left + kCell + 1, width); ++x) {
      const std::uint8_t alpha = home->pixels[y * width + x].a;
      empty = empty && alpha == 0;
      solid = solid && alpha == 255;
    }
  }
  return empty ? Cell::Empty : solid ? Cell::Solid : Cell::Mixed;
}

void Bitmap::FindPatches() {
  // Runs of like cells along each row of cells, in cells; a run joins the one below it when they match.
  struct Run {
    int start;
    int end;
    int top;
    Cell cell;
  };
  std::vector<Run> open;
  std::vector<Run> row;
  const Vec2 size(width, height);
  const auto close = [&](const Run& run, int bottom) {
    const Vec2 min(run.start * kCell, height - std::min(bottom * kCell, height));
    const Vec2 max(std::min(run.end * kCell, width), height - run.top * kCell);
    patches.push_back({{min / size, max / size}, run.cell == Cell::Solid});
  };
  const int columns = (width + kCell - 1) / kCell;
  const int rows = (height + kCell - 1) / kCell;
  for (int y = 0; y <= rows; ++y) {
    row.clear();
    for (int x = 0; x < columns && y < rows;) {
      const int start = x;
      const Cell cell = Classify(x * kCell, y * kCell);
      do {
        ++x;
      } while (x < columns && Classify(x * kCell, y * kCell) == cell);
      if (cell != Cell::Empty) row.push_back({start, x, y, cell});
    }
    // Both lists go from left to right, so the runs that continue are found in one pass.
    auto above = open.begin();
    for (Run& run : row) {
      while (above != open.end() && above->start < run.start) close(*above++, y);
      if (above != open.end() && above->start == run.start && above->end == run.end && above->cell == run.cell) {
        run.top = above++->top;
      }
    }
    while (above != open.end()) close(*above++, y);
    std::swap(open, row);
  }
}

}  // namespace rq

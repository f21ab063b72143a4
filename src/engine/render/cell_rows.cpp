#include "engine/render/cell_rows.h"

#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/polygon.h"

namespace rq {

void CellRows::Cut(const Bitmap& bitmap) {
  size = {bitmap.Width(), bitmap.Height()};
  lines.clear();
  pieces.clear();
  shapes.clear();
  corners.clear();
  const auto inPixels = [&](Vec2 fraction) { return glm::ivec2(glm::round(fraction * Vec2(size))); };
  for (const Patch& patch : bitmap.Patches()) {
    lines.push_back(inPixels(patch.area.min).y);
    lines.push_back(inPixels(patch.area.max).y);
  }
  std::ranges::sort(lines);
  lines.erase(std::ranges::unique(lines).begin(), lines.end());

  // Each patch is cut at every line where any patch begins or ends, so that the rows are the same for all.
  for (const Patch& patch : bitmap.Patches()) {
    const glm::ivec2 min = inPixels(patch.area.min);
    const glm::ivec2 max = inPixels(patch.area.max);
    for (auto line = std::ranges::lower_bound(lines, max.y); *line > min.y; --line) {
      pieces.push_back({*line, *(line - 1), min.x, max.x, patch.solid});
    }
  }
  std::ranges::sort(pieces,
                    [](const Piece& a, const Piece& b) { return a.top != b.top ? a.top > b.top : a.left < b.left; });
  // Neighbours of one kind in a row become one piece.
  size_t kept = 0;
  for (const Piece& piece : pieces) {
    if (kept > 0) {
      Piece& last = pieces[kept - 1];
      if (last.top == piece.top && last.right == piece.left && last.solid == piece.solid) {
        last.right = piece.right;
        continue;
      }
    }
    pieces[kept++] = piece;
  }
  pieces.resize(kept);

  size_t aboveBegin = 0;
  size_t aboveEnd = 0;
  for (size_t begin = 0; begin < pieces.size();) {
    const auto rowEnd = [&](size_t from) {
      size_t end = from;
      while (end < pieces.size() && pieces[end].top == pieces[from].top) ++end;
      return end;
    };
    const size_t end = rowEnd(begin);
    const size_t belowEnd = rowEnd(end);
    const bool aboveTouches = aboveEnd > aboveBegin && pieces[aboveBegin].bottom == pieces[begin].top;
    const bool belowTouches = belowEnd > end && pieces[end].top == pieces[begin].bottom;
    for (size_t i = begin; i < end; ++i) {
      AddPiece(pieces[i], end, belowTouches ? belowEnd : end, aboveBegin, aboveTouches ? aboveEnd : aboveBegin);
    }
    aboveBegin = begin;
    aboveEnd = end;
    begin = end;
  }
}

void CellRows::EndsWithin(size_t begin, size_t end, int left, int right) {
  ends.clear();
  for (size_t i = begin; i < end && pieces[i].left < right; ++i) {
    for (const int x : {pieces[i].left, pieces[i].right}) {
      if (x > left && x < right && (ends.empty() || ends.back() != x)) ends.push_back(x);
    }
  }
}

void CellRows::AddPiece(const Piece& piece, size_t below, size_t belowEnd, size_t above, size_t aboveEnd) {
  const auto& [top, bottom, left, right, solid] = piece;
  // One fan from the top left over the bottom side, whose corners the row below adds to, and one from the bottom
  // right over the top side: every side of every triangle is then one whole side of a neighbour, or inside.
  chain.assign({{left, bottom}});
  EndsWithin(below, belowEnd, left, right);
  for (const int x : ends) chain.emplace_back(x, bottom);
  chain.emplace_back(right, bottom);
  const bool bottomSplit = chain.size() > 2;
  EndsWithin(above, aboveEnd, left, right);
  if (ends.empty()) {
    chain.emplace_back(right, top);
    return AddFan({left, top}, chain, solid, bottomSplit);
  }
  AddFan({left, top}, chain, solid, true);
  chain.assign({{right, top}});
  for (auto x = ends.rbegin(); x != ends.rend(); ++x) chain.emplace_back(*x, top);
  chain.emplace_back(left, top);
  AddFan({right, bottom}, chain, solid, true);
}

void CellRows::AddFan(glm::ivec2 origin, std::span<const glm::ivec2> fan, bool solid, bool split) {
  const auto fraction = [&](glm::ivec2 point) { return Vec2(point) / Vec2(size); };
  constexpr size_t kMostAfterOrigin = Polygon::kMostCorners - 1;
  // Shapes that follow one another share a corner of the chain, and the origin.
  for (size_t start = 0; start + 1 < fan.size(); start += kMostAfterOrigin - 1) {
    const size_t count = std::min(fan.size() - start, kMostAfterOrigin);
    shapes.push_back({corners.size(), count + 1, solid, split});
    corners.push_back(fraction(origin));
    for (const glm::ivec2 point : fan.subspan(start, count)) corners.push_back(fraction(point));
  }
}

}  // namespace rq

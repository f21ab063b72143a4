/*
 * Translates anchors and insets to and from data. Anchors go through one table in both directions,
 * so a name added there is read, written and listed in the error message at once.
 */
#include "engine/gui/anchor.h"

#include <string>
#include <string_view>

namespace rq {
namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

// Each row gives `min` and `max`: equal corners make a point, and `stretch_x` spans the full width
// at half height. No two rows share both corners, so the name written is the one that was read.
constexpr NamedAnchor kAnchors[] = {
    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},        {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},      {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},      {"bottom_left", {{0, 0}, {0, 0}}},    {"bottom_right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretch_x", {{0, 0.5}, {1, 0.5}}},  {"stretch_y", {{0.5, 0}, {0.5, 1}}},
    {"stretch_top", {{0, 1}, {1, 1}}},    {"stretch_bottom", {{0, 0}, {1, 0}}}, {"stretch_left", {{0, 0}, {0, 1}}},
    {"stretch_right", {{1, 0}, {1, 1}}},
};

}  // namespace

void Codec<Anchor>::Read(const Data& data, Anchor& anchor, const Linker&) {
  for (const NamedAnchor& named : kAnchors) {
    if (named.name != data.Text()) continue;
    anchor = named.anchor;
    return;
  }
  std::string names;
  for (const NamedAnchor& named : kAnchors) names.append(" ").append(named.name);
  data.Fail("expected one of" + names);
}

Data Codec<Anchor>::Write(const Anchor& anchor) {
  for (const NamedAnchor& named : kAnchors) {
    if (named.anchor.min == anchor.min && named.anchor.max == anchor.max) return Data::Scalar(std::string(named.name));
  }
  // Corners that match no row have no name to write.
  return {};
}

void Codec<Insets>::Read(const Data& data, Insets& insets, const Linker& linker) {
  Vec4 edges(0);
  Codec<Vec4>::Read(data, edges, linker);
  // `[1, 2, 3, 4]` becomes low (1, 4) and high (3, 2).
  insets = {.low = {edges[0], edges[3]}, .high = {edges[2], edges[1]}};
}

Data Codec<Insets>::Write(const Insets& insets) {
  return Codec<Vec4>::Write({insets.low.x, insets.high.y, insets.high.x, insets.low.y});
}

}  // namespace rq

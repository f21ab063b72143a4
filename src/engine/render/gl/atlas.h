#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace rq {

/// Where a bitmap lies in a texture.
struct AtlasRegion {
  /// The texture coordinates of a point that is given as fractions of the bitmap, from its bottom left.
  Vec2 At(Vec2 fraction) const { return bottomLeft + fraction * extent; }

  GLuint texture = 0;
  Vec2 bottomLeft{};
  Vec2 extent{};
};

/// The textures that hold what is being drawn. Small bitmaps share pages; a large one gets a page of its own. Nothing
/// is ever taken out of a page: once they spill over, all are thrown away and the next frame brings back what it needs.
class Atlas {
 public:
  /// Uploads the bitmap unless it is here already. The region holds to the end of the frame.
  AtlasRegion Place(const Bitmap& bitmap);
  /// Frees the pages that are no longer worth keeping.
  void EndFrame();
  /// The memory that the pages take.
  size_t Bytes() const;

 private:
  /// A row of bitmaps of about one height.
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  struct Page {
    std::optional<glm::ivec2> Reserve(glm::ivec2 room);

    std::uint64_t id;
    glm::ivec2 size;
    bool shared;
    Gl::Object texture;
    std::vector<Shelf> shelves;
    std::int64_t lastFrame = 0;
  };

  Page& AddPage(glm::ivec2 size, bool shared);
  Page& UploadAlone(const Bitmap& bitmap);
  Page& UploadShared(const Bitmap& bitmap);
  void DropSpilledPages();
  void DropIdlePages();

  std::vector<Page> pages;
  std::vector<Pixel> padded;
  std::int64_t frame = 0;
  std::int64_t firstFrameOfPages = 0;
  std::ptrdiff_t pagesNeeded = 1;  ///< The shared pages that one frame filled when it last began with none.
};

}  // namespace rq

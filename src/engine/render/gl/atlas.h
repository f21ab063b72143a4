#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

/// The textures that hold what is being drawn. Small bitmaps share pages, each texture only as large as what it holds;
/// a large one gets a page of its own. A page takes the pixels of the bitmaps on it, and gives them back to those that
/// still live when it goes. Nothing is ever taken out of a page: once they spill over, all go, and the next frame
/// brings back what it needs. A shared page that has gone undrawn for some seconds goes too, unless it is the last.
class Atlas {
 public:
  Atlas() = default;
  /// Gives every bitmap its pixels back.
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Uploads the bitmap unless it is here already. The region holds to the end of the frame.
  AtlasRegion Place(const Bitmap& bitmap);
  /// The same, unless the bitmap is not here yet and the frame has uploaded its share already: then nothing, and the
  /// caller draws it in a later frame.
  std::optional<AtlasRegion> TryPlace(const Bitmap& bitmap);
  /// Lets `TryPlace` upload about this many bytes in a frame, and always the first bitmap; 0 sets no limit.
  void LimitUploads(size_t bytesPerFrame) { uploadLimit = bytesPerFrame; }
  /// Frees the pages that are no longer worth keeping.
  void EndFrame();
  /// The memory that the pages take.
  size_t Bytes() const;

 private:
  /// A stretch of a page's columns that are taken up to the same row; together they span the page's full width, left
  /// to right. A bitmap goes where its top comes lowest, so that short ones fill in beside tall ones.
  struct Skyline {
    int left;
    int width;
    int top;
  };

  /// A bitmap whose pixels went onto a page.
  struct Resident {
    std::weak_ptr<Bitmap::Home> home;
    glm::ivec2 size;
  };

  struct Page {
    /// Finds room on the page as it will be when it has grown to its full size.
    std::optional<glm::ivec2> Reserve(glm::ivec2 room);

    std::uint64_t id;
    glm::ivec2 size;  ///< Of its texture.
    bool shared;
    Gl::Object texture;
    std::vector<Skyline> skyline;
    std::vector<Resident> residents;
    std::int64_t lastFrame = 0;
  };

  /// A page's room for a bitmap, as it will be when the page has grown to its full size, if there is any.
  static std::optional<glm::ivec2> Reserve(glm::ivec2 size, std::vector<Skyline>& skyline, glm::ivec2 room);
  /// Places what is moving on trial pages, and tells the room that they take.
  std::int64_t PlaceAnew();
  /// The bitmap's rows from the top; they last until the next call.
  std::span<const Pixel> Rows(const Bitmap& bitmap);
  Page& AddPage(glm::ivec2 size, bool shared);
  Page& UploadAlone(const Bitmap& bitmap);
  Page& UploadShared(const Bitmap& bitmap);
  /// Grows the page's texture until it reaches `end`, keeping what it holds.
  void Cover(Page& page, glm::ivec2 end);
  /// Hands the pixels to the page.
  static void Settle(Page& page, const Bitmap& bitmap, glm::ivec2 corner);
  /// Copies the pixels of the bitmaps on the page that still live back into them, packed unless they were drawn just
  /// now.
  void GiveBack(Page& page) const;
  void DropSpilledPages();
  void DropIdlePages();
  /// Moves what was drawn lately from the shared pages onto new ones when they would take half the room or less, and
  /// gives the rest back to its bitmaps.
  void RepackSparsePages();

  /// A shared page as packing anew would make it.
  struct Trial {
    glm::ivec2 size;
    std::vector<Skyline> skyline;
  };
  /// A bitmap that packing anew would move.
  struct Move {
    std::shared_ptr<Bitmap::Home> home;
    glm::ivec2 size;
    std::uint64_t from;  ///< Its page.
    size_t trial = 0;    ///< The trial page that it would go to,
    glm::ivec2 to{};     ///< and its corner there.
  };

  std::vector<Page> pages;
  std::vector<Gl::Object>
      retired;                  ///< Textures that pages have outgrown; drawing may use them to the end of the frame.
  std::vector<Pixel> padded;    ///< A bitmap's pixels with a border, for a shared page.
  std::vector<Pixel> unpacked;  ///< A packed bitmap's pixels.
  bool uploaded = false;        ///< Whether the frame has used either.
  size_t uploadLimit = 0;
  size_t bytesUploaded = 0;  ///< In the frame.
  std::int64_t lastUpload = 0;
  std::int64_t frame = 0;
  std::int64_t firstFrameOfPages = 0;
  std::ptrdiff_t pagesNeeded = 1;  ///< The shared pages that one frame filled when it last began with none.
  std::int64_t lastRepackCheck = 0;
  // Kept, so that a trial does not take memory each time.
  std::vector<Move> moving;
  std::vector<Trial> trials;
  size_t trialsUsed = 0;
};

}  // namespace rq

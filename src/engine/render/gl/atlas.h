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
/// a large one gets a page of its own. The bitmaps on a page keep their pixels packed, so that a page goes without
/// being read back. Nothing is ever taken out of a page: once they spill over, all go, and the next frame brings back
/// what it needs. A shared page that has gone undrawn for some seconds goes too, unless it is the last.
class Atlas {
 public:
  Atlas() = default;
  /// Gives every bitmap its pixels back.
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  /// Uploads the bitmap unless it is here already. The region holds to the end of the frame.
  AtlasRegion Place(const Bitmap& bitmap);
  /// The same, unless the bitmap is not here yet and the frame has uploaded its share already, or a page would have to
  /// grow for it: then nothing, and the caller draws it in a later frame.
  std::optional<AtlasRegion> TryPlace(const Bitmap& bitmap);
  /// Lets `TryPlace` and the pages that grow upload about this many bytes in a frame, always at least one bitmap, and
  /// lets pages grow only in `BeginFrame`; 0 sets no limit.
  void LimitUploads(size_t bytesPerFrame) { uploadLimit = bytesPerFrame; }
  /// Goes on growing the pages that `TryPlace` found too small, and packs sparse ones anew. Before the frame draws
  /// anything.
  void BeginFrame();
  /// Frees the pages that are no longer worth keeping.
  void EndFrame();
  /// The memory that the pages take.
  size_t Bytes() const;
  /// Whether `TryPlace` placed everything in the last frame that ended.
  bool PlacedAll() const { return placedAll; }
  /// Counts the textures that pages have taken, new or spare. While it stays the same, the pixels at a region that was
  /// drawn from stay the same.
  std::uint64_t TexturesTaken() const { return texturesTaken; }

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

  /// A large bitmap on its way to a page of its own, a frame's share of rows at a time.
  struct Arrival {
    std::weak_ptr<Bitmap::Home> home;
    Gl::Object texture;
    std::vector<Pixel> rows{};  ///< Unpacked, from the top.
    int done = 0;               ///< Rows uploaded.
    std::int64_t asked = 0;     ///< The last frame that wanted it.
  };

  /// A larger texture that a page is to take once it holds all that the page does.
  struct Growing {
    Gl::Object texture;
    glm::ivec2 size;
    size_t copied = 0;  ///< Of the page's residents.
  };

  struct Page {
    std::uint64_t id;
    glm::ivec2 size;  ///< Of its texture.
    bool shared;
    Gl::Object texture;
    std::vector<Skyline> skyline;
    std::vector<Resident> residents;
    std::int64_t lastFrame = 0;
    glm::ivec2 wanted{};  ///< The size that it is to grow to between frames.
    std::optional<Growing> growing;
  };

  /// Room for a bitmap on a page, found as the page will be when it has grown to its full size.
  struct Spot {
    size_t first;  ///< The first stretch of the skyline that it covers.
    glm::ivec2 corner;
    glm::ivec2 grown;  ///< The page's size once it holds it.
  };

  /// Where a page of that size and skyline has room, if it has any.
  static std::optional<Spot> Find(glm::ivec2 size, const std::vector<Skyline>& skyline, glm::ivec2 room);
  /// Marks the room as taken.
  static void Take(std::vector<Skyline>& skyline, const Spot& spot, glm::ivec2 room);
  /// Where the bitmap lies once it is here; nothing when `mayWait` lets it wait for a later frame.
  std::optional<AtlasRegion> Locate(const Bitmap& bitmap, bool mayWait);
  /// Places what is moving on trial pages, and tells the room that they take.
  std::int64_t PlaceAnew();
  /// The bitmap's rows from the top; they last until the next call.
  std::span<const Pixel> Rows(const Bitmap& bitmap);
  Page& AddPage(glm::ivec2 size, bool shared);
  Page& AddPage(glm::ivec2 size, bool shared, Gl::Object texture);
  /// Into the bound texture.
  static void Upload(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels);
  Page& UploadAlone(const Bitmap& bitmap);
  /// Goes on bringing a large bitmap to a page of its own, which it is on once this returns it.
  Page* Arrive(const Bitmap& bitmap);
  /// Nothing when `mayWait` and a page would have to grow first, as it does before the next frame.
  Page* UploadShared(const Bitmap& bitmap, bool mayWait);
  /// Grows the page's texture to at least that size at once, keeping what it holds.
  void Cover(Page& page, glm::ivec2 wanted);
  /// Goes on growing the page to its wanted size, as far as the frame's uploads allow.
  void Grow(Page& page);
  /// A texture of that size, left bound: a spare one, or else a new one.
  Gl::Object NewTexture(glm::ivec2 size);
  bool HasSpare(glm::ivec2 size) const;
  /// Keeps the page's texture as a spare, before the page goes; always true.
  bool Drop(Page& page);
  /// Keeps a texture that nothing draws from after this frame as a spare, while there is room for it.
  void Keep(Gl::Object texture, glm::ivec2 size);
  /// The bitmap's pixels with a border, for a shared page; they last until the next call.
  std::span<const Pixel> Padded(const Bitmap::Home& home);
  /// Hands the pixels to the page.
  static void Settle(Page& page, const Bitmap& bitmap, glm::ivec2 corner);
  /// Tells the bitmaps on the page that still live that they are no longer on it; their packed pixels stay theirs.
  static void GiveBack(Page& page);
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
  /// A texture that no page uses, kept for a while for the next one of its size.
  struct Spare {
    Gl::Object texture;
    glm::ivec2 size;
    std::int64_t since = 0;
  };

  std::vector<Spare> retired;  ///< Textures that pages have outgrown; drawing may use them to the end of the frame.
  std::vector<Spare> spares;
  std::vector<Pixel> padded;    ///< A bitmap's pixels with a border, for a shared page.
  std::vector<Pixel> unpacked;  ///< A packed bitmap's pixels.
  bool uploaded = false;        ///< Whether the frame has used either.
  size_t uploadLimit = 0;
  size_t bytesUploaded = 0;  ///< In the frame.
  bool waited = false;       ///< Whether the frame has left a bitmap for later.
  bool madeTexture = false;  ///< Whether the frame has made a texture to grow a page or bring a large bitmap.
  std::optional<Arrival> arrival;
  bool placedAll = true;
  std::uint64_t texturesTaken = 0;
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

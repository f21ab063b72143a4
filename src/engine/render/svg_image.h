#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace rq {

/// An SVG document of which only the root element has been read. Any thread may use it.
class SvgImage {
 public:
  /// `name` stands for the document in errors. Throws `DataError` when there is no root or it gives no size.
  SvgImage(const std::string& text, std::string name);

  /// The width and height, in the document's units.
  Vec2 Size() const { return size; }
  /// The numbers in an attribute of the root, or `fallback` without one. Throws `DataError` unless there are as many.
  std::vector<float> Numbers(const std::string& attribute, std::vector<float> fallback) const;
  /// Draws the picture stretched to exactly that many pixels. Throws `DataError`.
  Bitmap Rasterize(int width, int height) const;

  /// Throws a `DataError` that names the document and the root's line.
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  void ReadRoot(const std::string& text);

  std::string name;
  int line = 1;
  std::map<std::string, std::string> attributes;
  std::string body;  ///< Everything from the end of the root's attributes on.
  Vec2 size{};
};

}  // namespace rq

// Draws SVG files side by side into one PNG, with the rasteriser that the game uses.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kLabelSize = 14;
constexpr int kLargest = 760;  // Pictures are shrunk to this many pixels on their longer side.
constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The label sits on top and the picture directly beneath it. MakeTile leaves x and y at 0 until
// Arrange sets them to the label's top left corner.
struct Tile {
  Surface picture;
  Surface label;
  int x = 0;
  int y = 0;
};

// Takes ownership of the surface, or turns null into an exception that carries SDL's last error.
Surface Own(SDL_Surface* surface, const std::string& what) {
  if (surface == nullptr) throw std::runtime_error(what + ": " + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// A width of 0 gives the picture its own size.
Surface Rasterise(const std::string& file, int width) {
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (source == nullptr) throw std::runtime_error(SDL_GetError());
  // A height of 0 lets the width alone set the scale, keeping the proportions.
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, width, 0);
  // Closing comes before Own, which may throw, so a failed load still releases the stream.
  SDL_RWclose(source);
  return Own(picture, file);
}

Tile MakeTile(const std::string& file, TTF_Font* font) {
  Surface picture = Rasterise(file, 0);
  // Built before any shrinking, so the label shows the picture's own size.
  const std::string label =
      std::filesystem::path(file).stem().string() + " " + std::to_string(picture->w) + "x" + std::to_string(picture->h);
  const int longer = std::max(picture->w, picture->h);
  // Rasterising again keeps edges sharp. A 380x1520 picture gets width 380 * 760 / 1520 = 190. The
  // minimum of 1 matters for very narrow pictures, as a width of 0 would bring back the full size.
  if (longer > kLargest) picture = Rasterise(file, std::max(1, picture->w * kLargest / longer));
  return {std::move(picture), Own(TTF_RenderUTF8_Blended(font, label.c_str(), {255, 255, 255, 255}), file)};
}

/// Places the tiles in rows and returns the size that they fill.
SDL_Point Arrange(std::vector<Tile>& tiles) {
  SDL_Point size{0, 0};
  SDL_Point pen{kGap, kGap};
  for (Tile& tile : tiles) {
    const int width = std::max(tile.picture->w, tile.label->w);
    // size.y already includes the gap under the tallest tile so far, so it is where the next row
    // starts. Two tiles 760 wide end at pen.x 1556; a third of width 40 would need 1608 and wraps.
    if (pen.x + width + kGap > kSheetWidth) pen = {kGap, size.y};
    tile.x = pen.x;
    tile.y = pen.y;
    pen.x += width + kGap;
    size = {std::max(size.x, pen.x), std::max(size.y, pen.y + tile.label->h + tile.picture->h + kGap)};
  }
  return size;
}

void WriteSheet(const std::string& output, std::vector<Tile>& tiles) {
  const SDL_Point size = Arrange(tiles);
  const Surface sheet = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), output);
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 70, 70, 82));
  for (const Tile& tile : tiles) {
    SDL_Rect label{tile.x, tile.y, 0, 0};
    SDL_BlitSurface(tile.label.get(), nullptr, sheet.get(), &label);
    SDL_Rect bounds{tile.x, tile.y + tile.label->h, tile.picture->w, tile.picture->h};
    // This backdrop shows through the picture's transparent parts and marks its bounds.
    SDL_FillRect(sheet.get(), &bounds, SDL_MapRGB(sheet->format, 128, 124, 146));
    SDL_BlitSurface(tile.picture.get(), nullptr, sheet.get(), &bounds);
  }
  if (IMG_SavePNG(sheet.get(), output.c_str()) != 0) throw std::runtime_error(output + ": " + SDL_GetError());
}

}  // namespace

int main(int count, char** arguments) try {
  // Requiring .png first stops a forgotten output name from overwriting the first SVG.
  if (count < 3 || !std::string(arguments[1]).ends_with(".png")) {
    std::cerr << "Usage: svg_preview OUT.png FILE.svg...\n";
    return 2;
  }
  // A failure of either call leaves font null, so one check covers both.
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(kFont, kLabelSize) : nullptr;
  if (font == nullptr) throw std::runtime_error(SDL_GetError());
  std::vector<Tile> tiles;
  for (int i = 2; i < count; ++i) tiles.push_back(MakeTile(arguments[i], font));
  // The labels are already rendered surfaces, so the font is no longer needed.
  TTF_CloseFont(font);
  WriteSheet(arguments[1], tiles);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "svg_preview: " << error.what() << '\n';
  return 1;
}

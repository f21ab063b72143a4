// Draws an SVG picture into square PNG files, one for each size, with the rasteriser that the game uses.
// icon_png SVG OUTPUT_FOLDER SIZE... writes OUTPUT_FOLDER/SIZExSIZE.png.

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL2/SDL_image.h>

namespace {

bool Draw(const char* svg, const std::filesystem::path& output, int size) {
  SDL_RWops* source = SDL_RWFromFile(svg, "rb");
  if (!source) return false;
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, size, size);
  SDL_RWclose(source);
  if (!picture) return false;
  const bool square = picture->w == size && picture->h == size;
  if (!square) SDL_SetError("the picture is %dx%d, not square", picture->w, picture->h);
  const bool saved = square && IMG_SavePNG(picture, output.c_str()) == 0;
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_png SVG OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  for (int i = 3; i < argc; ++i) {
    const int size = std::stoi(argv[i]);
    const auto output = folder / (std::to_string(size) + "x" + std::to_string(size) + ".png");
    if (size <= 0 || !Draw(argv[1], output, size)) {
      std::fprintf(stderr, "icon_png: %s: %s\n", output.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}

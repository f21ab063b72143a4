# Debian keeps these libraries' headers on the default search path, so only their names are needed, and every file is
# compiled with the same flags. SDL is included as <SDL2/SDL.h>.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FMT REQUIRED fmt)
pkg_check_modules(YAML yaml-cpp)
if(NOT YAML_FOUND)
  # Debian's yaml-cpp headers serve every architecture, but its -dev package installs for one alone; a cross-build links
  # the other architecture's run-time library by its file name.
  find_library(YAML_LIBRARIES NAMES libyaml-cpp.so.0.7 REQUIRED)
endif()
pkg_check_modules(CRYPTO REQUIRED libcrypto)
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED glesv2)
find_library(BOX2D_LIBRARY box2d REQUIRED)

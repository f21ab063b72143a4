/*
 * Fills the engine's registries with what rendering brings. `InstallRender` hands over
 * `ImportSprite` as the callback for SVG files, then ties each type to a string that matches its
 * class name.
 */
#include "engine/render/install.h"

#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/types.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/chromatic_aberration.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "engine/render/world_text.h"

namespace rq {
namespace {

// Gives the `Sprite` the file's whole content together with its path. A file that cannot be opened
// ends in an `IoError` that names it. Binary mode keeps the bytes as they are on platforms that
// would translate line ends.
std::unique_ptr<Asset> ImportSprite(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw IoError("Cannot read " + file.string());
  return std::make_unique<Sprite>(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

}  // namespace

void InstallRender() {
  AssetFiles::RegisterImporter(".svg", ImportSprite);
  // Renaming a class leaves its string here as it was, since nothing but the spelling links the
  // two.
  Types::Register<Backdrop>("Backdrop");
  Types::Register<Camera>("Camera");
  Types::Register<ChromaticAberration>("ChromaticAberration");
  Types::Register<GlitchEffect>("GlitchEffect");
  Types::Register<LineRenderer>("LineRenderer");
  Types::Register<Material>("Material");
  Types::Register<ParticleSystem>("ParticleSystem");
  Types::Register<SortingGroup>("SortingGroup");
  Types::Register<SpriteMask>("SpriteMask");
  Types::Register<SpriteRenderer>("SpriteRenderer");
  Types::Register<Vignette>("Vignette");
  Types::Register<WorldText>("WorldText");
}

}  // namespace rq

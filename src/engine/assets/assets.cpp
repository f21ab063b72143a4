/*
 * Loads assets by path and owns them. `Load` returns what is published under the path, or else
 * takes an imported asset, creates one from a YAML map with a `type`, or builds a template object
 * from a map without one. `Complete` and `LoadTemplate` both publish the entity before they fill
 * it in. Destroying an asset retires it, and `Release` passes its ownership to `World`.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "engine/assets/tree_reader.h"
#include "engine/assets/types.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

struct State {
  std::vector<std::unique_ptr<Asset>> assets;
  std::map<std::string, Ref<Entity>, std::less<>> byPath;
  std::set<std::string, std::less<>> underway;
};

/// Files may refer to one another in a ring, so what a file holds can be found before `fill` has read its fields.
template <class Fill>
Entity& Publish(const std::string& path, Entity& entity, Fill fill) {
  Immortal<State>().byPath[path] = entity;
  try {
    fill();
  } catch (...) {
    entity.DestroyImmediate();
    throw;
  }
  return entity;
}

}  // namespace

std::string Asset::Name() const { return std::filesystem::path(path).stem(); }

void Asset::DestroyImmediate() {
  if (IsDestroyed()) return;
  Retire();
  Assets::Release(*this);
}

Entity& Assets::Load(std::string_view path, const Wanted& wanted) {
  Entity* found = wanted.PickFrom(Load(path));
  if (!found) throw InvalidCastError(fmt::format("{} holds no {}", path, Types::NameOf(wanted.type)));
  return *found;
}

Entity& Assets::Load(std::string_view pathText) {
  auto& state = Immortal<State>();
  // In a ring of files this may find an entity whose fields are still being read. An entry whose
  // reference has gone null counts as not loaded, and `Publish` overwrites it.
  if (const auto found = state.byPath.find(pathText); found != state.byPath.end() && found->second) {
    return *found->second;
  }

  const std::string path(pathText);
  state.underway.insert(path);
  // Runs on a throw as well, so a failed file does not stay underway.
  const ScopeExit finish([&] { state.underway.erase(path); });
  if (!AssetFiles::IsDocument(path)) return Complete(path, AssetFiles::TakeImported(path), nullptr);

  const Data& document = AssetFiles::Document(path);
  if (!document.Find("type")) return LoadTemplate(path, document);
  auto blank = CreateFromData(document, Wanted::Type<Asset>());
  return Complete(path, std::unique_ptr<Asset>(static_cast<Asset*>(blank.release())), &document);
}

void Assets::Expect(std::string_view path) {
  const auto& byPath = Immortal<State>().byPath;
  const auto found = byPath.find(path);
  if (found == byPath.end()) return;
  // Template objects are no `Asset`, so they are passed over.
  if (const Ref<Asset> asset = found->second.As<Asset>()) asset->OnExpected();
}

void Assets::LetGo(const std::set<std::string, std::less<>>& used) {
  for (const auto& [path, loaded] : Immortal<State>().byPath) {
    if (used.contains(path)) continue;
    if (const Ref<Asset> asset = loaded.As<Asset>()) asset->OnUnused();
  }
}

Entity& Assets::Complete(const std::string& path, std::unique_ptr<Asset> owned, const Data* fields) {
  // The list must own the asset before `Publish` runs: if filling it fails, `DestroyImmediate`
  // looks for it there.
  Asset& asset = Adopt(std::move(owned));
  asset.path = path;
  return Publish(path, asset, [&] {
    // An imported asset comes without fields and goes straight to `OnLoaded`, whose exceptions
    // also destroy the asset.
    if (fields) Fields::Read(*fields, asset, Linker(), "type");
    asset.OnLoaded();
  });
}

Entity& Assets::LoadTemplate(const std::string& path, const Data& document) {
  TreeReader reader;
  GameObject& root = World::Place(reader.Build(document, std::filesystem::path(path).stem()), World::Templates());
  return Publish(path, root, [&] { reader.ReadFields(root); });
}

bool Assets::IsLoading(std::string_view path) { return Immortal<State>().underway.contains(path); }

Asset& Assets::Adopt(std::unique_ptr<Asset> asset) { return *Immortal<State>().assets.emplace_back(std::move(asset)); }

std::string Assets::PathOf(const Entity& entity) {
  for (const auto& [path, loaded] : Immortal<State>().byPath) {
    if (loaded.Get() == &entity) return path;
  }
  return "";
}

void Assets::Release(Asset& asset) {
  auto& assets = Immortal<State>().assets;
  // Searches from the back, where `DestroyAll` takes its assets.
  const auto place = std::ranges::find(assets.rbegin(), assets.rend(), &asset, &std::unique_ptr<Asset>::get);
  if (place == assets.rend()) return;
  World::Bury(std::move(*place));
  // A reverse iterator's `base()` lies one element further on: for element 2 it is 3, and after
  // `next` it is 2, the one to erase.
  assets.erase(std::next(place).base());
}

void Assets::DestroyAll() {
  // The newest goes first, and the loop ends because `Release` shortens the vector each time.
  const auto& assets = Immortal<State>().assets;
  while (!assets.empty()) assets.back()->DestroyImmediate();
  World::EndFrame();
}

}  // namespace rq

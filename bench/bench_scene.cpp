/*
 * Loads a game scene into the shared run and, on destruction, empties the scene and removes the
 * kept objects added since construction.
 */
#include "bench/bench_scene.h"

#include "base/errors.h"
#include "bench/bench_host.h"
#include "engine/assets/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

// Each pass relies on the count having dropped at once, so that another child now stands at
// `first`.
void DestroyChildrenFrom(const GameObject& holder, int first) {
  while (holder.ChildCount() > first) holder.Child(first)->DestroyImmediate();
}

}  // namespace

BenchScene::BenchScene(const std::string& name) {
  HeadlessHost& host = BenchHost();
  // Kept children below this index outlive the scene.
  keptBefore = World::Kept().ChildCount();
  for (const char* path : {"templates/audio_manager.yaml", "templates/services.yaml"}) {
    Instantiate(Assets::Load<GameObject>(path));
  }
  host.Run(3);
  if (!Scenes::LoadNow(name)) throw Error("The scene " + name + " did not load");
}

BenchScene::~BenchScene() {
  DestroyChildrenFrom(World::Scene(), 0);
  DestroyChildrenFrom(World::Kept(), keptBefore);
  BenchHost().Step();
}

}  // namespace rq

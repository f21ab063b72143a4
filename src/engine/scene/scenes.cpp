#include "engine/scene/scenes.h"

#include <algorithm>
#include <atomic>
#include <set>

#include "base/immortal.h"
#include "base/platform.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefetch.h"
#include "engine/assets/tree_reader.h"

namespace rq {
namespace {

constexpr float kReady = 0.9F;

std::atomic<int> loadsHeld = 0;

struct State {
  std::string activeName;
  std::set<std::string> begun;                ///< The scenes that have been active.
  std::set<std::string, std::less<>> shared;  ///< What the first scene names, which stays with what it leaves behind.
  std::vector<std::shared_ptr<SceneLoad>> loads;
  Event<const std::string&> onLoaded;
};

std::string FileOf(std::string_view sceneName) { return "scenes/" + AssetFiles::FileName(sceneName) + ".yaml"; }

/// A scene file: `objects`, and `preload`, the files and folders that its code will ask for by name.
struct SceneFile {
  void Describe(Fields& fields) {
    fields("preload", preload);
    fields("objects", objects);
  }

  std::vector<Data> preload;
  Data objects;
};

std::unique_ptr<GameObject> Build(std::string_view name, const Prefetch& files) {
  SceneFile file;
  Fields::Read(AssetFiles::Document(FileOf(name)), file, Linker());
  for (const Data& entry : file.preload) {
    if (!AssetFiles::Locate(entry.Text())) entry.Fail("there is no " + entry.Text());
  }

  auto staged = std::make_unique<GameObject>("");
  TreeReader reader;
  for (const Data& object : file.objects.Items()) World::Assemble(*staged, reader.Build(object, "Object"));
  reader.ReadFields(*staged);
  for (const std::string& path : files.Imported()) Assets::Load(path);
  return staged;
}

/// On a return to a scene, what only the scenes since named is let go of, so that memory comes back to what the scene
/// had before. A scene that is new keeps what the one before left, for a return to it.
void LetGoOfOthers(const std::string& name, const Prefetch& files) {
  auto& state = Immortal<State>();
  const bool first = state.begun.empty();
  const bool returning = !state.begun.insert(name).second;
  std::set<std::string, std::less<>> used(files.Imported().begin(), files.Imported().end());
  if (first) state.shared = used;
  if (!returning) return;
  used.insert(state.shared.begin(), state.shared.end());
  Assets::LetGo(used);
}

}  // namespace

SceneLoad::SceneLoad(std::string name) : name(std::move(name)), files(Prefetch::Start(FileOf(this->name))) {
  ++loadsHeld;
}

SceneLoad::~SceneLoad() { --loadsHeld; }

void SceneLoad::Advance() {
  if (done) return;
  const bool ready = files->IsDone();
  if (ready && progress < kReady) {
    for (const std::string& path : files->Imported()) Assets::Expect(path);
  }
  progress = ready ? kReady : std::min(files->Progress(), 0.99F) * kReady;
  if (!ready || !allowActivation) return;
  if (staged) return Activate();

  // Building and waking each take a frame of their own, which they would otherwise share.
  try {
    staged = Build(name, *files);
  } catch (const std::exception& error) {
    Log::Error("Scene '{}' cannot be loaded: {}", name, error.what());
    failed = true;
    progress = 1;
    done = true;
  }
}

void SceneLoad::Activate() {
  progress = 1;
  done = true;
  auto& state = Immortal<State>();
  state.activeName = name;
  World::ReplaceScene(*staged);
  staged.reset();
  LetGoOfOthers(name, *files);
  state.onLoaded.Invoke(name);
}

const std::string& Scenes::ActiveName() { return Immortal<State>().activeName; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
  return Immortal<State>().loads.emplace_back(std::make_shared<SceneLoad>(std::move(name)));
}

bool Scenes::LoadNow(std::string name) {
  SceneLoad load(std::move(name));
  load.files->Wait();
  while (!load.done) load.Advance();
  return !load.failed;
}

void Scenes::Verify(std::string_view name) {
  const auto files = Prefetch::Start(FileOf(name));
  files->Wait();
  Build(name, *files);
}

bool Scenes::IsChanging() { return loadsHeld > 0; }

Event<const std::string&>& Scenes::OnLoaded() { return Immortal<State>().onLoaded; }

Ref<GameObject> Scenes::FindObject(std::string_view path, Include include) {
  Ref<GameObject> found;
  const auto test = [&](GameObject& object) {
    if (!object.name.empty() && object.HasPathEnding(path)) found = object;
    return static_cast<bool>(found);
  };
  if (!World::Scene().Search(include, test)) World::Kept().Search(include, test);
  return found;
}

void Scenes::AdvanceLoads() {
  auto& loads = Immortal<State>().loads;
  for (size_t i = 0, count = loads.size(); i < count; ++i) loads[i]->Advance();
  const bool finished = std::ranges::any_of(loads, [](const auto& load) { return load->done; });
  // One that is held back and that nobody can release any more is dropped.
  std::erase_if(loads,
                [](const auto& load) { return load->done || (!load->allowActivation && load.use_count() == 1); });
  // The old scene and what the load parsed are freed now, much of it on the task pool's threads, whose memory the
  // allocator would otherwise keep for them.
  if (finished) Platform::ReturnFreeMemory();
}

void Scenes::WaitForFiles() {
  for (const auto& load : Immortal<State>().loads) load->files->Wait();
}

}  // namespace rq

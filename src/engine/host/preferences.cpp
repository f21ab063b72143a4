/*
 * Keeps named texts in one store that Find and Set share. They work on memory alone once the file
 * has been read, and a run that sets nothing leaves the file untouched.
 */
#include "engine/host/preferences.h"

#include "base/data.h"
#include "base/file_system.h"
#include "base/immortal.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"

namespace rq::Preferences {
namespace {

struct Store {
  Store() {
    if (const auto stored = FileSystem::Real().Read(file)) entries.Overlay(Data::Parse(*stored, file));
    // The callback captures this, so the store must stay in place until the Shutdown phase has
    // run.
    FrameLoop::Attach(Phase::Shutdown, [this] {
      if (changed) FileSystem::Real().Replace(file, entries.ToYaml());
    });
  }

  const std::filesystem::path file = Application::DataFolder() / "preferences.yaml";
  Data entries = Data::Map();
  bool changed = false;
};

}  // namespace

std::optional<std::string> Find(std::string_view name) {
  const Data* entry = Immortal<Store>().entries.Find(name);
  return entry ? std::optional(entry->Text()) : std::nullopt;
}

void Set(std::string_view name, std::string text) {
  auto& store = Immortal<Store>();
  store.entries.Set(name, Data::Scalar(std::move(text)));
  store.changed = true;
}

}  // namespace rq::Preferences

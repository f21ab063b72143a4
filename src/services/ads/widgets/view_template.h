#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"

namespace rq::Norvo::AdsSystem {

/// Gives `view`, which is first made under `parent` from the template at `resource`. When that is missing, logs that
/// `name` was not found at `pathInMessage` and gives nothing.
template <class View>
Ref<View> ViewFromTemplate(Ref<View>& view, GameObject& parent, std::string_view resource, std::string_view name,
                           std::string_view pathInMessage) {
  if (view) return view;
  if (const Ref<View> original = Resources::Load<View>(resource)) return view = Instantiate(original, parent);
  Log::Error("Cannot found {} at path: Resources/{}", name, pathInMessage);
  return nullptr;
}

}  // namespace rq::Norvo::AdsSystem

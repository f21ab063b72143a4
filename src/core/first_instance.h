#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace rq {

/// For the `Awake` of a component that lives for the run. The first becomes `instance` and its object is kept across
/// scenes; a later one logs `duplicateLine`, if given, and has its object destroyed. Answers whether `self` stays.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self, std::string_view duplicateLine = {}) {
  if (instance && instance.Get() != &self) {
    if (!duplicateLine.empty()) Log::Info(duplicateLine);
    Destroy(self.Object());
    return false;
  }
  instance = self;
  self.Object().KeepAcrossScenes();
  return true;
}

}  // namespace rq

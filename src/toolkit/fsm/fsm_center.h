#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/scene/component.h"

namespace rq::Norvo::FsmSystem {

class FsmGraph;

/// Runs the passes of registered graphs, ahead of every other component.
class FsmCenter final : public Component {
 public:
  /// The start-up hook, which creates the one instance and keeps it across scenes.
  static void AutoInit();

  /// Has the graph updated in the chosen passes while `owner` is active and enabled, and dropped, without being
  /// stopped, once that is destroyed. A pass keeps an owner's first graph. From inside a pass, it takes effect after
  /// the walk.
  static void RegisterFsmGraph(Ref<Component> owner, std::shared_ptr<FsmGraph> fsmGraph, bool update, bool lateUpdate,
                               bool fixedUpdate, bool lateFixedUpdate);
  static void UnRegisterFsmGraph(Ref<Component> owner);

  /// Both are 0 until the second pass of their kind.
  static std::int64_t FrameCount();
  static std::int64_t FixedFrameCount();

  int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace rq::Norvo::FsmSystem

#pragma once

#include "engine/scene/component.h"

namespace rq {
class RectTransform;
}

namespace rq::Norvo::UI::SafeAreaSystem {

/// Anchors a panel, whose parent fills the screen, to the part that no notch or rounded corner hides.
class SafeArea final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  /// With `use`, the panel keeps its own anchors and only the chosen sides move in.
  struct OffsetAnchorConfig {
    void Describe(Fields& fields);

    bool use = false;
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
  };

  void Awake() override;
  void Update() override { Refresh(); }

  void Refresh();
  void Apply(Rect area);
  Rect OffsetAnchors(const Rect& safe) const;

  bool ConformX = true;
  bool ConformY = true;
  OffsetAnchorConfig offsetAnchorConfig;
  bool Logging = false;

  Ref<RectTransform> panel;
  Rect originAnchors;
  Rect LastSafeArea;
  Vec2 LastScreenSize{0};
};

}  // namespace rq::Norvo::UI::SafeAreaSystem

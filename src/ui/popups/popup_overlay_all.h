#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace rq::UI {

/// The invisible window that blocks all input for as long as anyone holds it. It lives for the run.
class PopupOverlayAll final : public Component {
 public:
  /// One `Show`, and its `Hide` when this is released, reassigned or destroyed. Keep it in a timeline's local or a
  /// component's member, so that input comes back even if the scene ends first.
  class [[nodiscard]] Holder {
   public:
    Holder() = default;
    Holder(Holder&& other) noexcept : held(std::exchange(other.held, false)) {}
    Holder& operator=(Holder other) noexcept {
      std::swap(held, other.held);
      return *this;
    }
    ~Holder() { Release(); }

    void Release() {
      if (std::exchange(held, false)) Hide();
    }

    /// Releases after that many unscaled seconds, whatever becomes of the holder.
    void ReleaseDelay(float delay) {
      if (std::exchange(held, false)) HideDelay(delay);
    }

   private:
    friend class PopupOverlayAll;

    bool held = false;
  };

  static Holder Hold();

  /// The overlay stays until each `Show` has had its `Hide`; a surplus `Hide` counts for nothing.
  static void Show();
  static void Hide();
  static void HideDelay(float delay);
  /// Closes it whoever holds it.
  static void HideForce();

 private:
  void Awake() override;
  void OnDisable() override;

  static inline Ref<PopupOverlayAll> instance;
  static inline int showQueueCount = 0;
};

}  // namespace rq::UI

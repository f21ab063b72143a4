/*
 * Makes the widget classes known to the type registry by name and hooks the back key into the
 * frame loop. The registrations are independent of one another, and the loop gets a single static
 * function rather than a handler for each component.
 */
#include "ui/widgets/install.h"

#include "engine/assets/types.h"
#include "engine/scene/frame_loop.h"
#include "ui/widgets/back_key.h"
#include "ui/widgets/click_effects.h"
#include "ui/widgets/display_star.h"
#include "ui/widgets/draggable_ui.h"
#include "ui/widgets/gray_effect.h"
#include "ui/widgets/grey_effect.h"
#include "ui/widgets/hidden_while_blank.h"
#include "ui/widgets/item_icon_and_text.h"
#include "ui/widgets/layout_limits.h"
#include "ui/widgets/multiple_clock_horizontal.h"
#include "ui/widgets/parallax_with_scroll_view.h"
#include "ui/widgets/toggle_beautiful.h"

namespace rq {

// Each string is the class name without its namespace. The abstract bases, such as `GrayEffectUI`,
// `GreyEffectBase` and `LayoutElementLimit`, have no entry, because they leave pure virtual
// methods open; a new concrete widget needs its own line here.
void InstallWidgets() {
  Types::Register<Norvo::UI::GrayEffectUIReplaceMaterial>("GrayEffectUIReplaceMaterial");
  Types::Register<Norvo::UI::GrayEffectUIReplaceMaterialWithShader>("GrayEffectUIReplaceMaterialWithShader");
  Types::Register<Norvo::UI::GreyEffect>("GreyEffect");
  Types::Register<Norvo::UI::GreyEffectSpriteRenderer>("GreyEffectSpriteRenderer");
  Types::Register<Norvo::UI::DisplayStar>("DisplayStar");
  Types::Register<Norvo::UI::DisplayStarUseChild>("DisplayStarUseChild");
  Types::Register<Norvo::UI::ButtonClickEffect_Scale>("ButtonClickEffect_Scale");
  Types::Register<Norvo::UI::SoundEffectUI>("SoundEffectUI");
  Types::Register<Norvo::UI::LayoutElementMinSize>("LayoutElementMinSize");
  Types::Register<Norvo::UI::LayoutElementMaxSize>("LayoutElementMaxSize");
  Types::Register<Norvo::UI::ParallaxWithScrollView>("ParallaxWithScrollView");
  Types::Register<UI::ToggleBeautiful>("ToggleBeautiful");
  Types::Register<UI::MultipleClockHorizontal>("MultipleClockHorizontal");
  Types::Register<UI::DraggableUI>("DraggableUI");
  Types::Register<ItemIconAndText>("ItemIconAndText");
  Types::Register<UI::HiddenWhileBlank>("HiddenWhileBlank");
  Types::Register<UI::BackKey>("BackKey");
  // Static, because choosing the topmost way back means comparing the enabled ones in one pass;
  // handlers on the separate components could each answer the same press.
  FrameLoop::Attach(Phase::Input, UI::BackKey::Answer);
}

}  // namespace rq

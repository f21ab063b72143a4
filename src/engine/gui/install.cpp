/*
 * Makes the GUI's component types known by name and hooks layout and pointer handling into the
 * frame. Layout is attached to two phases: `Input`, so that hit tests meet current rectangles, and
 * `Layout`, for what has changed since. The pointer dispatcher is attached after the first of
 * these.
 */
#include "engine/gui/install.h"

#include "engine/assets/types.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/grid_layout.h"
#include "engine/gui/image.h"
#include "engine/gui/layout.h"
#include "engine/gui/layout_element.h"
#include "engine/gui/line_layout.h"
#include "engine/gui/pointer_dispatcher.h"
#include "engine/gui/raw_image.h"
#include "engine/gui/rect_clip.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/slider.h"
#include "engine/gui/text.h"
#include "engine/gui/text_input.h"
#include "engine/gui/toggle.h"
#include "engine/scene/frame_loop.h"

namespace rq {
namespace {

void LayOut() {
  // Fitting comes first, so that whatever it marks is laid out by the flush in the same call.
  Canvas::FitAll();
  Layout::Flush();
}

}  // namespace

void InstallGui() {
  Types::Register<Button>("Button");
  Types::Register<Canvas>("Canvas");
  Types::Register<CanvasGroup>("CanvasGroup");
  Types::Register<ColumnLayout>("ColumnLayout");
  Types::Register<GridLayout>("GridLayout");
  Types::Register<Image>("Image");
  Types::Register<LayoutElement>("LayoutElement");
  Types::Register<RawImage>("RawImage");
  Types::Register<RectClip>("RectClip");
  Types::Register<RectTransform>("RectTransform");
  Types::Register<RowLayout>("RowLayout");
  Types::Register<ScrollView>("ScrollView");
  Types::Register<Slider>("Slider");
  Types::Register<Text>("Text");
  Types::Register<TextInput>("TextInput");
  Types::Register<Toggle>("Toggle");

  // Also before the pointer is tested, since the screen or a camera may have changed between frames.
  FrameLoop::Attach(Phase::Input, LayOut);
  // The callback owns the dispatcher and is mutable because hover, press and drag must be
  // remembered from one frame to the next.
  FrameLoop::Attach(Phase::Input, [dispatcher = PointerDispatcher()]() mutable { dispatcher.Dispatch(); });
  FrameLoop::Attach(Phase::Layout, LayOut);
}

}  // namespace rq

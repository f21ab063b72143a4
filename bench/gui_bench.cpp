#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/grid_layout.h"
#include "engine/gui/image.h"
#include "engine/gui/scroll_view.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "ui/recycling/scroll_view_adapter.h"

namespace rq {
namespace {

Ref<GameObject> CreateCanvas() {
  const auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  return canvas;
}

/// Times frames with the pointer in the middle of the screen, then removes the canvas.
template <class BeforeFrame>
void Frames(benchmark::State& state, Ref<GameObject> canvas, BeforeFrame beforeFrame) {
  const auto frame = [&] {
    beforeFrame();
    BenchHost().Step();
  };
  Input::QueueMove(Screen::Size() / 2.0F);
  for (int i = 0; i < 20; ++i) frame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  Input::QueueMove(Vec2(-1));
  Destroy(canvas);
  BenchHost().Step();
}

/// A frame, undrawn, in which nothing happens to a grid of 200 buttons.
void GuiSteady200(benchmark::State& state) {
  BenchHost();
  const auto canvas = CreateCanvas();
  canvas->AddComponent<GridLayout>();
  for (int i = 0; i < 200; ++i) {
    const auto button = GameObject::Create("Button", canvas);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
  }
  Frames(state, canvas, [] {});
}

/// A frame, undrawn, in which a recycling list of that many cells scrolls by a row, to and fro near its end.
void ScrollStep(benchmark::State& state) {
  BenchHost();
  const auto canvas = CreateCanvas();
  const auto cell = GameObject::Create("Cell", canvas);
  cell->AddComponent<Image>();
  cell->SetActive(false);
  const auto list = GameObject::Create("List", canvas);
  list->AddComponent<RectTransform>()->SetSize({600, 800});
  const auto content = GameObject::Create("Content", list)->AddComponent<RectTransform>();

  Data fields = Data::Map();
  fields.Set("m_scrollRect", Codec<Ref<ScrollView>>::Write(list->AddComponent<ScrollView>()));
  fields.Set("cellTemplate", Codec<Ref<GameObject>>::Write(cell));
  const auto adapter = list->AddComponent<Norvo::UI::ScrollViewAdapter>();
  Fields::Read(fields, *adapter, Linker());
  int fills = 0;
  adapter->m_SetCellValue.Add([&] { ++fills; });
  adapter->SetTotalCell(static_cast<int>(state.range()));
  adapter->SetVerticalNormalizedPosition(0);

  const float end = content->AnchoredPosition().y;
  int step = 0;
  Frames(state, canvas, [&] { content->SetAnchoredPosition({0, end - 100 * std::abs(++step % 12 - 6) - 150}); });
  state.counters["fills"] = benchmark::Counter(fills, benchmark::Counter::kAvgIterations);
}

BENCHMARK(GuiSteady200);
BENCHMARK(ScrollStep)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace rq

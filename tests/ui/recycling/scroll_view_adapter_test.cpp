/*
 * Scrolls a grid of six columns whose few row objects are reused for up to ten thousand cells.
 * CellFiller writes the index it is given into the cell, and NumberAt() reads it back from
 * whatever object lies under a pixel, so the checks go by what the player sees. Show() must run
 * first in a test, because it loads the scene and finds the adapter and content that the other
 * helpers use.
 */
#include "ui/recycling/scroll_view_adapter.h"

#include "engine/gui/pointer_query.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/text.h"
#include "support/engine_test.h"
#include "ui/recycling/install.h"

namespace rq::Norvo::UI {
namespace {

class CellFiller final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Method<Ref<GameObject>, int>("Fill", [this](Ref<GameObject> cell, int index) {
      cell->GetComponentInChildren<Text>()->SetText(std::to_string(index));
      ++fills;
    });
  }

  // Counts how many cells were filled, which shows how much work a scroll costs.
  int fills = 0;
};

class ScrollViewAdapterTest : public EngineTest {
 protected:
  // The upper and lower edge of the view in pixels, 1000 apart.
  static constexpr float kTop = 1140;
  static constexpr float kBottom = 140;

  void Show(int cells) {
    UseDesignSize();
    Launch([] {
      InstallRecycling();
      Types::Register<CellFiller>("CellFiller");
    });
    ASSERT_TRUE(Scenes::LoadNow("Catalogue"));
    adapter = Find<ScrollViewAdapter>("List");
    content = Find<RectTransform>("Content");
    SetTotal(cells);
    Step();
    // The pivot is off centre, so the pixel checks also cover how cells with such a pivot are
    // placed.
    EXPECT_EQ(Find<RectTransform>("Row/Cell")->Pivot(), Vec2(0.3F, 0.6F));
  }

  void SetTotal(int cells) {
    // Keeps the count in total as well, since ExpectViewIsRight() needs it to know where the cells
    // end.
    adapter->SetTotalCell(total = cells);
    adapter->UpdateCellValueAllRow();
  }

  /// The number on the cell that the player sees at that pixel, or -1.
  static int NumberAt(Vec2 pixel) {
    const Ref<GameObject> hit = UiObjectAt(pixel);
    return hit && hit->name == "Cell" ? std::stoi(hit->GetComponentInChildren<Text>()->GetText()) : -1;
  }

  /// Every place of the grid that is in view shows its own number, or nothing where there is no cell.
  void ExpectViewIsRight() const {
    const float scrolled = content->AnchoredPosition().y;
    // Rows lie 110 apart, the first one 20 below the top of the content. Scrolled by 1100, the
    // loop covers rows 8 to 21, and the top of row 10 is probed at 1140 + 1100 - 20 - 1100 - 1 =
    // 1119. Starting two rows early also probes the space above the first row, where -1 is
    // expected.
    const int firstRow = static_cast<int>(scrolled / 110) - 2;
    for (int row = firstRow; row < firstRow + 14; ++row) {
      // One pixel inside the upper and the lower edge of a cell 100 high, so a small shift is
      // noticed too.
      for (const float depth : {1, 99}) {
        const float y = kTop + scrolled - 20 - 110 * row - depth;
        if (y >= kTop || y <= kBottom) continue;
        for (const int column : {0, 1, 2, 5}) {
          const int index = row * 6 + column;
          ASSERT_EQ(NumberAt({85 + 110 * column, y}), index >= 0 && index < total ? index : -1) << "at " << scrolled;
        }
      }
    }
  }

  Ref<ScrollViewAdapter> adapter;
  Ref<RectTransform> content;
  int total = 0;
};

TEST_F(ScrollViewAdapterTest, AShortListHidesTheCellsThatItLacks) {
  Show(14);
  ExpectViewIsRight();
  // 14 cells in six columns need three rows, the last with two cells.
  EXPECT_EQ(content->Size(), Vec2(680, 3 * 110 + 50));
  SetTotal(0);
  ExpectViewIsRight();
  EXPECT_EQ(content->Height(), 50);
}

TEST_F(ScrollViewAdapterTest, TwelveRowsShowTenThousandCellsThroughAnyFling) {
  Show(10000);
  const int objects = World::ObjectCount();
  int& fills = Find<CellFiller>("List")->fills;
  player->Press({360, 200});
  player->Glide({360, 420}, 0.2);
  // Forgets the fills of the first glide. The next one moves 330 pixels, which is three rows of
  // six cells.
  fills = 0;
  player->Glide({360, 750}, 0.3);
  EXPECT_EQ(fills, 3 * 6) << "Only the rows that come round are filled again";
  player->Release();

  for (const auto& [from, to] : {std::pair(200.0F, 1100.0F), {1100, 200}, {1100, 200}}) {
    player->Drag({360, from}, {360, to}, 0.03);
    // An ASSERT in a helper leaves just that helper; the wrapper ends the test at the first wrong
    // frame.
    for (int frame = 0; frame < 40; ++frame, Step()) ASSERT_NO_FATAL_FAILURE(ExpectViewIsRight());
  }
  EXPECT_EQ(World::ObjectCount(), objects);
  ASSERT_EQ(content->Object().ChildCount(), 12);
  // Rows that came round must also be moved among their siblings, so that child order remains top
  // to bottom.
  EXPECT_TRUE(std::ranges::is_sorted(content->Object().Children(), std::greater(),
                                     [](const auto& row) { return row->transform.LocalPosition().y; }));
}

TEST_F(ScrollViewAdapterTest, JumpsLandOnTheRightCells) {
  Show(10000);
  adapter->SetVerticalNormalizedPosition(0);
  ExpectViewIsRight();
  // 9999 is 1666 * 6 + 3, hence the fourth column. The centre of the last row lies 90 above the
  // lower edge.
  EXPECT_EQ(NumberAt({85 + 330, kBottom + 90}), 9999);

  adapter->ScrollVerticalToCell(5000, 0.5F);
  Step();
  ExpectViewIsRight();
  // 5000 is 833 * 6 + 2, so the cell is in row 833; the 500 is half the height of the view.
  EXPECT_NEAR(content->AnchoredPosition().y, 20 + 833 * 110 + 100 - 30 - 500, 0.1);
}

TEST_F(ScrollViewAdapterTest, AListThatShrinksUnderTheViewGlidesBackToItsEnd) {
  Show(10000);
  adapter->SetVerticalNormalizedPosition(0);
  SetTotal(600);
  Wait(0.45);
  // Below 0 means the view is still past the new end after 0.45 s. It gets there within the next
  // 0.1 s.
  EXPECT_LT(adapter->ScrollRectAttached()->NormalizedPosition(Axis::Vertical), 0);
  Wait(0.1);
  EXPECT_NEAR(content->AnchoredPosition().y, 100 * 110 + 50 - 1000, 0.1);
  ExpectViewIsRight();
}

}  // namespace
}  // namespace rq::Norvo::UI

/*
 * Launches one scene at the design size and judges it from the outside, by captured pixels and by
 * what the controls hold after simulated input. SetUp launches it afresh for each test. Points are
 * given as offsets from named objects. ExpectColors takes its own picture and samples single
 * points, while CountNear searches a picture that the caller has taken, for text, particles and
 * lines whose exact pixels are not fixed.
 */
#include "engine/audio/audio_source.h"
#include "engine/gui/text.h"
#include "engine/gui/text_input.h"
#include "engine/math/color_text.h"
#include "engine/render/offscreen.h"
#include "support/engine_test.h"

namespace rq {
namespace {

/// The colour of the picture at so many design pixels from an object.
struct Probe {
  const char* object;
  Vec2 offset;
  const char* color;
};

class ShowcaseTest : public EngineTest {
 protected:
  void SetUp() override {
    UseDesignSize();
    Configure("firstScene: Showcase");
    Launch();
  }

  static Vec2 Near(const char* object, Vec2 offset) { return PlayDriver::PointOf(object) + offset; }

  static void ExpectColors(std::initializer_list<Probe> probes) {
    const Snapshot picture = Offscreen::Capture();
    for (const auto& [object, offset, name] : probes) {
      const glm::ivec2 point = Near(object, offset);
      const Pixel seen = picture.At(point.x, point.y);
      const Color wanted = ParseColor(name).value();
      // The distance is taken over the three channels together: each may be off by 3 (5.2 in all)
      // but not by 4 (6.9).
      EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(wanted.r, wanted.g, wanted.b) * 255.0F), 6)
          << fmt::format("{} + {},{} is #{:02x}{:02x}{:02x}, not {}", object, offset.x, offset.y, seen.r, seen.g,
                         seen.b, name);
    }
  }

  /// How many pixels within `reach` of an object have exactly that colour.
  static int CountNear(const Snapshot& picture, const char* object, glm::ivec2 reach, const char* name) {
    const glm::ivec2 center = Near(object, {0, 0});
    const Color color = ParseColor(name).value();
    // The match below is exact, so the channels are rounded first; a plain conversion to integers
    // would turn 34.9999 into 34 and find nothing.
    const glm::ivec3 wanted = glm::round(Vec3(color.r, color.g, color.b) * 255.0F);
    int count = 0;
    // Both ends are included, so a reach of {50, 50} scans 101 by 101 pixels.
    for (int y = -reach.y; y <= reach.y; ++y) {
      for (int x = -reach.x; x <= reach.x; ++x) {
        const Pixel seen = picture.At(center.x + x, center.y + y);
        count += glm::ivec3(seen.r, seen.g, seen.b) == wanted;
      }
    }
    return count;
  }
};

TEST_F(ShowcaseTest, EverythingShowsWhereItShould) {
  Wait(3);
  ExpectColors({
      {"Sorted", {0, 0}, "mint"},        {"Sorted", {40, -40}, "curtain"},
      {"Gray", {0, 0}, "#f4f4f4"},       {"Additive", {0, 0}, "#ae2150"},
      {"Masked", {0, 0}, "sky"},         {"Masked", {-50, -50}, "night"},
      {"Line", {200, 0}, "lamp"},        {"Line", {200, 12}, "dusk"},
      {"World Canvas", {20, 0}, "wood"}, {"Hook", {0, -122}, "mint"},
      {"Blinker", {0, 30}, "paper"},     {"Blinker", {22, 22}, "night"},
      {"Floor", {0, 30}, "curtain"},     {"Panel", {-300, -200}, "paper"},
      {"Panel", {-336, -200}, "ink"},    {"Gauge", {-20, -20}, "curtain"},
      {"Gauge", {20, 20}, "paper"},      {"Faded", {0, 0}, "#918488"},
      {"Cell 2", {0, 0}, "lamp"},        {"Cell 3", {0, 0}, "mint"},
      {"Cell 3", {0, -40}, "paper"},     {"Main Camera", {-359, 639}, "#050409"},
  });
  EXPECT_NEAR(Find("Coin")->transform.Position().x, 0.6, 0.01);

  // One picture serves all the counts, and the draw calls are read after it with no other capture
  // in between.
  const Snapshot picture = Offscreen::Capture();
  EXPECT_GT(CountNear(picture, "Sparks", {50, 50}, "lamp"), 300);
  EXPECT_GT(CountNear(picture, "Rovat", {100, 200}, "sky"), 3000);
  EXPECT_GT(CountNear(picture, "Quendle", {60, 90}, "ink"), 300);
  EXPECT_GT(CountNear(picture, "Sign", {120, 25}, "paper"), 500);
  EXPECT_GT(CountNear(picture, "Label", {60, 20}, "ink"), 1000);
  EXPECT_GT(CountNear(picture, "Story", {300, 50}, "#23966b"), 500);
  EXPECT_GT(CountNear(picture, "Story", {300, 50}, "lamp"), 30);
  EXPECT_FALSE(Find<Text>("Story")->Overflows());
  // One of them is a nine-slice's opaque middle, which goes unblended.
  EXPECT_LE(Offscreen::DrawCalls(), 4);
}

TEST_F(ShowcaseTest, ThePointerWorksEveryControl) {
  player->Tap("Toggle");
  EXPECT_TRUE(PlayDriver::IsVisible("Toggle.checkmark"));

  player->Drag("Knob", Near("Slider", {300, 0}));
  ExpectColors({{"Slider", {200, -4}, "mint"}});

  // The target is worked out before the drag begins, so it stays 200 pixels from where the cell
  // lay, even as the cell scrolls away from there.
  player->Drag("Cell 3", Near("Cell 3", {0, 200}));
  Wait(3);
  ExpectColors({{"Cell 6", {0, 0}, "dusk"}, {"List", {60, -145}, "dusk"}, {"List", {60, 155}, "paper"}});

  player->Tap("TextInput");
  player->Type("owl");
  EXPECT_EQ(Find<TextInput>("Code")->GetText(), "owl");

  // The count before the scare is the yardstick: fewer exact matches in the same band afterwards
  // show that the picture changed, without fixing how.
  const int calmLine = CountNear(Offscreen::Capture(), "Line", {300, 8}, "lamp");
  player->Tap("Button Scare");
  EXPECT_TRUE(Find<AudioSource>("Scare Camera")->IsPlaying());
  EXPECT_LT(CountNear(Offscreen::Capture(), "Line", {300, 8}, "lamp"), calmLine);
}

}  // namespace
}  // namespace rq

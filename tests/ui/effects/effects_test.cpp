/*
 * Runs the UI effects in small scenes and checks what they leave behind: callback values, sounds,
 * hits, texture offsets and pixels. The scenes are YAML text, so the engine must be launched and
 * HitCounter registered before one is loaded. In the fly tests, cells leave a source, land on a
 * target and report their share of a total, which the fixture gathers together with the number of
 * finished plays. Time moves by Step and Wait, so the landing moments can be checked closely.
 */
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/gui/image.h"
#include "engine/gui/pointer_query.h"
#include "engine/gui/text.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/offscreen.h"
#include "support/pixel_probes.h"
#include "support/ui_framework_test.h"
#include "ui/audio/audio_source_controller.h"
#include "ui/effects/emission_and_fly_effect_ui.h"
#include "ui/effects/line_renderer_ui.h"
#include "ui/effects/particle_collision.h"

namespace rq::Norvo::UI {
namespace {

using testing::ElementsAre;

class HitCounter final : public Component, public HitObjectHandler {
 public:
  void HitObject(GameObject& hit) override { hits.push_back(hit.name); }

  std::vector<std::string> hits;
};

class EffectTest : public UiFrameworkTest {
 protected:
  void SetUp() override {
    Launch([] {
      Install();
      Types::Register<HitCounter>("HitCounter");
    });
  }
};

class FlyEffectTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    LoadScene(R"(
objects:
  - {name: Camera, position: [3, 0], Camera: {}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Chest, RectTransform: {position: [0, -300]}}
      - {name: Counter, RectTransform: {anchor: top_right}, Text: {}}
      - {template: templates/ui/fly_effect.yaml, RectTransform: {position: [50, 70]}}
)");
    effect = Find<EmissionAndFlyEffectUI>("Fly Effect");
  }

  void Play(std::int64_t total, int maxCell) {
    effect->Play(
        Find("Chest"), Find("Counter"), total, maxCell, [this](std::int64_t value) { landed.push_back(value); },
        [this] { ++finished; });
  }

  Ref<EmissionAndFlyEffectUI> effect;
  std::vector<std::int64_t> landed;
  int finished = 0;
};

TEST_F(FlyEffectTest, SplitsTheTotalOverItsCells) {
  const struct {
    std::int64_t total;
    int maxCell;
    // No cell carries less than 1, so a total of 3 uses three cells out of 15. The last cell takes
    // the remainder, and the large total shows that values need more than 32 bits.
    std::vector<std::int64_t> values;
  } cases[] = {{0, 15, {}},
               {5, 0, {}},
               {1, 15, {1}},
               {3, 15, {1, 1, 1}},
               {30'000'000'002, 3, {10'000'000'000, 10'000'000'000, 10'000'000'002}}};
  for (const auto& [total, maxCell, values] : cases) {
    landed.clear();
    finished = 0;
    Play(total, maxCell);
    // With nothing to fly, the finish callback runs inside Play itself. Otherwise it waits for the
    // cells.
    EXPECT_EQ(finished, values.empty() ? 1 : 0);
    Wait(2);
    EXPECT_EQ(landed, values);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(effect->Object().ChildCount(), 0);
  }
}

TEST_F(FlyEffectTest, CellsLandBetweenOneSecondAndAFifthLaterWithFewerSounds) {
  Play(100, 15);
  EXPECT_TRUE(Scenes::FindObject("[ASC] coin_burst"));
  // The first cell lands on the sixtieth step and not on the one before.
  Step(59);
  EXPECT_EQ(landed.size(), 0);
  Step();
  EXPECT_EQ(landed.size(), 1);
  Wait(0.2);
  EXPECT_EQ(landed.size(), 15);
  // 100 over 15 cells is 6 each with 10 left over, so the last brings 6 + 10 = 16.
  EXPECT_EQ(landed.back(), 16);
  const auto sounds = Scenes::FindAll<AudioSystem::AudioSourceController>();
  EXPECT_EQ(std::ranges::count_if(sounds, [](auto sound) { return sound->Object().name == "[ASC] coin"; }), 3);
}

TEST_F(FlyEffectTest, CellsGoFromAWorldPointToACanvasObject) {
  const auto camera = Find<Camera>("Camera");
  Vec2 landedAt{};
  // The callback looks the cell up by name, so the cell must still exist when it is told of its
  // landing.
  effect->Play(camera, Vec3(4, 1, 0), Find("Counter"), 1, [&] { landedAt = ScreenPointOf(*Find("Fly Cell")); });
  const auto cell = Find("Fly Cell");
  const Vec3 start = cell->transform.LocalPosition();
  // The point is one unit right of the camera and one above it, which is 75 pixels each way from
  // the screen centre at (270, 480).
  EXPECT_LT(distance(ScreenPointOf(*cell), Vec2(345, 555)), 0.01);
  Wait(0.5);
  EXPECT_THAT(distance(cell->transform.LocalPosition(), start), testing::AllOf(testing::Ge(50), testing::Le(200)));
  Wait(0.5);
  EXPECT_LT(distance(landedAt, Vec2(540, 960)), 0.01);
}

TEST_F(FlyEffectTest, TextCountsUpAndAFailingCallbackStopsNothing) {
  const auto text = Find<Text>("Counter");
  std::vector<std::string> shown;
  const auto fail = [&] {
    shown.push_back(text->GetText());
    // The text is noted before the throw, which shows that it already includes this cell's share:
    // 250 + 1 is "251" for the first.
    throw Error("boom");
  };
  effect->Play(Find("Chest"), Find("Counter"), 3, text, 250, fail, [this] { ++finished; });
  // Cells go on flying and reporting while the effect's own object is inactive.
  effect->Object().SetActive(false);
  Wait(2);
  EXPECT_THAT(shown, ElementsAre("251", "252", "253"));
  EXPECT_EQ(log.TakeExceptions().size(), 3);
  EXPECT_EQ(finished, 1);
}

TEST_F(FlyEffectTest, PlayEndsWithItsSceneAndCallsNothingDestroyed) {
  Play(30, 15);
  // This action is tied to Chest, which goes with the scene, so it must be dropped and not called.
  // The callbacks in the fixture's Play have no such owner, and there the finish is still reported
  // once.
  const Action inScene{Find("Chest"), [] { FAIL() << "called after its owner had gone"; }};
  effect->Play(Find("Chest"), Find("Counter"), 30, Find<Text>("Counter"), 0, inScene, inScene);
  Wait(0.5);
  LoadScene("objects: []");
  Step(2);
  EXPECT_EQ(finished, 1);
  Wait(2);
  EXPECT_EQ(landed.size(), 0);
}

TEST_F(EffectTest, ParticlesReportACollidersObjectAtMostOnceInAWhile) {
  LoadScene(R"(
objects:
  - {name: Wall, position: [5, 2], BoxCollider2D: {}, HitCounter: {}}
  - name: Flame
    position: [5, 0]
    ParticleSystem: {rate: 30, spread: 0, speed: 3}
    ParticleCollision: {target: Wall}
)");
  Wait(0.4);
  // At speed 3 a particle has risen 1.2 units by now, and the wall's centre is 2 away.
  EXPECT_THAT(Find<HitCounter>("Wall")->hits, ElementsAre());
  Wait(0.9);
  // At 30 particles a second many more than three arrive in this time, so the count shows that
  // repeated hits are held back.
  EXPECT_THAT(Find<HitCounter>("Wall")->hits, ElementsAre("Wall", "Wall", "Wall"));
}

TEST_F(EffectTest, LaserScrollsOnlyItsOwnTexture) {
  LoadScene(R"(
objects:
  - {name: Beam, LineRenderer: {material: materials/additive.yaml}, LaserMaterialOffset: {laser: ., use: true}}
  - {name: Rope, LineRenderer: {material: materials/additive.yaml}}
)");
  Step(31);
  EXPECT_NEAR(Find<LineRenderer>("Beam")->material->mainTextureOffset.x, -5, 1e-3);
  // Both lines name the same material asset. An offset of 0 here means that the laser scrolls a
  // material of its own and not the shared one.
  EXPECT_EQ(Find<LineRenderer>("Rope")->material->mainTextureOffset.x, 0);
}

TEST_F(EffectTest, LinesAndParticlesAreDrawnAmongTheCanvasElements) {
  LoadScene(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Back, Image: {color: [0, 0, 1]}}
      - name: Line
        LineRenderer: {positions: [[-200, 0], [0, 0]], width: 40, color: [1, 0, 0]}
        LineRendererUI: {}
      - name: Sparks
        RectTransform: {position: [0, 400]}
        ParticleSystem: {burst: 1, speed: 0, size: 80, colors: [[0, 1, 0]]}
        UIParticleSystem: {}
)");
  // Stopping time keeps the single particle from ageing between the two captures.
  Time::SetScale(0);
  Step(2);
  const Snapshot before = Offscreen::Capture();
  EXPECT_THAT(before.At(200, 480), IsRgb(255, 0, 0));
  // The line ends at the canvas centre, x = 270, so this pixel is still background until the end
  // point moves right.
  EXPECT_THAT(before.At(340, 480), IsRgb(0, 0, 255));
  EXPECT_THAT(before.At(270, 780), IsRgb(0, 255, 255)) << "particles are added to what lies below";

  Find<LineRendererUI>("Line")->SetPosition(1, {200, 0, 0});
  Find("Sparks")->SetActive(false);
  // No step is run after the changes, so both must show in the very next capture.
  const Snapshot after = Offscreen::Capture();
  EXPECT_THAT(after.At(340, 480), IsRgb(255, 0, 0));
  EXPECT_THAT(after.At(270, 780), IsRgb(0, 0, 255));
}

}  // namespace
}  // namespace rq::Norvo::UI

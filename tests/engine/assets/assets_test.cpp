/*
 * Checks how YAML files become objects, components and assets, and how those are cloned, written
 * back, looked up and cached. A few small types register with the engine at launch and describe
 * their fields, which is what reading, overriding and writing go by. SetUp writes a template
 * called duo, a parent and child that refer to each other, and most tests load, nest or copy it.
 * The last test feeds in faulty scenes and expects one error with its line for each, and an
 * unchanged world.
 */
#include "engine/assets/assets.h"

#include "base/errors.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/resources.h"
#include "engine/assets/tree_writer.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Angry)

struct Move : Describable {};

struct Jump final : Move {
  void Describe(Fields& fields) override { fields("height", height); }
  float height = 0;
};

struct Recipe final : Asset {
  void Describe(Fields& fields) override { fields("serves", serves); }
  int serves = 0;
};

struct Menu final : Asset {};

struct Actor final : Component {
  // Covers one field of each kind that the tests need: number, enum, colour, curve, owned list,
  // references and event. The method is bound to this object under a name, so that an event in a
  // file can call it.
  void Describe(Fields& fields) override {
    fields("count", count);
    fields("mood", mood);
    fields("tint", tint);
    fields("path", path);
    fields("moves", moves);
    fields("partner", partner);
    fields("recipe", recipe);
    fields("onCue", onCue);
    fields.Method<int>("Add", [this](int amount) { count += amount; });
  }
  // Derived from count once the fields are in place. It shows whether this ran after overrides and
  // cloning, and later changes to count do not touch it.
  void AfterRead() override { doubled = count * 2; }

  int count = 0;
  int doubled = 0;
  Mood mood = Mood::Calm;
  Color tint;
  Curve path;
  std::vector<std::unique_ptr<Move>> moves;
  Ref<Actor> partner;
  Ref<Recipe> recipe;
  Event<int> onCue;
};

class AssetData : public EngineTest {
 protected:
  void SetUp() override {
    Launch([] {
      Types::Register<Jump>("Jump");
      Types::Register<Recipe>("Recipe");
      Types::Register<Menu>("Menu");
      Types::Register<Actor>("Actor");
    });
    // The two assets share folder and name and differ in type, so a lookup has to use the type as
    // well.
    WriteAsset("resources/kitchen/daily_dish.recipe.yaml", "{type: Recipe, serves: 4}");
    WriteAsset("resources/kitchen/daily_dish.menu.yaml", "{type: Menu}");
    // Second is found below this object, and the child's slash leads back to the root of its own
    // template. The first call on the event passes on the event's argument to the child, while the
    // second, without a target, gives a fixed 100 to the object itself.
    WriteAsset("duo.yaml", R"(
Actor:
  count: 1
  mood: Angry
  tint: "#ff0000 0.5"
  path: [[0, 0], [2, 4]]
  moves: [{type: Jump, height: 2.5}]
  partner: Second
  recipe: resources/kitchen/daily_dish.recipe.yaml
  onCue: [{target: Second, call: Actor.Add}, {call: Actor.Add, with: 100}]
children: [{name: Second, Actor: {partner: /}}])");
  }
};

TEST_F(AssetData, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
  WriteAsset("troupe.yaml", "children: [{name: Left, template: duo.yaml}, {name: Right, template: duo.yaml}]");
  LoadScene(R"(objects:
    - template: troupe.yaml
      overrides:
        Right: {Actor: {count: 7}}
        Right/Second: {Actor: {partner: Later}}
    - {name: Later, Actor: })");

  const auto right = Find<Actor>("Right");
  // The override of 7 is in place before AfterRead doubles it. Fields that the override does not
  // name keep the template's values.
  EXPECT_EQ(right->doubled, 14);
  EXPECT_EQ(right->mood, Mood::Angry);
  EXPECT_EQ(right->tint, (Color{1, 0, 0, 0.5F}));
  EXPECT_FLOAT_EQ(right->path.Evaluate(0.5F), 1);
  EXPECT_EQ(dynamic_cast<Jump&>(*right->moves.at(0)).height, 2.5F);
  // An override may point to an object of the outer scene, even one that is listed later.
  EXPECT_EQ(right->partner->partner, Find<Actor>("Later"));
  // The slash means the root of this copy of duo, not of the scene or of troupe.
  EXPECT_EQ(Find<Actor>("Left/Second")->partner, Find<Actor>("Left"));

  right->onCue.Invoke(5);
  // 7 plus the fixed 100. The 5 goes to this copy's own child, and the other copy's child stays at
  // 0.
  EXPECT_EQ(right->count, 107);
  EXPECT_EQ(Find<Actor>("Right/Second")->count, 5);
  EXPECT_EQ(Find<Actor>("Left/Second")->count, 0);
}

TEST_F(AssetData, ACloneRemapsInnerReferencesAndSharesOuterOnes) {
  const auto original = Instantiate(Assets::Load<Actor>("duo.yaml"));
  const auto outsider = GameObject::Create()->AddComponent<Actor>();
  original->partner->partner = outsider;
  original->count = 3;

  const auto copy = Instantiate(original, Vec3(1, 2, 0));
  // Twice the changed count of 3, so a clone takes the original's present values and runs
  // AfterRead itself.
  EXPECT_EQ(copy->doubled, 6);
  // A reference inside the copied tree now leads to the copied child. Those to the outsider and to
  // the recipe lead out of the tree and stay shared.
  EXPECT_EQ(copy->partner->Object().Parent(), Ref(&copy->Object()));
  EXPECT_EQ(copy->partner->partner, outsider);
  EXPECT_EQ(copy->recipe, original->recipe);
  EXPECT_EQ(copy->GetTransform().Position(), Vec3(1, 2, 0));
  EXPECT_FALSE(Assets::Load<Actor>("duo.yaml")->IsAwake());
}

TEST_F(AssetData, WhatIsWrittenReadsBackTheSame) {
  const std::string yaml = WriteTree(*Assets::Load<GameObject>("duo.yaml")).ToYaml();
  WriteAsset("again.yaml", yaml);
  const auto again = Assets::Load<Actor>("again.yaml");
  // Both references survive the trip: parent to child, and child back to parent.
  EXPECT_EQ(again->partner->partner, again);
  EXPECT_EQ(again->recipe->serves, 4);
  EXPECT_EQ(WriteTree(again->Object()).ToYaml(), yaml);
}

TEST_F(AssetData, ResourcesAreFoundByNameAndTypeAndReloadedOnceDestroyed) {
  // Case does not matter here, and a space stands for the underscore in the file name. The whole
  // name has to match, and a path cannot climb out of the resources folder; such misses give an
  // empty reference.
  const auto recipe = Resources::Load<Recipe>("Kitchen/Daily Dish");
  EXPECT_EQ(recipe->serves, 4);
  EXPECT_TRUE(Resources::Load<Menu>("Kitchen/Daily Dish"));
  EXPECT_EQ(Resources::LoadFirst<Recipe>("Kitchen"), recipe);
  EXPECT_FALSE(Resources::Load<Actor>("Kitchen/Daily Dish"));
  EXPECT_FALSE(Resources::Load<Recipe>("Kitchen/Daily"));
  EXPECT_FALSE(Resources::Load<Actor>("../duo"));

  recipe->DestroyImmediate();
  EXPECT_FALSE(recipe);
  // The destroyed asset is not handed out again: the lookup loads a fresh one.
  EXPECT_EQ(Resources::Load<Recipe>("Kitchen/Daily Dish")->serves, 4);
}

TEST_F(AssetData, AFileIsReadOnlyTheFirstTimeItIsAskedFor) {
  const int before = AssetFiles::FilesRead();
  AssetFiles::Document("duo.yaml");
  AssetFiles::Document("duo.yaml");
  EXPECT_EQ(AssetFiles::FilesRead(), before + 1);
  Assets::Load("duo.yaml");
  // The document of duo is already held, so the one new read is for the recipe. Loading that
  // recipe afterwards costs nothing.
  EXPECT_EQ(AssetFiles::FilesRead(), before + 2) << "and the recipe that it names";
  Assets::Load<Recipe>("resources/kitchen/daily_dish.recipe.yaml");
  EXPECT_EQ(AssetFiles::FilesRead(), before + 2);
}

TEST_F(AssetData, ABadFileIsAnErrorWithItsLineAndLeavesTheSceneAlone) {
  LoadScene("objects: [{name: Safe}]");
  WriteAsset("ring.yaml", "name: Ring\nchildren: [{template: ring.yaml}]");
  const std::pair<const char*, const char*> cases[] = {
      {"{Actor: {count: [}}", ""},
      {"{Nobody: }", "unknown component"},
      {"{Actor: {size: 1}}", "size: unknown field"},
      {"{colour: red}", "colour: unknown field"},
      {"{Actor: {count: 1.5}}", "whole number"},
      {"{Actor: {count: 3000000000}}", "out of range"},
      {"{Actor: {mood: Sad}}", "Calm Angry"},
      {"{Actor: {moves: [{type: Menu}]}}", "Menu is no Move"},
      {"{Actor: {partner: Ghost}}", "no Actor at Ghost"},
      {"{Actor: {partner: T}, children: [{name: T, Actor: }, {name: T, Actor: }]}", "several"},
      {"{Actor: {recipe: gone.yaml}}", "no gone.yaml"},
      {"{Actor: {recipe: duo.yaml}}", "holds no Recipe"},
      {"{Actor: {onCue: [{call: Actor.Fly}]}}", "offers no Actor.Fly"},
      {"{template: duo.yaml, overrides: {Third: {}}}", "no such object"},
      {"{template: ring.yaml}", "includes itself"},
      {"just words", "expected a map"},
  };
  for (int number = 0; const auto& [object, problem] : cases) {
    // The faulty object stands on the second line, which is the line that the message must name.
    WriteAsset(fmt::format("scenes/bad{}.yaml", ++number), fmt::format("objects:\n  - {}\n", object));
    EXPECT_FALSE(Scenes::LoadNow(fmt::format("bad{}", number))) << object;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(ContainsRegex(fmt::format("\\.yaml:2: .*{}", problem)))) << object;
  }
  // Only Safe is left, so a scene that fails to load neither replaces the current one nor leaves
  // objects behind.
  EXPECT_EQ(World::ObjectCount(), 1);
}

}  // namespace
}  // namespace rq

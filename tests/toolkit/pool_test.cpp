/*
 * Tests the pools that lend out clones of a model and take them back. The fixture makes one pool
 * of `Bullet` clones from an asset, and the tests move clones between its used and free lists, at
 * once or after a delay, through the pool itself or the `PoolManager` registry. Frames are stepped
 * where a delay or a destruction has to take effect.
 */
#include "engine/assets/assets.h"
#include "support/engine_test.h"
#include "toolkit/install.h"
#include "toolkit/pool/pool_manager.h"

namespace rq::Norvo::PoolSystem {
namespace {

using testing::ElementsAre;

struct Bullet final : Component {
  void OnEnable() override { onEnable(); }

  Action onEnable;
};

class Pools : public EngineTest {
 protected:
  void SetUp() override {
    WriteAsset("templates/bullet.yaml", "{name: Bullet, Bullet: {}}");
    Launch([] {
      InstallToolkit();
      Types::Register<Bullet>("Bullet");
    });
    // The asset names the component `Bullet`, so it is loaded after the type has been registered.
    model = Assets::Load<Bullet>("templates/bullet.yaml");
    pool = PoolManager::CreatePool("Bullets", model);
  }

  Ref<Bullet> model;
  std::shared_ptr<Pool<Bullet>> pool;
};

TEST_F(Pools, ReuseTheLongestFreeCloneAndPassOverDeadOnes) {
  const auto first = pool->GetOut();
  const auto second = pool->GetOut();
  const auto third = pool->GetOut(false);
  EXPECT_TRUE(first->IsActiveAndEnabled());
  EXPECT_FALSE(third->IsActiveAndEnabled());
  // Frees them in the order second, third, first; the repeated second is ignored. With third
  // destroyed, the next two requests must give second and then first.
  for (const auto clone : {second, third, first, second}) pool->PutIn(clone);
  EXPECT_FALSE(first->IsActiveAndEnabled());
  third->Object().DestroyImmediate();

  const auto parent = GameObject::Create();
  parent->transform.SetPosition(Vec2(5, 5));
  EXPECT_EQ(pool->GetOut(Vec3(1, 2, 0), RotationZ(90), parent), second);
  EXPECT_EQ(second->Object().Parent(), parent);
  EXPECT_EQ(second->GetTransform().Position(), Vec3(1, 2, 0));
  EXPECT_NEAR(second->GetTransform().Angle(), 90, 0.01);
  EXPECT_EQ(PoolManager::GetOut("BULLETS", model), first);

  pool->SetParentWhenInstantiate(parent);
  pool->Prewarm(5);
  // The number is a total, not an addition: with two clones in use, `Prewarm(5)` adds three free
  // ones and `Prewarm(1)` none.
  pool->Prewarm(1);
  EXPECT_EQ(pool->CountNotUsing(), 3);
  EXPECT_EQ(parent->ChildCount(), 4);
  EXPECT_FALSE(parent->Child(3)->IsActive());
}

TEST_F(Pools, ADelayedReturnFollowsItsClockAndIsCalledOffByAnEarlierOne) {
  const auto scaled = pool->GetOut();
  const auto unscaled = pool->GetOut();
  const auto early = pool->GetOut();
  pool->PutIn(scaled, 1);
  pool->PutIn(unscaled, 1, true);
  pool->PutIn(early, 1, true);
  EXPECT_THROW(pool->PutIn(scaled, 0), ArgumentError);
  pool->PutIn(early);
  EXPECT_EQ(pool->GetOut(), early);

  Time::SetScale(0);
  // The unscaled second ends on the 60th step, while the scaled one stands still at scale 0.
  // `early` would come back on that step too, had its first booking survived.
  Step(59);
  EXPECT_EQ(pool->CountNotUsing(), 0);
  Step();
  EXPECT_FALSE(unscaled->IsActiveAndEnabled());
  EXPECT_TRUE(scaled->IsActiveAndEnabled());
  Time::SetScale(1);
  Wait(1.1);
  EXPECT_FALSE(scaled->IsActiveAndEnabled());
  EXPECT_TRUE(early->IsActiveAndEnabled());
}

TEST_F(Pools, AReusedCloneMayBookItsOwnReturnAsItWakes) {
  const auto bullet = pool->GetOut(false);
  bullet->onEnable = [&] { pool->PutIn(bullet, 1); };
  pool->PutIn(bullet);
  // Taking the clone out enables it, and so calls `PutIn` while `GetOut` is still at work. The
  // clone must count as used by then, and the new booking must outlast the call.
  pool->GetOut();
  Wait(1.1);
  EXPECT_EQ(pool->CountNotUsing(), 1);
}

TEST_F(Pools, TheRegistryRefusesMisuse) {
  const Ref<GameObject> object = model->Object();
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { PoolManager::GetPool({}); }, "Pool id cannot null"},
      {[&] { PoolManager::CreatePool("new", Ref<GameObject>()); }, "Pool model cannot null"},
      {[&] { PoolManager::CreatePool("bULLETS", object); }, "Storage already exists!"},
      {[&] { PoolManager::GetPool("bullets"); }, "PoolStorage type not correct"},
      {[&] { PoolManager::PutIn("New", object); }, "Cannot find this pool to PutIn: New"},
  };
  for (const auto& [misuse, error] : cases) EXPECT_THAT(misuse, testing::ThrowsMessage<Error>(testing::StrEq(error)));

  PoolManager::CreatePool(PoolID{1}, object);
  // A `PoolID` of 1 and the plain integer 1 are different keys.
  EXPECT_TRUE(PoolManager::GetPool(PoolID{1}));
  EXPECT_FALSE(PoolManager::GetPool(1));
}

TEST_F(Pools, ASceneLoadForgetsDeadClonesAndThePoolsOfDeadModels) {
  const auto sceneModel = GameObject::Create("Rock");
  std::shared_ptr<Pool<>> rocks;
  EXPECT_NE(PoolManager::GetOut(sceneModel, rocks), sceneModel);
  EXPECT_EQ(PoolManager::GetPool(sceneModel), rocks);
  pool->Prewarm(4);
  pool->GetOut()->Object().KeepAcrossScenes();
  pool->GetOut();

  // Of four clones two are in use, one of them kept across scenes. The load destroys the other and
  // the two free ones, leaving one. The bullets' model is an asset and lives on; the rocks' model
  // goes with its scene.
  LoadScene("objects: []");
  EXPECT_FALSE(PoolManager::GetPool(sceneModel));
  EXPECT_EQ(pool->CountAll(), 1);
  EXPECT_EQ(log.Count("Pool(listUsing) remove all null object count: 1"), 1);
  EXPECT_EQ(log.Count("Pool(listNotUsing) remove all null object count: 2"), 1);
  EXPECT_EQ(log.Count("PoolManager remove pool has model null: 1"), 1);
}

TEST_F(Pools, DestroyWhatTheyCannotTakeAndEverythingWhenDisposed) {
  const auto foreign = GameObject::Create()->AddComponent<Bullet>();
  const auto forgotten = pool->GetOut();
  // Forgets the clone without destroying it, so `forgotten` outlives the disposal below.
  pool->RemoveAll(false);
  const auto waiting = pool->GetOut();
  pool->PutIn(foreign);
  pool->PutIn(waiting, 0.5F);
  PoolManager::DisposeAllPool();
  Wait(1);
  EXPECT_FALSE(foreign || waiting || PoolManager::GetPool<Bullet>("Bullets"));
  EXPECT_TRUE(forgotten);

  EXPECT_FALSE(pool->GetOut(Vec3(1)));
  pool->Prewarm(1);
  // A disposed pool does not wait out the five seconds: the clone is gone after one step.
  pool->PutIn(forgotten, 5);
  Step();
  EXPECT_FALSE(forgotten);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot put in because object not in list of pool -> destroy object",
                                            "Cannot get out because pool has been disposed",
                                            "Cannot prewarm because pool has been disposed",
                                            "Cannot put in because pool has been disposed -> destroy obj"));
}

}  // namespace
}  // namespace rq::Norvo::PoolSystem

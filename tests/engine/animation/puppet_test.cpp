/*
 * Checks how a Puppet poses, plays, queues, fades, dresses and draws a rig, and how mistakes in a
 * rig file are reported. The early tests use a small doll whose expected positions can be worked
 * out by hand. Its rig and pictures are written as assets before the engine launches, and the
 * tests then read the puppet's pieces after each call or wait. The later tests load the rigs of
 * two characters, mostly sampling clips straight into poses without a scene, and hold them to
 * rules about movement, seams and blinking.
 */
#include "engine/animation/puppet.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The arms carry no picture, so they move the hands without becoming pieces themselves. The pieces
// follow the order of the parts here: hand is 0, otherHand is 1 and body comes last, and the
// helpers of the fixture count on that. A part may be listed before its parent, as hand is before
// arm. At rest the hand stands at x = 0 + 50 + 100 = 150, and the flipped side at -150, both at
// the body's y of 200.
constexpr std::string_view kDoll = R"(
type: PuppetRig
pictures: doll
parts:
  hand: {parent: arm, picture: red, at: [100, 0]}
  arm: {parent: body, at: [50, 0]}
  otherHand: {parent: otherArm, picture: red, at: [100, 0]}
  otherArm: {parent: body, at: [-50, 0], flip: true}
  body: {picture: blue, at: [0, 200]}
skins:
  sick: {red: green}
clips:
  Stand: {length: 1}
  Cheer: {length: 1, arm+otherArm.rotation: 90}
  Rise: {length: 2, loopFrom: 1, body.y: {0: 0, 2: 200, linear: true}}
  Bounce: {like: Cheer, length: 4, otherArm.rotation: 0, body.y: {0: 0, 0.1: 100, 0.9: 110, 1: 0, repeat: true}}
  Vanish: {length: 1, arm.alpha: 0, otherHand.picture: {0: green, 0.5: none}}
)";

class PuppetTest : public EngineTest {
 protected:
  void SetUp() override {
    // Every picture is a plain square of one colour, so a test can tell from a single pixel which
    // part is drawn there.
    for (const auto& [name, fill] : {std::pair{"red", "#f00"}, {"green", "#0f0"}, {"blue", "#00f"}}) {
      WriteAsset(fmt::format("doll/{}.svg", name),
                 fmt::format(R"(<svg width="40" height="40"><rect width="40" height="40" fill="{}"/></svg>)", fill));
    }
    WriteAsset("doll.yaml", kDoll);
    Launch();
    LoadScene("objects: [{name: Doll, Puppet: {rig: doll.yaml, animation: Stand, fadeSeconds: 0}}]");
    puppet = Find<Puppet>("Doll");
  }

  // The fourth column of the matrix holds the translation. Rounding takes off the small errors
  // that a rotation by 90 degrees leaves. The index counts pieces that show, so it shifts when a
  // clip hides a part.
  Vec2 PlaceOf(int piece) const { return glm::round(Vec2(puppet->Pieces()[piece].matrix[3])); }
  // How far the body has risen above its resting y of 200. This holds while the body is the last
  // piece.
  float Height() const { return puppet->Pieces().back().matrix[3].y - 200; }

  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    for (const Puppet::Piece& piece : puppet->Pieces()) names.push_back(piece.sprite->Name());
    return names;
  }

  Ref<Puppet> puppet;
};

TEST_F(PuppetTest, PartsFollowTheirParentsAndFlippedOnesMirrorTheirMovement) {
  EXPECT_EQ(PlaceOf(0), Vec2(150, 200));
  EXPECT_EQ(PlaceOf(1), Vec2(-150, 200));

  puppet->Play("Cheer", true);
  // The arm turns about its own place at (50, 200), so the hand that was 100 to its right is now
  // 100 above it.
  EXPECT_EQ(PlaceOf(0), Vec2(50, 300));
  EXPECT_EQ(PlaceOf(1), Vec2(-50, 300));

  puppet->Play("Bounce", true);
  // Bounce sets neither the arm's rotation nor its own version of it, so 90 degrees come from the
  // clip that it is like. Its own track for otherArm takes the place of the inherited one instead
  // of adding to it.
  EXPECT_EQ(PlaceOf(0), Vec2(50, 300)) << "taken over from Cheer";
  EXPECT_EQ(PlaceOf(1), Vec2(-150, 200)) << "replaced";
}

TEST_F(PuppetTest, ALoopSkipsItsLeadInAndASingleRunHoldsItsEnd) {
  puppet->Play("Rise", true);
  Wait(2.25);
  // The body rises 100 a second. At 2 s the loop goes back to 1 s, not to 0, so after 2.25 s the
  // clip stands at 1.25 s and the height is 125.
  EXPECT_NEAR(Height(), 125, 2);
  puppet->Play("Rise", true);
  EXPECT_NEAR(Height(), 125, 2) << "the running loop is not restarted";

  // Asking for the same clip as a single run does start it anew, unlike the looping call above.
  puppet->Play("Rise", false);
  EXPECT_EQ(Height(), 0);
  Wait(3);
  EXPECT_FLOAT_EQ(Height(), 200);
  EXPECT_EQ(puppet->Animation(), "Rise");
}

TEST_F(PuppetTest, ATrackRepeatsOnItsOwnAndNeverOvershoots) {
  puppet->Play("Bounce", false);
  // The track's last key is at 1 s while the clip lasts 4 s, so by now the track is in its third
  // pass of the same run.
  Wait(2);
  float highest = 0;
  // Sixty steps are one second, a whole pass of the track. The highest key is 110, and a curve
  // drawn smoothly through 100, 110 and 0 could swing above it.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    highest = std::max(highest, Height());
  }
  EXPECT_NEAR(highest, 110, 0.1);
}

TEST_F(PuppetTest, TheQueueWaitsForThePassUnderWayAndPlayEmptiesIt) {
  // Stand loops with a length of 1 s, so its third pass is half over and ends at 3 s. The queued
  // clip has to wait until then.
  Wait(2.5);
  puppet->Queue("Rise", false);
  puppet->Queue("Cheer", true);
  Wait(0.4);
  EXPECT_EQ(puppet->Animation(), "Stand");
  Wait(0.6);
  // At 3.5 s Rise has run for half a second at 100 a second.
  EXPECT_NEAR(Height(), 50, 2);
  // Rise ends at 5 s, two seconds after it began, and 5.1 s falls just inside Cheer.
  Wait(1.6);
  EXPECT_EQ(puppet->Animation(), "Cheer");
  EXPECT_TRUE(puppet->IsLooping());

  puppet->Queue("Rise", false);
  // Play drops what was queued. Otherwise Rise would follow within the five seconds waited below.
  puppet->Play("Stand", false);
  Wait(5);
  EXPECT_EQ(puppet->Animation(), "Stand");
}

TEST_F(PuppetTest, AFadeStartsFromWhatShowsEvenWhenItInterruptsAnother) {
  LoadScene("objects: [{name: Doll, Puppet: {rig: doll.yaml, animation: Rise, loop: false, fadeSeconds: 1}}]");
  puppet = Find<Puppet>("Doll");
  // Rise is over after 2 s and holds the body at 200, so the fade starts from a pose at rest.
  Wait(2.5);
  puppet->Play("Stand", true);
  Wait(0.5);
  const float halfWay = Height();
  // Half of a one-second fade from 200 to Stand's 0.
  EXPECT_NEAR(halfWay, 100, 6);

  puppet->Play("Cheer", true);
  // The new fade must begin at the mixed pose on show. Starting from Stand's own pose would make
  // the body drop by about 100 in one frame.
  EXPECT_FLOAT_EQ(Height(), halfWay);
  puppet->ResetPose();
  EXPECT_EQ(Height(), 0);
}

TEST_F(PuppetTest, SkinsAndClipsChooseThePictures) {
  puppet->SetSkin("sick");
  EXPECT_THAT(Pictures(), testing::ElementsAre("green", "green", "blue"));
  puppet->SetSkin("");
  puppet->Play("Vanish", false);
  Wait(0.4);
  // The hand is gone although only its arm has alpha 0, so a hidden parent hides its children too.
  // Hidden parts are left out of the pieces. The other hand shows green until 0.5 s and then has
  // no picture.
  EXPECT_THAT(Pictures(), testing::ElementsAre("green", "blue"));
  Wait(0.2);
  EXPECT_THAT(Pictures(), testing::ElementsAre("blue"));

  EXPECT_THROW(puppet->SetSkin("gold"), ArgumentError);
  EXPECT_THROW(puppet->Play("Dance", true), ArgumentError);
  // A refused name leaves both the skin and the running clip as they were.
  EXPECT_EQ(puppet->Skin(), "");
  EXPECT_EQ(puppet->Animation(), "Vanish");
}

TEST_F(PuppetTest, AChildObjectCanSwitchASkinOn) {
  LoadScene(R"(
objects:
  - {name: Doll, Puppet: {rig: doll.yaml}, children: [{name: Fever, active: false, PuppetSkin: {skin: sick}}]})");
  // The skin lasts as long as the child is active. Switching the child off gives back the skin
  // from before.
  Find("Fever")->SetActive(true);
  EXPECT_EQ(Find<Puppet>("Doll")->Skin(), "sick");
  Find("Fever")->SetActive(false);
  EXPECT_EQ(Find<Puppet>("Doll")->Skin(), "");
}

TEST_F(PuppetTest, MistakesInARigAreReportedWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"parts: {a: {parent: b}, b: {parent: a}}", "its own ancestor"},
      {"parts: {a: {picture: /doll/pink}}", "no picture doll/pink.svg"},
      {"skins: {sick: {red: /doll/green}}", "no part or clip shows 'red'"},
      {"clips: {A: {length: 1, leg.x: 1}}", "no part 'leg'"},
      {"clips: {A: {length: 1, leg.size: 1}}", "no channel 'size'"},
      {"clips: {A: {length: 1, leg.x: {1: 0, 0.5: 1}}}", "must rise"},
      {"clips: {A: {length: 1, leg.x: {soon: 1}}}", "not a time"},
      {"clips: {A: {length: 1, leg.x: {0: 1, repeat: true}}}", "a key after 0"},
      {"clips: {A: {length: 1, loopFrom: 1}}", "within the clip"},
      {"clips: {A: {length: 1, like: B}}", "no clip 'B'"},
      {"clips: {A: {}}", "needs a length"},
  };
  for (int number = 0; const auto& [yaml, problem] : cases) {
    // Every case gets a file name of its own, so no rig loaded for an earlier case can be handed
    // out again.
    const std::string file = fmt::format("broken{}.yaml", ++number);
    WriteAsset(file, "type: PuppetRig\n" + yaml);
    EXPECT_THAT([&] { Assets::Load<PuppetRig>(file); },
                ThrowsMessage<DataError>(testing::AllOf(HasSubstr(file + ":2"), HasSubstr(problem))));
  }
}

TEST_F(PuppetTest, IsDrawnAtTheSameSizeInTheWorldAndOnACanvas) {
  LoadScene(R"(
objects:
  - {name: Camera, tag: MainCamera, Camera: {background: [0, 0, 0]}}
  - {name: In World, Puppet: {rig: doll.yaml, animation: Cheer}, PuppetRenderer: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: On Canvas
        RectTransform: {position: [0, -400]}
        Puppet: {rig: doll.yaml, animation: Cheer, skin: sick}
        PuppetGraphic: {})");
  Step(2);
  const Snapshot picture = Offscreen::Capture();
  // Turns a point measured from the centre of a 720 by 1280 design into a pixel of whatever size
  // the screen has. For (0, 200) the fractions are 0.5 and 200 / 1280 + 0.5 = 0.656.
  const auto colorAt = [&](Vec2 design) {
    const glm::ivec2 at = (design / Vec2(720, 1280) + 0.5F) * Screen::Size();
    const Pixel pixel = picture.At(at.x, at.y);
    return glm::ivec3(pixel.r, pixel.g, pixel.b);
  };
  EXPECT_EQ(colorAt({0, 200}), glm::ivec3(0, 0, 255));
  EXPECT_EQ(colorAt({-50, 300}), glm::ivec3(255, 0, 0));
  // The hand's resting place shows the black background, which proves that the pose was applied
  // before drawing.
  EXPECT_EQ(colorAt({-150, 200}), glm::ivec3(0));
  // The doll on the canvas is the same one moved down by 400, so its body is at 200 - 400 = -200
  // and its hand at 300 - 400 = -100. The hand is green there because of the skin.
  EXPECT_EQ(colorAt({0, -200}), glm::ivec3(0, 0, 255));
  EXPECT_EQ(colorAt({50, -100}), glm::ivec3(0, 255, 0));
}

TEST_F(PuppetTest, EveryAnimationOfTheCharactersMovesAndLoopsWithoutAJump) {
  for (const char* file : {"puppets/rovat.yaml", "puppets/quendle.yaml"}) {
    const Ref<PuppetRig> rig = Assets::Load<PuppetRig>(file);
    for (const AnimationClip& clip : rig->Clips()) {
      // Gives the pose of every part after a looping run of the given length. Sampling starts from
      // the rest poses because a clip writes only the channels that it animates.
      const auto posesAt = [&](double elapsed) {
        std::vector<Pose> poses = rig->RestPoses();
        clip.Sample(clip.TimeAfter(elapsed, true), poses);
        return poses;
      };
      // One moment lies a millisecond before the wrap and one a millisecond after it, so a
      // difference beyond the tolerances would be seen as a jump. The third moment tells whether
      // the parts get going soon after the restart.
      const std::vector<Pose> end = posesAt(clip.Length() - 0.001);
      const std::vector<Pose> restart = posesAt(clip.Length() + 0.001);
      const std::vector<Pose> later = posesAt(clip.Length() + 0.17);
      int moving = 0;
      for (size_t i = 0; i < end.size(); ++i) {
        // A part that cannot be seen at the end may jump freely. It is not counted as moving
        // either.
        if (end[i].alpha < 0.01F) continue;
        SCOPED_TRACE(fmt::format("{} {} {}", file, clip.Name(), rig->Parts()[i].name));
        EXPECT_LT(glm::distance(end[i].offset, restart[i].offset), 1);
        EXPECT_LT(glm::distance(end[i].scale, restart[i].scale), 0.02);
        EXPECT_NEAR(end[i].rotation, restart[i].rotation, 1);
        EXPECT_NEAR(end[i].alpha, restart[i].alpha, 0.05);
        const PuppetRig::Part& part = rig->Parts()[i];
        moving += part.Matrix(restart[i]) != part.Matrix(later[i]);
      }
      EXPECT_GE(moving, 3) << file << ' ' << clip.Name();
    }
  }
}

TEST_F(PuppetTest, EveryAnimationOfTheCharactersMovesBodyFaceAndLimbs) {
  const struct {
    const char* what;
    std::vector<std::string_view> parts;
  } groups[] = {
      {"body", {"hips", "body"}},
      {"face", {"face", "head", "mouth", "jaw", "pupilL", "pupilR", "lidL", "lidR", "browL", "browR"}},
      {"limbs", {"armL", "armR", "wingL", "wingR", "footL", "footR"}},
  };
  for (const char* file : {"puppets/rovat.yaml", "puppets/quendle.yaml"}) {
    const Ref<PuppetRig> rig = Assets::Load<PuppetRig>(file);
    for (const AnimationClip& clip : rig->Clips()) {
      std::vector<std::vector<Pose>> moments;
      for (float time = 0; time <= clip.Length(); time += 0.05F) {
        moments.push_back(rig->RestPoses());
        clip.Sample(time, moments.back());
      }
      // Compares a part's own matrix and picture with those of the first moment. A part that is
      // merely carried along by its parent does not count, while a mouth that only changes its
      // picture does.
      const auto moves = [&](size_t part) {
        const PuppetRig::Part& shape = rig->Parts()[part];
        return std::ranges::any_of(moments, [&](const std::vector<Pose>& poses) {
          return shape.Matrix(poses[part]) != shape.Matrix(moments[0][part]) ||
                 poses[part].picture != moments[0][part].picture;
        });
      };
      for (const auto& [what, names] : groups) {
        bool moved = false;
        for (size_t part = 0; part < rig->Parts().size(); ++part) {
          moved = moved || (std::ranges::find(names, rig->Parts()[part].name) != names.end() && moves(part));
        }
        EXPECT_TRUE(moved) << file << ' ' << clip.Name() << " holds its " << what << " still";
      }
    }
  }
}

TEST_F(PuppetTest, RovatIsStillInHisFirstPassWhenTheModesStopHisOneSecondLoops) {
  LoadScene("objects: [{name: Rovat, Puppet: {rig: puppets/rovat.yaml, fadeSeconds: 0}}]");
  puppet = Find<Puppet>("Rovat");
  for (const char* clip : {"Eat", "Cough"}) {
    const auto picturesAfterASecond = [&](bool loop) {
      // Play would leave a loop that is already running alone, so Restart is needed to begin at 0
      // each time.
      puppet->Restart(clip, loop);
      Step(60);
      return Pictures();
    };
    // Sixty steps make one second. A single run holds its end, so equal pictures mean that the
    // looping run has not yet gone back to a beginning that looks different.
    EXPECT_EQ(picturesAfterASecond(true), picturesAfterASecond(false)) << clip;
  }
}

TEST_F(PuppetTest, TheCharactersBreatheAndBlinkInEveryClipThatTheyHoldForLong) {
  const struct {
    const char* file;
    const char* clip;
  } cases[] = {
      {"puppets/rovat.yaml", "Idle"},      {"puppets/rovat.yaml", "Talk"},   {"puppets/rovat.yaml", "Angry_Idle"},
      {"puppets/rovat.yaml", "Angry_Eat"}, {"puppets/quendle.yaml", "Idle"}, {"puppets/quendle.yaml", "Talk"},
  };
  for (const auto& [file, name] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", file, name));
    const Ref<PuppetRig> rig = Assets::Load<PuppetRig>(file);
    const AnimationClip& clip = rig->ClipNamed(name);
    // Returns the index of the part, which is also the index of its pose. An unknown name gives
    // the number of parts, one past the last pose, so ask only for parts that the rig has.
    const auto partNamed = [&](std::string_view part) {
      return std::ranges::find(rig->Parts(), part, &PuppetRig::Part::name) - rig->Parts().begin();
    };
    const auto body = partNamed("body");
    // The limits start outside the scales expected, so the first sample replaces both.
    float lowest = 10;
    float highest = 0;
    std::array<int, 2> shut{};  // Moments with each lid down.
    for (float time = 0; time < clip.Length(); time += 0.01F) {
      std::vector<Pose> poses = rig->RestPoses();
      clip.Sample(time, poses);
      lowest = std::min(lowest, poses[body].scale.y);
      highest = std::max(highest, poses[body].scale.y);
      for (int side = 0; side < 2; ++side) {
        const int picture = poses[partNamed(side == 0 ? "lidL" : "lidR")].picture;
        // The picture is an index into the skin's list, so the check for no picture has to come
        // before the lookup.
        shut[side] += picture != Pose::kNoPicture && rig->SkinNamed("")[picture]->Name() == "lid_shut";
      }
    }
    EXPECT_GT(highest - lowest, 0.015) << "breathes";
    EXPECT_GT(shut[0], 0) << "blinks";
    EXPECT_EQ(shut[0], shut[1]) << "with both eyes at once";
  }
}

}  // namespace
}  // namespace rq

/*
 * Runs the playtest program as a child process and checks its answers. Run writes a scene,
 * settings and a command list into a temporary folder, starts the program there and parses its
 * output, one reply a line. Field and Object then read the replies by position, counted from 0 in
 * the order of the commands. Each Run replaces the replies of the one before, so pointers into
 * them do not outlive it.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/data.h"
#include "support/temp_folder.h"

namespace rq {
namespace {

using testing::HasSubstr;

// The lid lies over the button for the first 2 seconds and then slides off, and the runaway never
// rests. These two make the tap tests hard, so moving or resizing them changes what the tests
// prove.
constexpr std::string_view kScene = R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Lamp Switch
        RectTransform: {position: [0, 400], size: [200, 100]}
        Toggle: {checkmark: Light}
        children: [{name: Light, Text: {text: "\"On\"\n开"}}]
      - name: Button
        RectTransform: {size: [100, 100]}
        Button: {onClick: [{target: Prize, call: SetActive, with: true}]}
      - {name: Prize, active: false}
      - {name: Slider, RectTransform: {position: [0, -400], size: [400, 80]}, Slider: {handle: Knob},
         children: [{name: Knob, RectTransform: {size: [40, 40]}}]}
      - name: Runaway
        RectTransform: {position: [-300, 250], size: [20, 20]}
        Toggle: {checkmark: Caught}
        TweenAnimation: {move: [600, 0], duration: 0.2, loop: Yoyo}
        children: [{name: Caught}]
      - name: Lid
        RectTransform: {size: [200, 200]}
        Image: {}
        TweenAnimation: {move: [2000, 0], delay: 2, duration: 0.1}
)";

/// Runs the real program.
class PlaytestTest : public testing::Test {
 protected:
  /// Answers the exit status.
  int Run(std::string_view commands, std::string_view flags = "", std::string_view scene = kScene) {
    folder.Write("scenes/stage.yaml", scene);
    folder.Write("stage.yaml", "{firstScene: Stage, assetRoots: [.]}");
    folder.Write("commands", commands);
    // The program is expected beside the test's own executable, which Linux names through this
    // link.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    // Changing into the folder first makes relative paths in flags and commands, such as a shot's
    // file, land there.
    const int status = std::system(fmt::format("cd '{}' && '{}' --settings stage.yaml {} <commands >replies",
                                               folder.Path().string(), program.string(), flags)
                                       .c_str());
    std::ifstream file(folder.Path() / "replies");
    replies.clear();
    for (std::string line; std::getline(file, line);) replies.push_back(Data::Parse(line, "reply"));
    // Only a normal exit carries a status; anything else answers -1, which equals none of the
    // expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The reply must exist, or at() throws, and must have the field, because the result of Find is
  // dereferenced unchecked.
  const Data& Field(size_t reply, std::string_view name) const { return *replies.at(reply).Find(name); }

  // Answers null when the tree does not list the path, as for the inactive Prize. The pointer
  // refers into the replies and ends with the next Run.
  const Data* Object(size_t reply, std::string_view path) const {
    for (const Data& object : Field(reply, "objects").Items()) {
      if (object.Find("path")->Text() == path) return &object;
    }
    return nullptr;
  }

  TempFolder folder;
  std::vector<Data> replies;
};

TEST_F(PlaytestTest, ATapWaitsUntilItsTargetIsUncovered) {
  ASSERT_EQ(Run("tap 270,480\ntree\ntap Button\nuntil visible Button.onClick[0].target\nstats\n"), 0);
  EXPECT_FALSE(Object(1, "/Canvas/Prize")) << "A pixel is pressed at once, through hit testing";
  // At 60 frames a second, the 2 seconds of delay and 0.1 of sliding come to about 126 frames, and
  // the button is free slightly before the slide ends.
  EXPECT_NEAR(Field(4, "frames").Integer(), 124, 3);
}

TEST_F(PlaytestTest, ATapClicksAControlThatIsMoving) {
  // The target covers 600 units in 0.2 seconds, on average 50 a frame, but is 20 wide. A press
  // aimed at where it was a frame ago would mostly miss.
  EXPECT_EQ(Run("wait 0.1\ntap Runaway\nuntil visible Caught\n"), 0);
}

TEST_F(PlaytestTest, TheTreeStatsAndShotsTellWhatIsThere) {
  // Names and file names may hold spaces, and the drag's start is given as a field that refers to
  // the knob.
  ASSERT_EQ(Run("tap /Canvas/Lamp Switch\ndrag Slider.handle -> 560,1040\ntree\nshot a b.png\npause\nwait 1\nresume\n"
                "wait 0.5\nstats",
                "--size 720x1280 --data-dir saves"),
            0);
  EXPECT_EQ(Field(2, "scene").Text(), "Stage");
  const Data* light = Object(2, "/Canvas/Lamp Switch/Light");
  ASSERT_TRUE(light);
  // A reply is one line, so the quotes, the line break and the Chinese character must be escaped
  // or kept, and come back unchanged.
  EXPECT_EQ(light->Find("text")->Text(), "\"On\"\n开");
  // Canvas positions count upwards from the centre and pixels downwards from the top: 640 - 400 =
  // 240.
  EXPECT_EQ(light->Find("y")->Integer(), 240);
  EXPECT_EQ(light->Find("components")->Items().at(0).Text(), "Text");
  // The slider is 400 wide around x = 360, so 560 is its right end and the knob can just reach it.
  EXPECT_EQ(Object(2, "/Canvas/Slider/Knob")->Find("x")->Integer(), 560);

  // The tap takes 2 frames, the drag 18 and the last wait 30, half a second at 60 a second. The
  // wait during the pause adds none.
  EXPECT_EQ(Field(8, "frames").Integer(), 2 + 18 + 30);
  EXPECT_EQ(Field(8, "draw_calls").Integer(), 1);
  EXPECT_EQ(Field(8, "exceptions").Integer(), 0);
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "a b.png"), 1000);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "saves/game.log"));
}

TEST_F(PlaytestTest, FieldsShowWhatTheDescriptionsHoldAndPixelsWhereTheCameraShowsTheWorld) {
  constexpr std::string_view kWorld = R"(
objects:
  - {name: Eye, tag: MainCamera, position: [1, 0, -10], Camera: {orthographicSize: 4}}
  - {name: Lamp, position: [2, 1, 0], rotation: [0, 0, 90], SpriteRenderer: {sprite: lamp.svg}}
  - {name: Spare, active: false, children: [{name: Lamp}]}
  - name: Canvas
    Canvas: {}
    children: [{name: Switch, RectTransform: {size: [100, 100]}, Toggle: {checkmark: /Spare/Lamp}}]
)";
  folder.Write("lamp.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
  ASSERT_EQ(Run("fields Lamp\nfields Toggle\npixel 1,0\npixel 2,-1\n", "--size 540x960", kWorld), 0);
  const auto& lamps = Field(0, "objects").Items();
  ASSERT_EQ(lamps.size(), 2);
  EXPECT_TRUE(lamps[0].Find("active")->Bool());
  // The second lamp is not switched off itself; its parent is, and that makes it inactive.
  EXPECT_FALSE(lamps[1].Find("active")->Bool()) << "an object that is not shown is still there to be read";
  EXPECT_EQ(lamps[0].Find("world")->Items()[1].Number(), 1);
  // A quarter turn about z carries up from (0, 1) to (-1, 0). The tolerance absorbs the rounding
  // of the rotation.
  EXPECT_NEAR(lamps[0].Find("up")->Items()[0].Number(), -1, 1e-6);
  const Data& sprite = lamps[0].Find("components")->Items().at(0);
  EXPECT_EQ(sprite.Find("class")->Text(), "SpriteRenderer");
  EXPECT_EQ(sprite.Find("fields")->Find("sprite")->Text(), "lamp.svg") << "an asset is named by its file";
  // The RectTransform comes first among the components, so the toggle is at index 1.
  const Data& toggle = Field(1, "objects").Items().at(0).Find("components")->Items().at(1);
  EXPECT_EQ(toggle.Find("class")->Text(), "Toggle");
  EXPECT_EQ(toggle.Find("fields")->Find("checkmark")->Text(), "/Spare/Lamp") << "an object is named by its path";

  // The camera shows 8 units of height on 960 pixels, around x = 1.
  EXPECT_EQ(Field(2, "x").Integer(), 270);
  EXPECT_EQ(Field(2, "y").Integer(), 480);
  // A unit is 960 / 8 = 120 pixels. The point (2, -1) is one unit right of the camera and one
  // below, and pixel y grows downwards.
  EXPECT_EQ(Field(3, "x").Integer(), 270 + 120);
  EXPECT_EQ(Field(3, "y").Integer(), 480 + 120);
}

TEST_F(PlaytestTest, ASizeOfNoPortraitShapeIsAWindowAroundTheScreenThatFits) {
  ASSERT_EQ(Run("tree\nshot wide.png\nwhere /Canvas/Lamp Switch\n", "--size 1280x720"), 0);
  EXPECT_EQ(Object(0, "/Canvas/Lamp Switch")->Find("x")->Integer(), 270) << "The screen is 540 x 720";
  EXPECT_EQ(Field(2, "x").Integer(), 270) << "A tap's pixel, like the tree's, is the screen's";
  std::ifstream png(folder.Path() / "wide.png", std::ios::binary);
  std::array<unsigned char, 24> header{};
  png.read(reinterpret_cast<char*>(header.data()), header.size());
  const auto word = [&](size_t at) {
    // A PNG stores its width at byte 16 and its height at byte 20, highest byte first: 0, 0, 5, 0
    // is 5 * 256 = 1280.
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(word(16), 1280);
  EXPECT_EQ(word(20), 720);
}

TEST_F(PlaytestTest, AFailedCommandSaysWhyAndTheRestStillRun) {
  // Each command is paired with a part of the error it must cause. The byte after "dance" is not
  // valid UTF-8, yet the reply must still parse. In "tap 540,480" the x is the first beyond the
  // screen, whose last column is 539.
  const std::pair<std::string, std::string> cases[] = {
      {"dance \xff", "Unknown command"},
      {"wait soon", "not a number"},
      {"wait -1", "not a number"},
      {"tap", "needs an argument"},
      {"drag Button", "->"},
      {"press Prize", "not visible"},
      {"where Prize", "can be pressed"},
      {"tap 540,480", "off the 540 x 960 screen"},
      {"drag Button -> 100,-1", "off the"},
      {"tap Toggle.nose", "no field"},
      {"tap Toggle.isOn", "not refer to an object"},
      {"tap Button.onClick[x]", "index"},
      {"until scene Moon", "Waited 300 s"},
      {"shot none/a.png", "Cannot write"},
      {"fields Toggle.nose", "no field"},
      {"pixel 1,0", "main camera"},
      {"pixel 1,north", "Expected: pixel X,Y"},
  };
  std::string commands;
  for (const auto& [command, error] : cases) commands += command + '\n';
  // The list already ends with a line break, so this adds an empty line, which gets no reply: the
  // count below allows one for each case and one for the wait. A failed command makes the exit
  // status 1 even though the last one succeeds.
  EXPECT_EQ(Run(commands + "\nwait 0\n"), 1);
  ASSERT_EQ(replies.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Stops here if a command succeeded, since its reply need not have the error that is read
    // next.
    ASSERT_FALSE(Field(i, "ok").Bool()) << cases[i].first;
    EXPECT_THAT(Field(i, "error").Text(), HasSubstr(cases[i].second));
  }
  EXPECT_TRUE(Field(std::size(cases), "ok").Bool());
  // A flag that cannot be read has a status of its own, apart from the 1 of failed commands.
  EXPECT_EQ(Run("", "--size big"), 2);
}

}  // namespace
}  // namespace rq

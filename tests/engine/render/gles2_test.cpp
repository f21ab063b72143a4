#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/render/gl/context.h"
#include "engine/render/offscreen.h"
#include "support/engine_test.h"

namespace rq {
namespace {

/// The showcase, which draws something of every kind, as it stands after three seconds, and then a moment later with
/// its scare's tearing and parted colours over it.
class Es2Test : public EngineTest {
 protected:
  void SetUp() override {
    UseDesignSize();
    Configure("firstScene: Showcase");
  }

  Snapshot Picture() {
    Launch();
    Wait(3);
    Snapshot picture = Offscreen::Capture();
    Find("Scare Camera")->SetActive(true);
    Step();
    const Snapshot scared = Offscreen::Capture();
    picture.pixels.insert(picture.pixels.end(), scared.pixels.begin(), scared.pixels.end());
    return picture;
  }

  /// Draws the picture in a run of its own, whose `prepare` makes it use OpenGL ES 2 from a driver that says `version`,
  /// and keeps its pixels.
  void DrawWithEs2(const std::string& file, const std::function<void()>& prepare, const char* version) {
    EarlierRun([&] {
      prepare();
      const Snapshot picture = Picture();
      EXPECT_EQ(Gl::CurrentApi(), Gl::Api::Es2);
      EXPECT_THAT(Gl::Description(), testing::StartsWith(version));
      std::ofstream(files.Path() / file, std::ios::binary)
          .write(reinterpret_cast<const char*>(picture.pixels.data()), std::span(picture.pixels).size_bytes());
    });
  }

  std::vector<Pixel> Kept(const std::string& file) const {
    std::ifstream stream(files.Path() / file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    std::vector<Pixel> pixels(bytes.size() / sizeof(Pixel));
    std::memcpy(pixels.data(), bytes.data(), std::span(pixels).size_bytes());
    return pixels;
  }

  /// How many pixels differ by more than rounding in any channel.
  static int Differences(const std::vector<Pixel>& one, const std::vector<Pixel>& other) {
    int count = 0;
    for (size_t index = 0; index < std::min(one.size(), other.size()); ++index) {
      const Pixel a = one[index];
      const Pixel b = other[index];
      count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 2;
    }
    return count;
  }
};

TEST_F(Es2Test, TheShowcaseLooksTheSameWhereOnlyEs2CanBeHadAndWhereItIsAskedFor) {
  // Mesa's drivers then offer what a device with only OpenGL ES 2 does.
  DrawWithEs2("fallback", [] { setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1); }, "OpenGL ES 2.0");
  DrawWithEs2("asked", [&] { Configure("display: {gles2: true}"); }, "OpenGL ES");

  const Snapshot es3 = Picture();
  EXPECT_EQ(Gl::CurrentApi(), Gl::Api::Es3);
  const auto pixels = static_cast<int>(es3.pixels.size());
  for (const char* file : {"fallback", "asked"}) {
    const std::vector<Pixel> es2 = Kept(file);
    ASSERT_EQ(es2.size(), es3.pixels.size()) << file;
    EXPECT_LT(Differences(es2, es3.pixels), pixels / 10'000) << file;
  }
}

}  // namespace
}  // namespace rq

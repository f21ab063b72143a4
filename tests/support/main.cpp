#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <gmock/gmock.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RQ_LEAK_CHECK 1
#endif
#endif

namespace {

/// Static state lives as long as the run, so a second test in one process would start from the first one's leftovers.
class OneTestPerProcess final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& run) override {
    if (run.test_to_run_count() <= 1) return;
    std::fputs("Each test needs a process of its own: use ctest, or pick one with --gtest_filter.\n", stderr);
    std::exit(2);
  }
};

/// `--gles2-driver` runs the test with a GL driver that offers only OpenGL ES 2, as Mesa's do when told so. Such a
/// driver never frees what it made for the ES 3 context that it refused, so leaks go unchecked then.
void TakeDriverFlag(int argc, char** argv) {
  if (std::find(argv + 1, argv + argc, std::string_view("--gles2-driver")) == argv + argc) return;
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
#ifdef RQ_LEAK_CHECK
  __lsan_disable();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  TakeDriverFlag(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
  return RUN_ALL_TESTS();
}

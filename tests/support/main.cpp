#include <cstdio>

#include <gmock/gmock.h>

namespace {

/// Static state lives as long as the run, so a second test in one process would start from the first one's leftovers.
class OneTestPerProcess final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& run) override {
    if (run.test_to_run_count() <= 1) return;
    std::fputs("Each test needs a process of its own: use ctest, or pick one with --gtest_filter.\n", stderr);
    std::exit(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
  return RUN_ALL_TESTS();
}

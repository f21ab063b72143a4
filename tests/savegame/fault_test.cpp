#include <csignal>

#include <sys/resource.h>

#include "savegame/save_test.h"
#include "savegame/storage/save_status.h"
#include "support/child_process.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

/// Fails every operation from number `failFrom` on with the error `code`, while `failing`.
struct FailingDisk final : FileSystem {
  int code = 0;
  int failFrom = 0;
  int counted = 0;
  bool failing = false;

 protected:
  void Before(Operation, const Path& path) override {
    if (failing && ++counted >= failFrom) throw FileError("Cannot do it to " + path.string(), code);
  }
};

class SaveFault : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  /// One frame's worth of changes, in three files.
  static void Change(Database& db, int value) {
    db["top"].SetInt(value);
    db["inventory"]["coin"].SetInt(value);
    db["history"]["plus"]["total"].SetInt(value);
  }
  std::array<int, 3> Stored() {
    const auto db = Open();
    return {(*db)["top"].GetInt(), (*db)["inventory"]["coin"].GetInt(), (*db)["history"]["plus"]["total"].GetInt()};
  }
};

// A disk that is full, read-only, over quota, over a size limit or failing, at whichever operation of a flush: the
// changes stay in memory and the status says why, and once the disk is well they land whole.
TEST_F(SaveFault, AFaultOfTheMachineAtAnyOperationIsKeptAndRetried) {
  const int faults[] = {EFBIG, ENOSPC, EDQUOT, EIO, EROFS};
  FailingDisk disk;
  auto db = Open("0", disk);
  Change(*db, 1);
  db->SaveAllChangesImmediately();
  int cases = 0;
  for (const int code : faults) {
    for (int failFrom = 1;; ++failFrom) {
      SCOPED_TRACE(fmt::format("{} from operation {}", code, failFrom));
      const int value = ++cases + 1;
      disk.code = code;
      disk.failFrom = failFrom;
      disk.counted = 0;
      disk.failing = true;
      Change(*db, value);
      bool failed = false;
      for (int attempt = 0; attempt < 2; ++attempt) {
        try {
          db->SaveAllChangesImmediately();
        } catch (const IoError&) {
          failed = true;
        }
      }
      if (!failed) break;  // Past the last operation of a flush.
      EXPECT_TRUE(db->HasChangesNeedWriteToStorage());
      const auto failure = SaveStatus::CurrentFailure();
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->code, code);
      EXPECT_THAT(Stored(), AnyOf(Each(value - 1), Each(value)));

      disk.failing = false;
      db->SaveAllChangesImmediately();
      EXPECT_FALSE(db->HasChangesNeedWriteToStorage());
      EXPECT_FALSE(SaveStatus::CurrentFailure());
      EXPECT_THAT(Stored(), Each(value));
    }
  }
  EXPECT_GT(cases, 5 * 15);
  db.reset();
  log.TakeExceptions();
}

// A real limit on file sizes, with its signal ignored as the game does: the writer keeps the changes and writes them
// once the limit is lifted.
TEST_F(SaveFault, TheWriterOutlastsAFileSizeLimit) {
  SKIP_UNLESS_PROCESSES_COPY();
  Change(*Open(), 1);
  ChildProcess child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limit = [](rlim_t bytes) {
      const rlimit files{bytes, RLIM_INFINITY};
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &files), 0);
    };
    const auto db = OpenWithWriter();
    limit(0);
    Change(*db, 2);
    ASSERT_TRUE(Eventually([] { return SaveStatus::CurrentFailure().has_value(); }));
    EXPECT_EQ(SaveStatus::CurrentFailure()->code, EFBIG);
    EXPECT_THAT(Stored(), Each(1));
    limit(RLIM_INFINITY);
    EXPECT_TRUE(Eventually([&] { return !SaveStatus::CurrentFailure(); }));
    log.TakeExceptions();
  });
  EXPECT_TRUE(child.Join());
  EXPECT_THAT(Stored(), Each(2));
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

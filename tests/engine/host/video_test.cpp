#include "engine/host/video.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"

extern char** environ;  // POSIX declares it in no header.

namespace rq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// An X server of its own, on a display number that it chose, for as long as this lives. It ends as soon as its last
/// client leaves, where others only reset.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw Error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "Xvfb";
    std::string displayfd = "-displayfd";
    std::string three = "3";
    std::string terminate = "-terminate";
    char* arguments[] = {program.data(), displayfd.data(), three.data(), terminate.data(), nullptr};
    const int failed = posix_spawnp(&id, "Xvfb", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed) throw Error("Xvfb does not start");
    FILE* answer = fdopen(pipe[0], "r");
    int number = -1;
    if (fscanf(answer, "%d", &number) != 1) throw Error("Xvfb named no display");
    fclose(answer);
    name = ":" + std::to_string(number);
  }
  ~VirtualDisplay() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name; }
  bool IsRunning() const { return waitpid(id, nullptr, WNOHANG) == 0; }

 private:
  pid_t id = 0;
  std::string name;
};

TEST(Video, StartsAgainOnTheDriverThatItFirstFoundOrRefuses) {
  const VirtualDisplay display;
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", display.Name().c_str(), 1);
  Video video;
  ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  // Though SDL lets go of the display and opens it again, the server never sees its last client leave.
  video.RestartWithEgl();
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  EXPECT_TRUE(display.IsRunning());

  // A display out of reach while the video starts again is a refusal, never a window that nobody sees.
  setenv("DISPLAY", ":65534", 1);
  EXPECT_THAT([&] { video.RestartWithEgl(); }, ThrowsMessage<Error>(HasSubstr("Cannot open a display")));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
}

}  // namespace
}  // namespace rq

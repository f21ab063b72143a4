// The desktop's; a browser has no programs to start.
#ifndef __EMSCRIPTEN__

#include "sdk/stand_ins/detached_program.h"

#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // POSIX declares it in no header.

namespace rq {
namespace {

bool Spawn(std::string program, std::string argument, pid_t& child) {
  char* arguments[] = {program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // It keeps quiet as the game does, and keeps none of the game's files open.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

}  // namespace

void RunDetached(const std::string& program, const std::string& argument, std::function<void(bool)> onEnd) {
  pid_t child = 0;
  if (!Spawn(program, argument, child)) {
    if (onEnd) onEnd(false);
    return;
  }
  // Someone must reap the child, and the game must not wait for it.
  std::thread([child, onEnd = std::move(onEnd)] {
    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    if (onEnd) onEnd(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }).detach();
}

}  // namespace rq

#endif

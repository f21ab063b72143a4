/*
 * Reads commands from standard input and plays them against a headless game, with a line of JSON
 * for each. Run parses the flags, chooses the data folder and turns the outcome into the exit
 * status; Play owns the host and the loop. The status is 0 when every command succeeded, 1 when
 * one failed or the run broke off, and 2 for wrong flags.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/host/data_folder.h"
#include "engine/host/game_window.h"
#include "engine/host/log_file.h"
#include "playtest/commands.h"
#include "shell/game.h"

namespace rq {
namespace {

constexpr int kLongestSide = 8192;
constexpr int kUsageError = 2;

constexpr const char* kCommands = R"(Commands, one a line on standard input; each answers with one line of JSON:
  wait SECONDS                  until scene NAME       until visible TARGET
  tap TARGET                    press TARGET           move TARGET           release
  drag TARGET -> TARGET         type TEXT              pause                 resume
  tree                          shot FILE              stats
A TARGET is a pixel (270,480), an object's path (/Canvas/Button Play), a component's class (Gun)
or what one of its fields refers to (DishManager.listDish[2]).)";

/// A size that no portrait screen has is a window's, which shows the screen that fits in it, and more around it.
void ReadSize(const std::string& text, HeadlessHost::Options& options, std::optional<glm::ivec2>& window) {
  char extra = 0;
  glm::ivec2 size;
  // Exactly two conversions may succeed. In "540x960p" the %c takes the "p" and makes it three,
  // which is refused. Five digits at most keep the numbers within an int before the limits are
  // checked.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < 1 ||
      std::max(size.x, size.y) > kLongestSide) {
    throw CLI::ValidationError("--size", "expected a size such as 540x960");
  }
  const glm::ivec2 screen = Viewport::Fitting(size).size;
  std::tie(options.width, options.height) = std::pair(screen.x, screen.y);
  // A size that fits the screen exactly needs no window around it.
  window = screen == size ? std::nullopt : std::optional(size);
}

/// Answers whether every command succeeded.
bool Play(const HeadlessHost::Options& options, std::optional<glm::ivec2> window) {
  // The log lies in the folder, and both must outlast the game. Locals go in reverse order, so the
  // driver and the host end first.
  const DataFolder folder(options.launch.dataFolder);
  const LogFile log(folder.Path() / LogFile::kName, Log::Level::Error);
  HeadlessHost host(ShippedGame(), options);
  PlayDriver driver(host);
  if (window) driver.SetWindow(*window);
  bool ok = true;
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines and comments get no reply, so replies match commands and not lines.
    if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
    const Reply reply = RunCommand(driver, line);
    // The flush lets a program at the other end of a pipe read this reply before it sends its next
    // command.
    std::cout << reply.json << std::endl;
    // A failure is remembered but does not stop the run.
    ok &= reply.ok;
  }
  return ok;
}

bool PlayInFreshFolder(HeadlessHost::Options options, std::optional<glm::ivec2> window) {
  std::string folder = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so `folder` holds it from here on.
  if (!mkdtemp(folder.data())) throw IoError("Cannot make a temporary data folder");
  // Runs after Play has closed its files, and also when Play throws. The error code keeps a failed
  // removal from throwing during that.
  const ScopeExit remove([&] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  options.launch.dataFolder = folder;
  return Play(options, window);
}

int Run(int argc, char** argv) {
  HeadlessHost::Options options;
  std::optional<glm::ivec2> window;
  CLI::App flags("Plays the game without a window, on a virtual clock.", "playtest");
  flags.footer(kCommands);
  flags.add_option("--data-dir", options.launch.dataFolder, "Saves and log; by default a folder for this run only")
      ->type_name("DIR");
  flags.add_option("--settings", options.launch.settingsFiles, "Laid over the shipped settings")->type_name("FILE");
  flags.add_option("--seed", options.seed, "Seeds the random numbers")->type_name("N");
  flags
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options, window); },
          "The screen, or a window of another shape around it; by default 540x960")
      ->type_name("WxH");
  try {
    flags.parse(argc, argv);
    return (options.launch.dataFolder.empty() ? PlayInFreshFolder(options, window) : Play(options, window)) ? 0 : 1;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; any other one becomes 2.
    return flags.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace rq

int main(int argc, char** argv) {
  // A file that reaches the size limit is then a write that fails, as in the game itself.
  std::signal(SIGXFSZ, SIG_IGN);
  return rq::Run(argc, argv);
}

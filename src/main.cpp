/*
 * Reads the command line, opens the data folder and the log, and runs the game on the desktop host
 * until it ends. The exit status is 0 for a normal end, 1 for a failure at run time and 2 for a
 * bad command line.
 */
#include <csignal>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "base/platform.h"
#include "engine/host/data_folder.h"
#include "engine/host/desktop_host.h"
#include "engine/host/log_file.h"
#include "shell/game.h"

namespace {

constexpr const char* kProgram = "rovat-quendle";
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace rq;
  // A file that reaches the size limit is then a write that fails, which the game keeps and tells of, not its end.
  std::signal(SIGXFSZ, SIG_IGN);
  Platform::TuneAllocator();
  const Game game = ShippedGame();
  LaunchOptions options;
  bool verbose = false;

  CLI::App flags(game.title + ": six little games in a crooked toy theatre.", kProgram);
  flags.add_option("--data-dir", options.dataFolder, "Saves and game.log; by default $XDG_DATA_HOME/rovat-quendle")
      ->type_name("DIR");
  flags.add_option("--settings", options.settingsFiles, "Laid over the shipped settings")->type_name("FILE");
  flags.add_flag("--verbose", verbose, "Also write the log to the terminal");
  flags.add_flag("--gles2", options.gles2, "Draw with OpenGL ES 2, even where OpenGL ES 3 can be had");
  flags.set_version_flag("--version", fmt::format("{} {}", kProgram, game.version));

  try {
    flags.parse(argc, argv);
    const DataFolder folder(options.dataFolder.empty() ? DataFolder::DefaultPath(kProgram) : options.dataFolder);
    // The log is a local declared before the host, so it outlives the whole run.
    const LogFile log(folder.Path() / LogFile::kName, verbose ? std::optional(Log::Level::Info) : std::nullopt);
    // Hands the host the folder that was settled on, so a default path reaches it too.
    options.dataFolder = folder.Path();
    DesktopHost(game, options).Run();
    return 0;
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive as a ParseError, with exit code 0. The library's
    // various other codes are folded into one.
    return flags.exit(error) == 0 ? 0 : kUsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
  }
}

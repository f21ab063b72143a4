#include "engine/host/log_file.h"

#include <cstdio>
#include <ctime>

#include <fmt/chrono.h>

#include "base/errors.h"

namespace rq {
namespace {

std::ofstream OpenAtEnd(const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::app | std::ios::ate);
  if (!stream) throw IoError(fmt::format("Cannot write to {}", file.string()));
  return stream;
}

}  // namespace

LogFile::LogFile(std::filesystem::path file, std::optional<Log::Level> echo, std::uintmax_t byteLimit)
    : file(std::move(file)),
      echo(echo),
      byteLimit(byteLimit),
      stream(OpenAtEnd(this->file)),
      size(stream.tellp()),
      sink([this](Log::Level level, std::string_view text) { Append(level, text); }) {}

void LogFile::Append(Log::Level level, std::string_view text) {
  const std::string line = fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), Log::LevelName(level),
                                       text.substr(0, byteLimit / 2));
  if (echo && level >= *echo) std::fputs(line.c_str(), stderr);
  if (size + line.size() > byteLimit) StartAfresh();
  stream << line << std::flush;
  size += line.size();
}

void LogFile::StartAfresh() {
  stream.close();
  std::error_code ignored;
  std::filesystem::rename(file, file.string() + ".1", ignored);
  stream.open(file, std::ios::trunc);
  size = 0;
}

}  // namespace rq

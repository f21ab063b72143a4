/*
 * Makes a uniquely named folder under the system's temporary one, writes files into it and deletes
 * it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/errors.h"

namespace rq {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "rovat-quendle-XXXXXX";
  if (!mkdtemp(pattern.data())) throw IoError("Cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, `remove_all` reports a failure of the file system instead of throwing,
  // which in a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  auto file = path / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace rq

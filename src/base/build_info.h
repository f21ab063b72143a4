#pragma once

#include <filesystem>
#include <string_view>

namespace rq::BuildInfo {

/// The project's version, such as "1.0.0".
std::string_view Version();

/// The checkout that this program was built from; empty for a packaged one.
std::filesystem::path SourceFolder();

/// Where an installed program's shipped data lies, relative to the program's own folder.
std::filesystem::path InstalledData();

}  // namespace rq::BuildInfo

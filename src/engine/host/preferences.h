#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small texts that outlive the run, kept in the data folder and written when the application quits. Main thread only.
namespace rq::Preferences {

/// Each throws `IoError` or `DataError` when the stored ones cannot be read.
std::optional<std::string> Find(std::string_view name);
void Set(std::string_view name, std::string text);

}  // namespace rq::Preferences

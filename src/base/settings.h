#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/data.h"

/// The run's settings, addressed by dotted keys such as "save.keyTemplate". Any thread may use them.
namespace rq::Settings {

/// Lays `settings` over what is there, key by key. Throws `DataError` unless it is a map or empty.
void Overlay(const Data& settings);

/// Lays the settings of the user's file over what is there, warning with the file and line of each key that nothing
/// there has. Reads only a regular file of at most `kLargestFile` bytes. Throws `IoError` or `DataError`.
void OverlayFile(const std::filesystem::path& file);
inline constexpr std::size_t kLargestFile = 1 << 20;

/// A copy of the value under `key`, if there is one.
std::optional<Data> Find(std::string_view key);

/// The value under `key`, or `fallback` when there is none. Each throws `DataError` for a value of another type.
std::string Text(std::string_view key, std::string_view fallback = "");
bool Bool(std::string_view key, bool fallback = false);
double Number(std::string_view key, double fallback = 0);

/// Refuses a setting that must be a text with something in it: throws `DataError`, naming the file and the line that
/// set it, when it is empty, null or not a text, and naming the key when no file sets it.
void RequireText(std::string_view key);

/// Throws `DataError` for the value under `key`, naming the file and the line that set it.
[[noreturn]] void Refuse(std::string_view key, std::string_view problem);

}  // namespace rq::Settings

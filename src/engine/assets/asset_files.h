#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"

namespace rq {

class Asset;

/// The files behind the assets: where they are, and the slow first step of loading each, which is done once and on
/// whichever thread asks first. Roots and importers are set up at launch; the rest is safe on any thread.
namespace AssetFiles {

/// Makes an asset from a file, on any thread, so it must not touch the scene or make a `Ref`.
using Importer = std::function<std::unique_ptr<Asset>(const std::filesystem::path&)>;

/// Adds a folder of assets, whose files hide those of earlier roots.
void AddRoot(std::filesystem::path root);
/// `extension` includes its dot.
void RegisterImporter(std::string extension, Importer importer);

/// Whether the text ends like a YAML file's name or like one that has an importer.
bool IsAssetPath(std::string_view text);
bool IsDocument(std::string_view path);
std::optional<std::filesystem::path> Locate(std::string_view path);
/// The asset files in and below a folder of every root, sorted.
std::vector<std::string> List(std::string_view folder);

/// A name as files spell it: "Window/Popup Pre-Game" gives "window/popup_pre_game".
std::string FileName(std::string_view name);

/// The parsed YAML file, which lives for the run. Throws `DataError` or `IoError`.
const Data& Document(const std::string& path);
/// Runs the file's importer and keeps the result for `TakeImported`. Never throws.
void Import(const std::string& path);
/// The imported asset, made now if it was not before. Throws what the importer threw.
std::unique_ptr<Asset> TakeImported(const std::string& path);

/// How many times a file has been parsed or imported so far, on any thread: what a frame waits for when it asks for a
/// file that no load has read ahead.
int FilesRead();

}  // namespace AssetFiles
}  // namespace rq

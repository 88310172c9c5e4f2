#pragma once
// Where the process finds what it loads at run time: the folder holding UI/,
// Rules/ and OCR/.
//
// Looked up, first match wins:
//   1. the environment variable CORVANE_RESOURCES (tests point it at the repo);
//   2. "resources" beside the executable's folder or one of its two parents
//      (build tree: <build>/bin/<exe>, install tree: <prefix>/bin/<exe>);
//   3. <prefix>/share/corvane/resources, <prefix> being the executable folder's parent;
//   4. the source tree's resources folder recorded at build time, only for a
//      program run from inside the build tree (never for an installed copy).
// Nothing is cached: the lookup is a few stat calls. Any thread.

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

struct ResourceLookup {
    std::optional<std::filesystem::path> folder;
    // Without a folder: "could not load resource bundle: from " and every
    // place tried, joined by " or ". Empty when the folder was found.
    std::string failure;
};

ResourceLookup lookUpResources();

// The resource folder, or nullopt when none of the places holds one.
std::optional<std::filesystem::path> resourceFolder();

} // namespace corvane

#pragma once
// Matching of a search text against recognised texts, both normalised so
// that full- and half-width forms, letter case and the amount of white space
// between words do not matter. The store supplies the texts (under its lock)
// and turns a too-long search text into its own error. Any thread.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The longest search text, in UTF-16 code units, measured before normalising.
inline constexpr std::size_t kOCRSearchMaxUnits = 4096;
inline constexpr std::string_view kOCRSearchTooLongText = "搜索关键词过长";

bool isOCRSearchTextTooLong(std::string_view searchText);

// NFKC, full lower-case mapping, white space runs (category Z, U+0009..U+000D,
// U+0085) collapsed to one space and trimmed.
QString normalizeOCRSearchText(const QString& text);

struct OCRSearchEntry {
    std::string id;
    std::string rawText;
};

// What a search over the store found: the tasks whose recognised text
// matched, in task order, with the store's id and revision they were read at.
struct OCRSearchResult {
    std::string storeID;
    std::int64_t revision = 0;
    std::vector<std::string> captureIDs;
};

// Ids of the entries whose normalised text contains the normalised search
// text, in the entries' order, each once. Empty for a blank search text.
std::vector<std::string> matchOCRTexts(std::string_view searchText, const std::vector<OCRSearchEntry>& entries);

} // namespace corvane

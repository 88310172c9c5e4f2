/*
 * Finds the entries whose recognised text contains a search text, ignoring differences of case,
 * character width and spacing. Both sides go through the same normalisation and are then compared
 * as plain substrings.
 */
#include "CorvaneCaptureComponent/TaskStore/OCRTextSearch.h"

#include "platform/Text.h"

#include <QStringList>

#include <set>

namespace corvane {

namespace {

bool isSearchWhitespace(char32_t c)
{
    // These control characters are not in a Unicode separator category, so the switch below would
    // miss them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85)
        return true;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isOCRSearchTextTooLong(std::string_view searchText)
{
    // Counted on the text as given, before normalisation; exactly the limit is still accepted.
    return utf16Length(searchText) > kOCRSearchMaxUnits;
}

QString normalizeOCRSearchText(const QString& text)
{
    const QString folded = text.normalized(QString::NormalizationForm_KC).toLower();
    QString result;
    result.reserve(folded.size());
    bool pendingSpace = false;
    // Every white space character is in the BMP, so UTF-16 units can be tested
    // one by one (a surrogate half is never white space).
    for (QChar c : folded) {
        if (isSearchWhitespace(c.unicode())) {
            // A space is only noted here and written before the next visible character, so runs
            // collapse and both ends are trimmed: "  Ａ  B " becomes "a b".
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result.append(QLatin1Char(' '));
        pendingSpace = false;
        result.append(c);
    }
    return result;
}

std::vector<std::string> matchOCRTexts(std::string_view searchText, const std::vector<OCRSearchEntry>& entries)
{
    const QString needle = normalizeOCRSearchText(toQString(searchText));
    std::vector<std::string> matches;
    // An empty needle is contained in every text and would match all entries.
    if (needle.isEmpty())
        return matches;
    std::set<std::string> seen;
    for (const OCRSearchEntry& entry : entries) {
        if (seen.count(entry.id))
            continue;
        if (normalizeOCRSearchText(toQString(entry.rawText)).contains(needle)) {
            // An id is marked only once it matches, so a later entry with the same id still gets
            // its chance.
            seen.insert(entry.id);
            matches.push_back(entry.id);
        }
    }
    return matches;
}

} // namespace corvane

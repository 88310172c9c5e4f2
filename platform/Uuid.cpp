/*
 * Creates identifiers through QUuid but checks them character by character, so a braced form is
 * refused.
 */
#include "platform/Uuid.h"

#include <QUuid>

namespace corvane {

std::string newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

bool isUuid(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The four hyphen positions; version and variant digits are not checked, only that they
        // are hexadecimal.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace corvane

#pragma once
// The system font at the island's sizes. Sizes are points of the island's
// design, which are logical pixels here (not typographic points).

#include <QFont>
#include <QFontDatabase>

namespace corvane {

inline QFont islandSystemFont(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

} // namespace corvane

/*
 * Turns an icon name into an image that draws itself at any size. An alias is first mapped to a
 * glyph name, then that name's row is found and its text parsed into a path on the 24-unit grid.
 * The image keeps the path in its drawing closure, so parsing happens when the image is made and
 * not on each paint. Both tables are constant; only the alias hash is built at run time and kept.
 */
#include "CorvaneIsland/Kit/IslandGlyph.h"

#include <QHash>
#include <QPainter>
#include <QPen>

#include <charconv>
#include <string>
#include <utility>

namespace corvane::IslandGlyph {

namespace {

// One row: the name to look up and its drawing in the small language parsePath reads. Spaces must
// separate the words, around ";" too, since ";M" would be read as one unknown word and the move
// lost.
struct GlyphRow {
    const char* name;
    // A very short line such as "M 12 8 L 12.01 8" is a dot: it is 0.01 units long, and the round
    // caps set in image() make it as wide as the stroke.
    const char* path;
};

// "circle cx cy r" and "rrect x y w h corner" are whole closed figures.
constexpr GlyphRow kGlyphs[] = {
    {"Plus", "M 5 12 L 19 12 ; M 12 5 L 12 19"},
    {"X", "M 18 6 L 6 18 ; M 6 6 L 18 18"},
    {"ChevronUp", "M 18 15 L 12 9 L 6 15"},
    {"ChevronDown", "M 6 9 L 12 15 L 18 9"},
    {"ChevronLeft", "M 15 18 L 9 12 L 15 6"},
    {"ChevronRight", "M 9 18 L 15 12 L 9 6"},
    {"Check", "M 20 6 L 9 17 L 4 12"},
    {"CircleCheck", "circle 12 12 10 ; M 9 12 L 11 14 L 15 10"},
    {"CircleAlert", "circle 12 12 10 ; M 12 8 L 12 12 ; M 12 16 L 12.01 16"},
    {"Info", "circle 12 12 10 ; M 12 16 L 12 12 ; M 12 8 L 12.01 8"},
    {"Ellipsis", "circle 12 12 1 ; circle 19 12 1 ; circle 5 12 1"},
    {"Files",
     "M 15 2 L 11 2 C 9.8954 2 9 2.8954 9 4 L 9 15 C 9 16.1046 9.8954 17 11 17 L 19 17 "
     "C 20.1046 17 21 16.1046 21 15 L 21 8 ; M 16.706 2.706 C 16.2542 2.2526 15.6401 1.9984 15 2 "
     "L 15 7 C 15 7.5523 15.4477 8 16 8 L 21 8 C 21.0016 7.3599 20.7474 6.7458 20.294 6.294 Z ; "
     "M 5 7 C 3.8954 7 3 7.8954 3 9 L 3 20 C 3 21.1046 3.8954 22 5 22 L 13 22 "
     "C 13.7145 22 14.3747 21.6188 14.732 21"},
    {"HardDrive",
     "M 10 16 L 10.01 16 ; M 2.212 11.577 C 2.0726 11.8551 2 12.1619 2 12.473 L 2 18 "
     "C 2 19.1046 2.8954 20 4 20 L 20 20 C 21.1046 20 22 19.1046 22 18 L 22 12.473 "
     "C 22 12.1619 21.9274 11.8551 21.788 11.577 L 18.55 5.11 C 18.2123 4.4303 17.5189 4.0004 16.76 4 "
     "L 7.24 4 C 6.4811 4.0004 5.7877 4.4303 5.45 5.11 Z ; M 21.946 12.013 L 2.054 12.013 ; "
     "M 6 16 L 6.01 16"},
    {"Link",
     "M 10 13 C 10.869 14.1617 12.1996 14.8887 13.6466 14.9923 C 15.0937 15.096 16.5144 14.566 17.54 13.54 "
     "L 20.54 10.54 C 22.4349 8.5781 22.4078 5.4596 20.4791 3.5309 C 18.5504 1.6022 15.4319 1.5751 13.47 3.47 "
     "L 11.75 5.18 ; M 14 11 C 13.131 9.8383 11.8004 9.1113 10.3534 9.0077 "
     "C 8.9063 8.904 7.4856 9.434 6.46 10.46 L 3.46 13.46 C 1.5651 15.4219 1.5922 18.5404 3.5209 20.4691 "
     "C 5.4496 22.3978 8.5681 22.4249 10.53 20.53 L 12.24 18.82"},
    {"Folder",
     "M 20 20 C 21.1046 20 22 19.1046 22 18 L 22 8 C 22 6.8954 21.1046 6 20 6 L 12.1 6 "
     "C 11.4203 6.0067 10.7838 5.6677 10.41 5.1 L 9.6 3.9 C 9.2301 3.3383 8.6026 3.0001 7.93 3 L 4 3 "
     "C 2.8954 3 2 3.8954 2 5 L 2 18 C 2 19.1046 2.8954 20 4 20 Z"},
    {"ArrowUpRight", "M 7 7 L 17 7 L 17 17 ; M 7 17 L 17 7"},
    {"SquarePen",
     "M 12 3 L 5 3 C 3.8954 3 3 3.8954 3 5 L 3 19 C 3 20.1046 3.8954 21 5 21 L 19 21 "
     "C 20.1046 21 21 20.1046 21 19 L 21 12 ; M 18.375 2.625 C 19.2034 1.7966 20.5466 1.7966 21.375 2.625 "
     "C 22.2034 3.4534 22.2034 4.7966 21.375 5.625 L 12.362 14.639 C 12.1245 14.8762 11.8312 15.0499 11.509 15.144 "
     "L 8.636 15.984 C 8.4607 16.0351 8.2715 15.9866 8.1424 15.8576 C 8.0134 15.7285 7.9649 15.5393 8.016 15.364 "
     "L 8.856 12.491 C 8.9505 12.1691 9.1245 11.8761 9.362 11.639 Z"},
    {"Paperclip",
     "M 16 6 L 7.586 14.586 C 6.8048 15.3672 6.8048 16.6338 7.586 17.415 "
     "C 8.3672 18.1962 9.6338 18.1962 10.415 17.415 L 18.829 8.829 C 20.3911 7.2669 20.3911 4.7341 18.829 3.172 "
     "C 17.2669 1.6099 14.7341 1.6099 13.172 3.172 L 4.793 11.723 C 3.2567 13.2345 2.649 15.4539 3.2012 17.5372 "
     "C 3.7534 19.6205 5.3805 21.2476 7.4638 21.7998 C 9.5471 22.352 11.7665 21.7443 13.278 20.208 "
     "L 21.657 11.657"},
    {"Inbox",
     "M 22 12 L 16 12 L 14 15 L 10 15 L 8 12 L 2 12 ; M 5.45 5.11 L 2 12 L 2 18 "
     "C 2 19.1046 2.8954 20 4 20 L 20 20 C 21.1046 20 22 19.1046 22 18 L 22 12 L 18.55 5.11 "
     "C 18.2123 4.4303 17.5189 4.0004 16.76 4 L 7.24 4 C 6.4811 4.0004 5.7877 4.4303 5.45 5.11 Z"},
    {"LoaderCircle",
     "M 21 12 C 20.9998 15.899 18.4891 19.3544 14.7809 20.5592 C 11.0727 21.7639 7.0105 20.4439 4.7188 17.2895 "
     "C 2.4271 14.1351 2.4271 9.8638 4.7188 6.7095 C 7.0106 3.5552 11.0728 2.2352 14.781 3.44"},
    {"Clock3", "circle 12 12 10 ; M 12 6 L 12 12 L 16 12"},
    {"File",
     "M 6 22 C 4.8954 22 4 21.1046 4 20 L 4 4 C 4 2.8954 4.8954 2 6 2 L 14 2 "
     "C 14.6394 1.999 15.2527 2.2531 15.704 2.706 L 19.292 6.294 C 19.7461 6.7454 20.001 7.3597 20 8 "
     "L 20 20 C 20 21.1046 19.1046 22 18 22 Z ; M 14 2 L 14 7 C 14 7.5523 14.4477 8 15 8 L 20 8"},
    {"FilePlus2",
     "M 11.35 22 L 6 22 C 4.8954 22 4 21.1046 4 20 L 4 4 C 4 2.8954 4.8954 2 6 2 L 14 2 "
     "C 14.6401 1.9984 15.2542 2.2526 15.706 2.706 L 19.294 6.294 C 19.7474 6.7458 20.0016 7.3599 20 8 "
     "L 20 13.35 ; M 14 2 L 14 7 C 14 7.5523 14.4477 8 15 8 L 20 8 ; M 14 19 L 20 19 ; M 17 16 L 17 22"},
    {"FileWarning",
     "M 6 22 C 4.8954 22 4 21.1046 4 20 L 4 4 C 4 2.8954 4.8954 2 6 2 L 14 2 "
     "C 14.6394 1.999 15.2527 2.2531 15.704 2.706 L 19.292 6.294 C 19.7461 6.7454 20.001 7.3597 20 8 "
     "L 20 20 C 20 21.1046 19.1046 22 18 22 Z ; M 12 9 L 12 13 ; M 12 17 L 12.01 17"},
    {"FileQuestion",
     "M 6 22 C 4.8954 22 4 21.1046 4 20 L 4 4 C 4 2.8954 4.8954 2 6 2 L 14 2 "
     "C 14.6394 1.999 15.2527 2.2531 15.704 2.706 L 19.292 6.294 C 19.7461 6.7454 20.001 7.3597 20 8 "
     "L 20 20 C 20 21.1046 19.1046 22 18 22 Z ; M 12 17 L 12.01 17 ; "
     "M 9.1 9 C 9.5953 7.635 10.997 6.8207 12.4281 7.0666 C 13.8592 7.3125 14.9087 8.548 14.92 10 "
     "C 14.92 12 11.92 13 11.92 13"},
    {"Mouse", "rrect 5 2 14 20 7 ; M 12 6 L 12 10"},
};

// The right-hand name must match a kGlyphs row exactly, case included, or image() finds no drawing
// for the alias. If an alias were listed twice, the later row would win, because the hash insert
// replaces the value.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"plus", "Plus"},
    {"xmark", "X"},
    {"chevron.up", "ChevronUp"},
    {"chevron.down", "ChevronDown"},
    {"chevron.left", "ChevronLeft"},
    {"chevron.right", "ChevronRight"},
    {"checkmark", "Check"},
    {"checkmark.circle", "CircleCheck"},
    {"exclamationmark.circle", "CircleAlert"},
    {"info.circle", "Info"},
    {"ellipsis", "Ellipsis"},
    {"doc.on.doc", "Files"},
    {"externaldrive", "HardDrive"},
    {"link", "Link"},
    {"folder", "Folder"},
    {"arrow.up.right", "ArrowUpRight"},
    {"square.and.pencil", "SquarePen"},
    {"paperclip", "Paperclip"},
    {"tray", "Inbox"},
    {"pencil", "LoaderCircle"},
    {"clock", "Clock3"},
    {"doc", "File"},
    {"doc.badge.plus", "FilePlus2"},
    {"exclamationmark.triangle", "FileWarning"},
    {"file-question", "FileQuestion"},
    {"mouse", "Mouse"},
};

// Reads a text once from left to right. It holds only a pointer into the text, so the text must be
// null-terminated and outlive the reader.
class Tokens {
public:
    explicit Tokens(const char* text) : m_text(text) {}
    // Next whitespace-separated word; empty at the end.
    std::string word()
    {
        while (*m_text == ' ')
            ++m_text;
        const char* start = m_text;
        while (*m_text && *m_text != ' ')
            ++m_text;
        return std::string(start, m_text);
    }
    // Locale-independent: the application may have set a decimal comma.
    double number()
    {
        std::string w = word();
        double value = 0;
        // On a failed parse from_chars leaves value alone, so a missing or malformed number counts
        // as 0. The word is used up all the same.
        std::from_chars(w.data(), w.data() + w.size(), value);
        return value;
    }

private:
    const char* m_text;
};

} // namespace

// Reads an operation word, then as many numbers as that operation takes, and appends to one path.
// "M 5 12 L 19 12 ; M 12 5 L 12 19" moves to (5, 12), draws to (19, 12), skips the separator and
// starts a second figure at (12, 5). Unknown words are skipped without an error.
QPainterPath parsePath(const char* text)
{
    QPainterPath path;
    Tokens tokens(text);
    // An empty word means the end of the text, so an empty text gives an empty path.
    for (std::string op = tokens.word(); !op.empty(); op = tokens.word()) {
        if (op == "M") {
            // Read into variables first, which fixes the order x, then y. As two arguments of
            // moveTo the calls could run in either order and swap the coordinates.
            double x = tokens.number(), y = tokens.number();
            path.moveTo(x, y);
        } else if (op == "L") {
            double x = tokens.number(), y = tokens.number();
            path.lineTo(x, y);
        } else if (op == "C") {
            // Filled in text order: two control points, then the end point.
            double v[6];
            for (double& d : v)
                d = tokens.number();
            path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (op == "Z") {
            // Draws the edge back to the figure's start, so the outline ends in a join there and
            // not in two caps.
            path.closeSubpath();
        } else if (op == "circle") {
            double cx = tokens.number(), cy = tokens.number(), r = tokens.number();
            path.addEllipse(QPointF(cx, cy), r, r);
        } else if (op == "rrect") {
            double v[5];
            for (double& d : v)
                d = tokens.number();
            // The one corner value serves as both the horizontal and the vertical radius, in grid
            // units.
            path.addRoundedRect(QRectF(v[0], v[1], v[2], v[3]), v[4], v[4]);
        }
        // ";" only separates figures: the next "M" or whole figure starts one.
    }
    return path;
}

// Compares exactly, case included, and parses the text anew on each call; code that draws often
// should keep the result, as image() does.
std::optional<QPainterPath> path(const QString& name)
{
    for (const auto& row : kGlyphs) {
        if (name == QLatin1String(row.name))
            return parsePath(row.path);
    }
    return std::nullopt;
}

QString resolveAlias(const QString& name)
{
    // Built once, on first use.
    static const QHash<QString, QString> aliases = [] {
        QHash<QString, QString> table;
        for (const auto& [alias, glyph] : kAliases)
            table.insert(QString::fromLatin1(alias), QString::fromLatin1(glyph));
        return table;
    }();
    // The name is its own default, so glyph names and unknown names pass through unchanged: "plus"
    // gives "Plus", and "Plus" stays "Plus".
    return aliases.value(name, name);
}

std::optional<IslandImage> image(const QString& name, double stroke)
{
    auto glyph = path(resolveAlias(name));
    if (!glyph)
        return std::nullopt;
    QPainterPath shape = *glyph;
    // Path and stroke are captured by value because the closure runs after this call has returned.
    // 24 x 24 is only the natural size; the closure fits whatever rectangle it is given.
    return IslandImage(QSizeF(24, 24), true, [shape, stroke](QPainter& p, const QRectF& r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Moved before scaling, so that the offset stays in destination units and is not
        // multiplied by the scale.
        p.translate(r.topLeft());
        // Each axis scales by itself, so a destination that is not square stretches the glyph. The
        // pen scales too: a stroke of 2 in a 48 x 48 destination comes out 4 wide.
        p.scale(r.width() / 24.0, r.height() / 24.0);
        QPen pen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        // The caller's painter may carry a brush, which would fill the shapes, open ones included.
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.restore();
    });
}

std::vector<QString> names()
{
    std::vector<QString> out;
    for (const auto& row : kGlyphs)
        out.push_back(QString::fromLatin1(row.name));
    return out;
}

} // namespace corvane::IslandGlyph

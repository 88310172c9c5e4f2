/*
 * Walks the argument list once, collecting the region, the type and the paths, and hands back a
 * result only if the whole line was well formed.
 */
#include "CorvaneCaptureComponent/Capture/screenshot-tool/ScreenshotToolArguments.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"

namespace corvane {

std::optional<ScreenshotToolArguments> parseScreenshotToolArguments(const QStringList& arguments)
{
    std::optional<QRect> region;
    std::optional<QString> type;
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("-x"))
            continue;
        if (a == QLatin1String("-t") || a == QLatin1String("-R")) {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            // Takes the next argument whatever it looks like, so a region with a negative x, such
            // as "-540,120,300,200", is not mistaken for an option.
            const QString& value = arguments[++i];
            if (a == QLatin1String("-t")) {
                if (type || value != QLatin1String("png"))
                    return std::nullopt;
                type = value;
            } else {
                if (region)
                    return std::nullopt;
                region = parseCaptureRegion(value);
                if (!region)
                    return std::nullopt;
            }
            continue;
        }
        if (a.startsWith(QLatin1Char('-')) || a.isEmpty())
            return std::nullopt;
        paths << a;
    }
    // The region is required but "-t" may be left out.
    if (!region || paths.size() != 1)
        return std::nullopt;
    return ScreenshotToolArguments{*region, paths.front()};
}

} // namespace corvane

#include "platform/XdgPaths.h"

#include <QDir>

#include <cstdlib>

namespace corvane {

std::string xdgDataHome()
{
    // A relative value is invalid by the XDG rules and is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return data;
    return QDir::homePath().toStdString() + "/.local/share";
}

} // namespace corvane

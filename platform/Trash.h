#pragma once
// Moving a file to the desktop's Trash: the freedesktop Trash of the file's
// volume (files/ plus info/<name>.trashinfo), as the file managers keep it.
// Any thread. Throws std::runtime_error naming the file and the reason.

#include <string>

namespace corvane::SystemTrash {

void moveToTrash(const std::string& path);

} // namespace corvane::SystemTrash

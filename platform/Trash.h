#pragma once
// Moving a file to the desktop's Trash: the freedesktop Trash of the file's
// volume (files/ plus info/<name>.trashinfo), as the file managers keep it.
// The home Trash (and the data home above it) is made, 0700, when missing;
// when it cannot be made the move is refused, never put anywhere else.
// Any thread.

#include <optional>
#include <string>

namespace corvane::SystemTrash {

// Answers the failure's sentence, naming the file and the reason, or none.
std::optional<std::string> tryMoveToTrash(const std::string& path);
// The same, throwing std::runtime_error with that sentence.
void moveToTrash(const std::string& path);

} // namespace corvane::SystemTrash

#pragma once
// Moving a file to the desktop's Trash, as a service passed to whoever moves
// files there (the store, the editor, the shelf), so that tests give one
// rooted in their own folder instead of redirecting the user's.
//
// DesktopTrash is the freedesktop Trash: a file on the data home's volume goes
// to the home Trash, "<data home>/Trash" (files/ plus info/<name>.trashinfo,
// as the file managers keep it); a file on another volume goes to that
// volume's own Trash. The home Trash (and the data home above it) is made,
// 0700, when missing; when it cannot be made the move is refused, never put
// anywhere else. Any thread.

#include <optional>
#include <string>

namespace corvane {

class Trash {
public:
    virtual ~Trash() = default;
    // Answers the failure's sentence, naming the file and the reason, or none.
    virtual std::optional<std::string> tryMoveToTrash(const std::string& path) = 0;
    // The same, throwing std::runtime_error with that sentence.
    void moveToTrash(const std::string& path);
    // Whether the Trash keeps a file that was moved there from path (an
    // absolute path): an info entry naming it whose file is still present.
    virtual bool holdsFileFrom(const std::string& path) const = 0;
};

class DesktopTrash final : public Trash {
public:
    // The user's: the data home XDG_DATA_HOME names, else ~/.local/share.
    DesktopTrash();
    // The home Trash in dataHome, which must be an absolute path.
    explicit DesktopTrash(std::string dataHome);

    std::optional<std::string> tryMoveToTrash(const std::string& path) override;
    // Looks in the home Trash only, where the store's files go.
    bool holdsFileFrom(const std::string& path) const override;

    // "<data home>/Trash".
    std::string homeTrash() const { return m_dataHome + "/Trash"; }

private:
    std::string m_dataHome;
};

} // namespace corvane

#pragma once
// Where this user's data lives, per the XDG base directories. Any thread.

#include <string>

namespace corvane {

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share (the
// home folder as Qt finds it when HOME is unset).
std::string xdgDataHome();

} // namespace corvane

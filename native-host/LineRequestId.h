#pragma once
// The top-level "id" of a request line that the JSON parser refused for its
// depth, so the refusal can be answered under that id: a host waiting on it
// would otherwise wait for ever. A flat scan (no recursion, linear in the
// line) that skips nested values by counting brackets outside strings. Any
// thread; pure.

#include <QString>

#include <optional>
#include <string_view>

namespace corvane {

// The last text value under the key "id" of the line's top-level object, as
// far as the line's object syntax can be followed; none when the line is not
// an object, or no such text was reached.
std::optional<QString> lineRequestId(std::string_view line);

} // namespace corvane

/*
 * Gives each error kind its fixed text and builds the base Error from it. The kind's position in
 * the enum becomes the numeric code, and kind() casts that code back, so reordering the enum
 * changes the codes callers see.
 */
#include "CorvaneCaptureComponent/Component/ComponentError.h"

namespace corvane {

namespace {

const char* textOf(ComponentError::Kind kind)
{
    using Kind = ComponentError::Kind;
    switch (kind) {
    case Kind::closed:
        return component_text::kClosed;
    case Kind::missingCapture:
        return component_text::kMissingCapture;
    case Kind::editorOpen:
        return component_text::kEditorOpen;
    case Kind::invalidConfiguration:
        return component_text::kInvalidConfiguration;
    case Kind::editorUnsaved:
        return component_text::kEditorUnsaved;
    }
    return component_text::kClosed;
}

} // namespace

ComponentError::ComponentError(Kind kind)
    : Error(std::string(domain()), static_cast<int>(kind), textOf(kind),
            kind == Kind::editorUnsaved ? "EDITOR_UNSAVED" : "")
{
}

} // namespace corvane

#include "CorvaneCaptureComponent/Component/ComponentError.h"

namespace corvane {

const char* ComponentError::what() const noexcept
{
    switch (m_kind) {
    case Kind::closed:
        return component_text::kClosed;
    case Kind::missingCapture:
        return component_text::kMissingCapture;
    case Kind::editorOpen:
        return component_text::kEditorOpen;
    case Kind::invalidConfiguration:
        return component_text::kInvalidConfiguration;
    }
    return component_text::kClosed;
}

} // namespace corvane

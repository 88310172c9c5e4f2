// Compiles only where the records library's headers are on the include path.
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

namespace corvane {
int includeProbe();
int includeProbe() { return 0; }
} // namespace corvane

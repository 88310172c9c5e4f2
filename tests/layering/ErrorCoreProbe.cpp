// Compiled by a target that links only the failure form, as the addon does:
// its own header is found, the platform's are not.
#include "error-core/Error.h"
#include "platform/Error.h"

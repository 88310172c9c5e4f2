#pragma once
// The one failure form, for the platform and everything above it. It lives
// below the platform so the addon, which may use nothing of ours but it,
// shares the same base.

#include "error-core/Error.h"

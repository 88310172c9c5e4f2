#pragma once
// Task records are part of the persisted state and the rule scripts' arguments,
// so they are defined with the assignment model (the store depends on it, never
// the other way round); this header is the store's name for them.
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#pragma once

// The captions live in core, where the start-up and the Teams dialog's logic
// build them.
#include "core/app/Captions.h"

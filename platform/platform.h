#pragma once

#include "platform/atomic_file.h"
#include "platform/registry.h"
#include "platform/runtime_locale.h"

#pragma once

#include "platform/registry.h"
#include "platform/runtime_locale.h"

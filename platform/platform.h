#pragma once

#include "platform/atomic_file.h"
#include "platform/can_write_to_folder.h"
#include "platform/registry.h"
#include "platform/runtime_locale.h"

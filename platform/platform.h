#pragma once

#include "platform/registry.h"

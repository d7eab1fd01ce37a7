#pragma once

#include "platform/atomic_file.h"
#include "platform/can_write_to_folder.h"
#include "platform/file_names.h"
#include "platform/known_folders.h"
#include "platform/network_sockets.h"
#include "platform/registry.h"
#include "platform/runtime_locale.h"
#include "platform/single_instance_lock.h"
#include "platform/text_files.h"
#include "platform/workbook_reader.h"

#pragma once

#include <string>

// Whether a file can be made in the folder (whose path ends with "/"): a
// file with a random name is created there and deleted again. False for a
// folder text that is empty after trimming.
bool can_write_to_folder(const std::string& folder);

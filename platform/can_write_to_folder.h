#pragma once

#include <string>

// Whether a file can be made in the folder (whose path ends with "/"): a
// file with a random name is created there and deleted again. False for a
// folder text that is empty after trimming.
bool can_write_to_folder(const std::string& folder);

// The same test, answered with the system's reason why no file can be made
// there ("Permission denied", ...); empty when one can.
std::string folder_write_refusal(const std::string& folder);

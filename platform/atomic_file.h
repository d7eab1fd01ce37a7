#pragma once

#include <string>

// Writes bytes to a new file beside path, flushes it to the disk and renames
// it over path, so that readers see either the old file or the whole new
// one. A failed write leaves the old file as it was and no temporary behind.
bool write_file_atomically(const std::string& path, const std::string& bytes);

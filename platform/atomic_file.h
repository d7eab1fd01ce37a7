#pragma once

#include <string>

// Writes bytes to a new file beside path, flushes it to the disk and renames
// it over path, so that readers see either the old file or the whole new
// one. A failed write leaves the old file as it was and no temporary behind.
// The new file keeps the old one's permissions; a path that is a symbolic
// link saves over the link's target and leaves the link in place.
// An existing file that this process may not write, or whose owner took its
// write permission away, is not replaced: the save fails and the file stays.
bool write_file_atomically(const std::string& path, const std::string& bytes);

// Why the last write_file_atomically of the calling thread failed, as an
// errno value, so that a message can say why a file was not saved: EACCES
// for a file that may not be replaced, EISDIR for a folder in its place.
// 0 after a write that succeeded.
int last_atomic_write_error();

// Whether a save may replace an existing file of this mode (a stat
// st_mode): only a plain file that its owner may write. The mode decides
// for every user, the superuser included, so that a file marked read-only
// keeps its mark and its contents whoever saves.
bool file_mode_allows_replacing(unsigned mode);

// Whether a save may replace the file at path: true when nothing is there
// yet; otherwise the mode rule above, and this process may write it.
bool file_may_be_replaced(const std::string& path);

#pragma once
// The folders of the user's desktop session that the program starts from.
// Every folder text ends with "/"; an empty text means there is none.

#include <string>

// The user's Documents folder: $KERFWISE_DOCUMENTS when set (tests), else
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (XDG_CONFIG_HOME
// defaulting to ~/.config), else ~/Documents. The folder need not exist.
// Empty only when no home folder is known.
std::string documents_folder();

// The reading of one user-dirs.dirs text: the value of XDG_DOCUMENTS_DIR,
// "$HOME" expanded with home, or empty when the line is missing, is not
// absolute or not relative to $HOME, or the file names the home folder
// itself (which the desktop's tools mean as "no Documents folder").
std::string documents_folder_from_user_dirs(const std::string& user_dirs_text, const std::string& home);

// A temporary folder that belongs to the user alone: "kerfwise-" + the
// user's id inside $TMPDIR (or /tmp), created with access for the user
// only. A folder of that name that is a link, is not a folder, or belongs to
// someone else is refused (empty text): another user could read or replace
// what the program writes there. An existing one of ours that others can
// open is closed to them first. It does not survive a reboot.
std::string private_temporary_folder();
// Its path, made and checked by nothing.
std::string private_temporary_folder_name();
// The same inside the given parent folder (tests).
std::string private_temporary_folder_in(const std::string& parent);

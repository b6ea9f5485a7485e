#pragma once
// The player's own copy of the installed data folder, for an installation
// whose data the player cannot write (see data_folder.h).
//
// Each start brings the copy up to date with the installed folder:
// - a file missing from the copy is copied (the first run copies all);
// - the atom table and the course stages 1..30 follow the installed version
//   as long as the player never changed them;
// - every other file, and every file the player changed, is left alone.
// What the player never changed is known from a record of the files as they
// were last installed into the copy (a checksum per file), kept beside it.
#include <filesystem>
#include <string>
#include <vector>

namespace pirukan {

// Makes `own` (and its parents) when missing and brings it up to date from
// `installed`; `record` is the file of checksums. Every file is written
// whole through a temporary file. Throws DataFileError naming the folder it
// could not make or read. A file that cannot be placed (a folder or file
// the player made read-only) leaves the player's file as it is: the reasons
// are returned, one a file, for the program to say.
std::vector<std::string> refresh_own_data_folder(const std::filesystem::path& installed,
                                                 const std::filesystem::path& own,
                                                 const std::filesystem::path& record);

// Takes the files of `own` as they are now for what was last installed into
// it, for a copy made without a record (the build folder's, from before
// builds kept one): its atom table and course stages then follow the next
// refresh. Throws DataFileError when the record cannot be written.
void record_as_installed(const std::filesystem::path& own, const std::filesystem::path& record);

}  // namespace pirukan

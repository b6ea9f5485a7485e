#pragma once
// Writing a data file whole: CP932, CR LF, through a temporary file in the
// same folder and a rename, so the old file stays intact until the new one is
// complete on disk.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/field_reader.h"

namespace pirukan {

// lines are UTF-8 without line ends. Throws DataFileError on failure (a
// character CP932 cannot hold, more than size_limit bytes, which no reader
// would take back, a full disk, a folder without write access).
void write_data_file(const std::filesystem::path& file, const std::vector<std::string>& lines,
                     std::size_t size_limit = data_file_size_limit);

// The same for bytes as they are. Throws DataFileError naming the file.
void write_file_whole(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that saves in folder left behind when their
// program was killed: only names of this module's pattern, and only those
// no save holds now (a save locks its temporary file until the rename, and
// another program may be saving into the same folder). Failures are
// ignored.
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace pirukan

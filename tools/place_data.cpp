// place_data SOURCE DEST RECORD: the build's step that brings the data
// folder beside the programs (DEST) up to date with the repository's
// (SOURCE) by the rule the player's own copy follows, so that a rebuild
// never overwrites what play or the developer changed there.
#include <filesystem>
#include <iostream>
#include <string>

#include "datafiles/field_reader.h"
#include "platform/own_data_folder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: place_data SOURCE DEST RECORD\n";
    return 2;
  }
  const std::filesystem::path source = argv[1], dest = argv[2], record = argv[3];
  try {
    if (std::filesystem::is_directory(dest) && !std::filesystem::exists(record))
      pirukan::record_as_installed(dest, record);
    // The build says what it could not place and goes on, as a start does.
    for (const std::string& why : pirukan::refresh_own_data_folder(source, dest, record))
      std::cerr << "place_data: " << why << "\n";
  } catch (const pirukan::DataFileError& e) {
    std::cerr << "place_data: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

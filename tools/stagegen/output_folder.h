#pragma once
// The folder the candidates go into. The generator writes only into a folder
// it made itself or one that holds nothing but its own earlier output, which
// a list of its files there (the marker) tells apart from anything else: a
// data folder, or any folder with files of someone else's, is never written
// into. A run replaces the earlier run's output whole, so no stage of it is
// left beside the new ones.
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "datafiles/stage_file.h"

namespace pirukan::stagegen {

// The folder cannot take the output; what() says why, naming it.
class OutputRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OutputFolder {
 public:
  // The marker's name; it lists the files of the last run, one a line.
  static constexpr const char* marker_name = "pirukan-stagegen.txt";

  // Checks the folder before the run, so that a run is never lost to a
  // folder it cannot write: an existing folder must be empty or hold only
  // the generator's own output, and writable; a new one must be creatable
  // in a writable folder. Throws OutputRefused; writes nothing.
  explicit OutputFolder(std::filesystem::path folder);

  // The stages as 1.dat, 2.dat, ... in place of the earlier output. Throws
  // DataFileError when a file cannot be written; the marker then still
  // lists every file of the generator's there.
  void replace(const std::vector<StageRecord>& stages) const;

 private:
  void write_marker(const std::set<std::string>& files) const;

  std::filesystem::path folder_;
  std::set<std::string> earlier_;  // the files the marker lists
};

}  // namespace pirukan::stagegen

/*
 * Guards and fills the generator's output folder. The constructor writes nothing. A missing folder
 * needs its nearest existing ancestor to be a writable folder. An existing folder must be
 * writable, and each entry must be the marker or a name the marker lists. replace then writes the
 * new stages and removes the earlier files. It rewrites the marker before and after, so that at
 * each step the marker lists every generator file there.
 */
#include "output_folder.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "datafiles/atomic_write.h"

namespace pirukan::stagegen {
namespace {
namespace fs = std::filesystem;

// The marker's first line must equal this exactly; a file of the marker's name that starts
// otherwise lists nothing.
constexpr const char* marker_heading = "# pirukan-stagegen's output: the next run replaces these files";

// The file names a marker lists; nothing when the file is not a marker.
std::optional<std::set<std::string>> listed_in(const fs::path& marker) {
  std::error_code ec;
  // symlink_status keeps a symbolic link of the marker's name from being followed, and a file over
  // 1 MiB (1 << 20 bytes) is not read.
  if (!fs::is_regular_file(fs::symlink_status(marker, ec)) || fs::file_size(marker, ec) > 1 << 20) return std::nullopt;
  std::ifstream in(marker);
  std::string line;
  if (!std::getline(in, line) || line != marker_heading) return std::nullopt;
  std::set<std::string> files;
  while (std::getline(in, line))
    if (!line.empty() && line.find('/') == std::string::npos && line != "." && line != "..") files.insert(line);
  return files;
}

// Write permission lets entries be made, search (X_OK) lets them be reached.
bool writable_folder(const fs::path& p) { return ::access(p.c_str(), W_OK | X_OK) == 0; }

std::string refusal(const fs::path& folder, const std::string& why) {
  return "cannot write into '" + folder.string() + "': " + why;
}
}  // namespace

OutputFolder::OutputFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder_, ec);
  if (!fs::exists(status)) {
    // The nearest folder that is there must take a new one.
    fs::path above = fs::absolute(folder_, ec).parent_path();
    while (!fs::exists(fs::status(above, ec)) && above.has_relative_path()) above = above.parent_path();
    if (!fs::is_directory(fs::status(above, ec)))
      throw OutputRefused(refusal(folder_, "'" + above.string() + "' is not a folder"));
    if (!writable_folder(above))
      throw OutputRefused(refusal(folder_, "no folder can be made in '" + above.string() + "'"));
    // A missing folder leaves earlier_ empty; it is made only by replace.
    return;
  }
  if (!fs::is_directory(status)) throw OutputRefused(refusal(folder_, "it is not a folder"));
  if (!writable_folder(folder_)) throw OutputRefused(refusal(folder_, "the folder is not writable"));
  const fs::path marker = folder_ / marker_name;
  // earlier_ is filled only from a marker whose heading matches.
  if (const auto files = listed_in(marker)) {
    earlier_ = *files;
    // A save of the last run that was killed left its temporary file.
    remove_stale_temporaries(folder_);
  }
  std::vector<std::string> foreign;
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    const std::string name = e.path().filename().string();
    // Any entry, folders included, that is neither the marker nor listed counts as foreign.
    if (e.path() != marker && !earlier_.contains(name)) foreign.push_back(name);
  }
  // A listing that failed refuses the folder with the system's message.
  if (ec) throw OutputRefused(refusal(folder_, ec.message()));
  if (!foreign.empty()) {
    std::ostringstream names;
    // At most three names are shown, then "..." when there are more.
    for (std::size_t i = 0; i < foreign.size() && i < 3; ++i) names << (i ? ", " : "") << foreign[i];
    if (foreign.size() > 3) names << ", ...";
    throw OutputRefused(refusal(folder_, "it holds files that are not the generator's own output (" + names.str() +
                                             "); name a new or empty folder"));
  }
}

void OutputFolder::write_marker(const std::set<std::string>& files) const {
  std::string text = std::string(marker_heading) + "\n";
  for (const std::string& f : files) text += f + "\n";
  write_file_whole(folder_ / marker_name, text);
}

void OutputFolder::replace(const std::vector<StageRecord>& stages) const {
  // The folder and any missing parents are made only now, when there is output.
  fs::create_directories(folder_);
  std::set<std::string> now;
  // The new names come from stage_file_path, numbered from 1 as written below.
  for (std::size_t n = 1; n <= stages.size(); ++n) now.insert(stage_file_path(folder_, int(n)).filename().string());
  // Until the old files are gone the marker lists them too, so a run killed
  // on the way leaves a folder the next run still takes as its own.
  std::set<std::string> both = earlier_;
  both.insert(now.begin(), now.end());
  write_marker(both);
  // Stage n is stages[n - 1].
  for (std::size_t n = 1; n <= stages.size(); ++n) write_stage(folder_, int(n), stages[n - 1]);
  for (const std::string& old : earlier_)
    if (!now.contains(old)) fs::remove(folder_ / old);
  // The final marker lists only the new files.
  write_marker(now);
}

}  // namespace pirukan::stagegen

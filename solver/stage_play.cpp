#include "stage_play.h"

#include <random>
#include <stdexcept>

#include "datafiles/atom_table_file.h"
#include "datafiles/field_reader.h"
#include "datafiles/score_file.h"
#include "datafiles/settings_file.h"

namespace pirukan::solve {
namespace fs = std::filesystem;

StageFolder::StageFolder(const StageSource& source) {
  std::random_device entropy;
  path_ = fs::temp_directory_path() / ("pirukan-solve-" + std::to_string(entropy()));
  fs::create_directory(path_);
  try {
    copy(source.data_dir / atom_table_file_name, atom_table_file_name);
    copy(source.data_dir / score_file_name, score_file_name);
    copy(source.settings_file.value_or(source.data_dir / settings_file_name), settings_file_name);
    copy(source.stage_file, "1.dat");
  } catch (...) {
    remove();
    throw;
  }
}

void StageFolder::remove() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
  path_.clear();
}

void StageFolder::copy(const fs::path& from, const char* name) {
  std::error_code ec;
  fs::copy_file(from, path_ / name, ec);
  if (ec) throw DataFileError(from.string() + ": " + ec.message());
}

StagePlay::StagePlay(const StageSource& source)
    : folder_(source), main_(settings_, ws_, folder_.path()) {
  main_.load();
  main_.activate();
  if (!source.settings_file) {
    settings_.set(settings_.F原子, 1);
    settings_.set(settings_.タイムアタック, 0);
    settings_.select(0);  // every molecule kind
  }
  try {
    main_.ノルマ_click();
  } catch (const GameOver&) {
    // The set-up ends the quota game only when the stage file is bad; its
    // box says why.
    throw DataFileError(ws_.last_text());
  }
  start_ = take_snapshot(main_);
  folder_.remove();
}

bool StagePlay::convert(int key) {
  const std::int32_t before = main_.energy;
  main_.key_down(key, 0);
  return main_.energy != before;
}

Landing StagePlay::drop(int x) {
  メイン& m = main_;
  while (m.fall_x != x) {
    const int before = m.fall_x;
    m.key_down(m.fall_x < x ? vk::right : vk::left, 0);
    if (m.fall_x == before) return Landing::unreachable;
  }
  try {
    m.key_down(vk::enter, 0);
    if (!m.settle()) throw std::logic_error("a resolution that does not end");
    return Landing::settled;
  } catch (const StageCleared&) {
    return Landing::cleared;
  } catch (const GameOver&) {
    return Landing::over;
  }
}

}  // namespace pirukan::solve

#pragma once
// The options play reads while it runs: a plain value, built from the
// settings dialog whenever an option changes, or once by a tool.
#include <array>
#include <bitset>
#include <string>

#include "datafiles/stage_file.h"
#include "molecules/catalogue.h"
#include "molecules/search.h"

namespace pirukan {

struct PlayOptions {
  // The kinds that count, for the searches of a pass.
  KindSwitches kinds;
  // Checked and enabled: command mode may order the kind.
  std::bitset<molecule_kind_count> orderable;
  // Each kind's name as its box shows it (the spelling of fluorine, the
  // name of the chloramines follow the options).
  std::array<std::string, molecule_kind_count> names;
  bool study_mode = false;         // 勉強モード: a slow resolution
  int fluorine = 0;                // F原子: 1 when fluorine falls
  bool command_mode = false;       // 指令モード
  bool time_match_chosen = false;  // タイムアタック

  friend bool operator==(const PlayOptions&, const PlayOptions&) = default;
};

// Where quota mode finds stage n: the game's data folder, a tool's one
// stage. Throws DataFileError when the stage cannot be had.
class StageSource {
 public:
  virtual ~StageSource() = default;
  virtual StageRecord stage(int n) = 0;
};

}  // namespace pirukan

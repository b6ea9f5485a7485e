#pragma once
// The options play reads while it runs, answered by the settings dialog (the
// live store of every option) or by a tool's fixed set.
#include <string>

#include "datafiles/stage_file.h"
#include "molecules/search.h"

namespace pirukan {

class PlayOptions {
 public:
  virtual ~PlayOptions() = default;
  // The kinds that count, for the searches of a pass.
  virtual KindSwitches kinds() const = 0;
  virtual bool enabled(int kind) const = 0;
  // A kind's name as its box shows it.
  virtual const std::string& name(int kind) const = 0;
  // Its box is checked and enabled: command mode may order it.
  virtual bool orderable(int kind) const = 0;
  virtual bool study_mode() const = 0;      // 勉強モード: a slow resolution
  virtual int fluorine() const = 0;         // F原子: 1 when fluorine falls
  virtual bool command_mode() const = 0;    // 指令モード
  virtual bool time_match_chosen() const = 0;  // タイムアタック
};

// Where quota mode finds stage n: the game's data folder, a tool's one
// stage. Throws DataFileError when the stage cannot be had.
class StageSource {
 public:
  virtual ~StageSource() = default;
  virtual StageRecord stage(int n) = 0;
};

}  // namespace pirukan

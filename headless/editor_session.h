#pragma once
// One run of the stage editor without windows: its start-up check on the
// data folder, then the editor window and the comment window.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "editor/editor_window.h"
#include "editor/figure_step.h"
#include "headless/commands.h"
#include "headless/window_system.h"

namespace pirukan::sim {

struct EditorSession {
  // Runs the start-up check: a refusal shows its box and ends the run.
  // Without a solver program the clearability check is not offered, and
  // without a generator program 図から問題を作る, which takes the goal
  // offered first and the best stage, from a fixed number of draws with the
  // session's seed, so that a script is reproduced.
  EditorSession(const std::filesystem::path& data_dir, unsigned long long seed,
                const std::optional<std::filesystem::path>& solver,
                const std::optional<std::filesystem::path>& stagegen = std::nullopt);

  bool ended() const { return ws.ended(); }

  HeadlessWindowSystem ws;
  std::optional<CheckInPlace> check;
  std::optional<FigureInPlace> figure;
  ステージエディタ editor;
};

using EditorParser = Step (*)(Words&, EditorSession&, std::ostream& out);
// The editor's commands: click, key, menu, type, close, answer and dump;
// nullptr for any other name.
EditorParser find_editor_command(const std::string& name);

// The `dump` of the editor: its state as one line of JSON.
std::string editor_dump_line(EditorSession& s);

}  // namespace pirukan::sim

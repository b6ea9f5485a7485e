#pragma once
// The search by the solver program pirukan-solve, run as a process of its
// own: the editor links nothing of the game, whose core the solver plays.
#include <filesystem>
#include <optional>

#include "editor/stage_check.h"
#include "platform/child_process.h"
#include "platform/data_folder.h"

namespace pirukan {

// The solver program beside the running program (the installed programs
// share one folder); nullopt when there is none.
std::optional<std::filesystem::path> find_solver(const Installation& installation);

// How long one search may take before it is undecided.
inline constexpr int solver_seconds = 60;

// Each search writes the stage to a private temporary folder and plays it
// with the player's settings file of data_dir.
StageSearch solver_search(std::filesystem::path solver, std::filesystem::path data_dir);

// The verdict of one run of `pirukan-solve --json` on one stage.
StageVerdict verdict_of(const ProgramRun& run);

}  // namespace pirukan

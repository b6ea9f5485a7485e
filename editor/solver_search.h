#pragma once
// The search by the solver program pirukan-solve, run as a process of its
// own: the editor links nothing of the game, whose core the solver plays.
#include <chrono>
#include <filesystem>
#include <optional>

#include "editor/private_folder.h"
#include "editor/stage_check.h"
#include "platform/child_process.h"
#include "platform/data_folder.h"

namespace pirukan {

// The solver program beside the running program (the installed programs
// share one folder); nullopt when there is none, or none safe to run.
std::optional<std::filesystem::path> find_solver(const Installation& installation);

// How long one search may take before it is undecided.
inline constexpr int solver_seconds = 60;
// The check's own limit on the solver, for one that never answers (hangs,
// or has closed its output): the search's time and a margin for its start.
inline constexpr std::chrono::milliseconds solver_deadline = std::chrono::seconds(solver_seconds + 10);

// Each search writes the stage to a private temporary folder in the
// runtime folder and plays it with the player's settings file of data_dir.
// The solver and whatever it starts are killed at the deadline, on a cancel
// and when the program ends.
StageSearch solver_search(std::filesystem::path solver, std::filesystem::path data_dir,
                          std::chrono::milliseconds deadline = solver_deadline);

// The verdict of one run of `pirukan-solve --json` on one stage.
StageVerdict verdict_of(const ProgramRun& run);

}  // namespace pirukan

/*
 * Builds an editor session. It creates the headless window system from the seed and the solver
 * check and figure search it can, each only when that program's path is given. The editor is wired
 * to these by pointer and loaded before the session is used.
 */
#include "headless/editor_session.h"

#include "editor/figure_search.h"
#include "editor/solver_search.h"

namespace pirukan::sim {
namespace {
std::optional<CheckInPlace> check_by(const std::optional<std::filesystem::path>& solver,
                                     const std::filesystem::path& data_dir) {
  // Without a solver path there is no check, and the editor gets nullptr for it.
  if (!solver) return std::nullopt;
  return CheckInPlace(solver_search(*solver, data_dir));
}

// Enough draws for the figures a script makes, in a second or two.
constexpr long long figure_tries = 200;

std::optional<FigureInPlace> figure_by(const std::optional<std::filesystem::path>& stagegen, unsigned long long seed) {
  if (!stagegen) return std::nullopt;
  FigureBounds bounds;
  // Bounds the figure search to figure_tries draws and seeds it with the session's seed.
  bounds.tries = figure_tries;
  bounds.seed = seed;
  return FigureInPlace(stagegen_search(*stagegen, bounds));
}
}  // namespace

// The editor gets the addresses of check and figure, so it relies on them being constructed before
// it and living as long as the session.
EditorSession::EditorSession(const std::filesystem::path& data_dir, unsigned long long seed,
                             const std::optional<std::filesystem::path>& solver,
                             const std::optional<std::filesystem::path>& stagegen)
    : ws(seed),
      check(check_by(solver, data_dir)),
      figure(figure_by(stagegen, seed)),
      editor(ws, data_dir, check ? &*check : nullptr, figure ? &*figure : nullptr) {
  // Loading runs only once the editor is wired to the window system and both searches.
  editor.load();
}

}  // namespace pirukan::sim

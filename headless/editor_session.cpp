#include "headless/editor_session.h"

#include "editor/solver_search.h"

namespace pirukan::sim {
namespace {
std::optional<CheckInPlace> check_by(const std::optional<std::filesystem::path>& solver,
                                     const std::filesystem::path& data_dir) {
  if (!solver) return std::nullopt;
  return CheckInPlace(solver_search(*solver, data_dir));
}
}  // namespace

EditorSession::EditorSession(const std::filesystem::path& data_dir, unsigned long long seed,
                             const std::optional<std::filesystem::path>& solver)
    : ws(seed), check(check_by(solver, data_dir)), editor(ws, data_dir, check ? &*check : nullptr) {
  editor.load();
}

}  // namespace pirukan::sim

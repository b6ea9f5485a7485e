#include "headless/editor_session.h"

namespace pirukan::sim {

EditorSession::EditorSession(const std::filesystem::path& data_dir, unsigned long long seed)
    : ws(seed), editor(ws, data_dir) {
  editor.load();
}

}  // namespace pirukan::sim

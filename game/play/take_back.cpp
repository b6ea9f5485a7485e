#include "game/play/play.h"

namespace pirukan {

void Play::take_back(const Play& earlier) {
  // A stage cleared since is still cleared: only the stage in play goes back.
  const CourseRecord course = stage_cleared_;
  *this = earlier;  // the listener stays this play's own
  stage_cleared_ = course;
  show(Display::chain, "0");
  show(Display::message, "");
  set_energy(energy);
  apply_fall_suppression();
}

}  // namespace pirukan

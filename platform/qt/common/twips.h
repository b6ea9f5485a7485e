#pragma once
// Control places are kept in twips (1/1440 inch); on screen they become
// logical pixels at the screen's logical resolution, so they stay crisp on a
// high-resolution display.
#include <QRect>
#include <cmath>

#include "platform/controls/label.h"

namespace pirukan::qt {

inline int twips_to_px(int twips, int dpi) { return int(std::lround(twips * dpi / 1440.0)); }

// Edges are converted, not sizes, so that neighbouring controls stay flush.
inline QRect twips_to_px(const Rect& r, int dpi) {
  const int left = twips_to_px(r.left, dpi), top = twips_to_px(r.top, dpi);
  return {left, top, twips_to_px(r.left + r.width, dpi) - left,
          twips_to_px(r.top + r.height, dpi) - top};
}

}  // namespace pirukan::qt

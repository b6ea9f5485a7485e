/*
 * Works out the resolution at which a window's twip-sized client area fits its screen. fitting_dpi
 * converts the area at the window's logical dpi, allows for an estimated frame and the caller's
 * extra height, then scales that dpi by fit_factor.
 */
#include "platform/qt/common/fit_to_screen.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/qt/common/twips.h"

namespace pirukan::qt {

double fit_factor(QSize needed, QSize available) {
  // An empty size has no ratio to take.
  if (needed.isEmpty()) return 1;
  // Needed 1000 x 800 on 900 x 1000 gives min(0.9, 1.25) = 0.9; never below a quarter.
  return std::clamp(std::min(double(available.width()) / needed.width(),
                             double(available.height()) / needed.height()),
                    0.25, 1.0);
}

int fitting_dpi(const QWidget& window, const Rect& client_area, int extra_height) {
  const int dpi = window.logicalDpiX();
  const QSize client = twips_to_px(client_area, dpi).size();
  // The desktop draws the title bar and the frame; the style's title bar is
  // a fair guess at them.
  const int frame = window.style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                    2 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
  // Half the frame allowance covers the side borders.
  const QSize chrome(frame / 2, extra_height + frame);
  const QSize available = window.screen()->availableGeometry().size() - chrome;
  // For example, 96 dpi at 0.9 gives 86 after truncation.
  return int(dpi * fit_factor(client, available));
}

int menu_bar_height(const QWidget& window) { return window.fontMetrics().height() + 10; }

}  // namespace pirukan::qt

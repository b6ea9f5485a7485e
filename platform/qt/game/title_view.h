#pragma once
// The title window on screen: borderless and centred, its labels on the
// title's colour. A key, any mouse button or a close request dismisses it.
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/common/label_view.h"
#include "windows/title_window.h"

namespace pirukan::qt {

class TitleView : public QWidget {
 public:
  // `dismissed` runs once, after the title has hidden itself.
  TitleView(タイトル& title, std::function<void()> dismissed);
  void show_centred();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void closeEvent(QCloseEvent* e) override;
  void dismiss();

  タイトル& title_;
  std::function<void()> dismissed_;
  std::vector<LabelView> labels_;
};

}  // namespace pirukan::qt

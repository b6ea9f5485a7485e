#include "platform/qt/editor/editor_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QValidator>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/common/artwork.h"
#include "platform/qt/common/centre.h"
#include "platform/qt/common/fit_to_screen.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/key_codes.h"
#include "platform/qt/common/menu_focus.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/editor/edit_marks.h"

namespace pirukan::qt {
namespace {
// The comment box refuses an edit (a key or a paste) that would leave a
// text the stage file cannot hold, and keeps the text as it was.
class CommentValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return 編集コメント::acceptable(input.toStdString()) ? Acceptable : Invalid;
  }
};
}  // namespace

// The comment window: a text box and the close box, nothing else.
class CommentView : public QWidget {
 public:
  CommentView(EditorView& editor_view, 編集コメント& model) : view_(editor_view), model_(model) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(model.caption));
    const int dpi = logicalDpiX();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* client = new QWidget(this);
    client->setFixedSize(twips_to_px(編集コメント::client_area, dpi).size());
    layout->addWidget(client);
    box_ = new QLineEdit(client);
    box_->setGeometry(twips_to_px(model.Text1.place, dpi));
    QFont f(designed_font(model.Text1.font.family));
    f.setPointSizeF(model.Text1.font.points);
    box_->setFont(f);
    box_->setValidator(new CommentValidator(box_));
    QObject::connect(box_, &QLineEdit::textEdited, [this](const QString& text) {
      view_.run([this, text] { model_.set_text(text.toStdString()); });
    });
    // Enter hands the hint over, as the close box does.
    QObject::connect(box_, &QLineEdit::returnPressed, [this] { view_.run([this] { model_.close_request(); }); });
  }

  QLineEdit& box() { return *box_; }

  void sync() {
    const QString text = QString::fromStdString(model_.Text1.text);
    if (box_->text() != text) {
      box_->setText(text);
      // A long hint shows from its start, where the fewest moves are
      // written, not scrolled to its end.
      box_->setCursorPosition(0);
    }
    if (model_.visible && !isVisible()) {
      adjustSize();
      move_to_screen_centre(*this);
      show();
      activateWindow();
      box_->setFocus();
    } else if (!model_.visible && isVisible()) {
      // The keyboard goes back to the editor window, which some desktops
      // would not choose by themselves.
      hide();
      view_.activateWindow();
    }
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    view_.run([this] { model_.close_request(); });
  }
  // Esc hands the hint over as Enter does: the box has no cancel, and a
  // key that threw the typing away would lose it by a slip.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      view_.run([this] { model_.close_request(); });
      return;
    }
    QWidget::keyPressEvent(e);
  }

 private:
  EditorView& view_;
  編集コメント& model_;
  QLineEdit* box_;
};

EditorView::EditorView(ステージエディタ& editor) : editor_(editor) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(window_icon());
  // The menu bar above, the status line below.
  const int dpi = fitting_dpi(*this, ステージエディタ::client_area, 2 * menu_bar_height(*this));

  auto* client = new QWidget(this);
  client->setFixedSize(twips_to_px(ステージエディタ::client_area, dpi).size());
  QPalette grey = client->palette();
  const Rgb bg = ステージエディタ::background;
  grey.setColor(QPalette::Window, QColor(bg.red, bg.green, bg.blue));
  client->setPalette(grey);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  auto* beaker = new BeakerPicture(client);
  beaker->setGeometry(twips_to_px(ステージエディタ::ビーカー, dpi));
  labels_.reserve(editor.Label1.size());
  for (std::size_t i = 0; i < editor.Label1.size(); ++i) labels_.emplace_back(client, dpi);

  marks_ = new EditMarks(*client, [this] {
    EditMarks::Marks m;
    for (int i = first_slot; i < editor_label_count; ++i)
      if (editor_.Label1[i].text.empty()) m.empty_slots.push_back(widget_of(i).geometry());
    if (editor_.selected_cell >= 0 && editor_.selected_cell < editor_label_count)
      m.selected = widget_of(editor_.selected_cell).geometry();
    return m;
  });

  menus_ = std::make_unique<MenuBinding>(*menuBar(), editor.menu_bar, [this](MenuItem& item) {
    run([&] { editor_.menu_bar.click(item.name, item.index); });
  });
  keep_keys_across_menus(*this);
  status_ = new QLabel(statusBar());
  // A window drawn smaller to fit its screen draws its status line smaller
  // too; the text keeps the margin every label keeps to the window's edges.
  const int logical_dpi = status_->logicalDpiX();
  if (dpi < logical_dpi) {
    QFont smaller = status_->font();
    smaller.setPointSizeF(smaller.pointSizeF() * dpi / logical_dpi);
    status_->setFont(smaller);
  }
  const int edge = int(std::lround(LabelView::edge_margin * logical_dpi / 96.0));
  status_->setContentsMargins(edge, 0, edge, 0);
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  sync();
}

EditorView::~EditorView() = default;

// Made when it first opens: the editor window shows sooner without it.
CommentView& EditorView::comment_view() {
  if (!comment_) comment_ = std::make_unique<CommentView>(*this, editor_.comment_window);
  return *comment_;
}

QWidget& EditorView::comment_window() { return comment_view(); }
QLineEdit& EditorView::comment_box() { return comment_view().box(); }

void EditorView::show_placed(std::optional<QPoint> remembered) {
  adjustSize();
  move_to_remembered_place(*this, remembered);
  show();
  activateWindow();
}

void EditorView::sync() {
  if (const QString title = QString::fromStdString(editor_.window_title()); windowTitle() != title)
    setWindowTitle(title);
  for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i].apply(editor_.Label1[i]);
  marks_->sync();
  if (const QString status = QString::fromStdString(editor_.status_line()); status_->text() != status)
    status_->setText(status);
  menus_->sync();
  if (isEnabled() != editor_.enabled) setEnabled(editor_.enabled);
  if (comment_ || editor_.comment_window.visible) comment_view().sync();
}

void EditorView::keyPressEvent(QKeyEvent* e) {
  // Menu shortcuts never get here: their actions take the key first.
  if (const auto key = virtual_key(*e)) run([&] { editor_.key_down(*key); });
}

void EditorView::mouseReleaseEvent(QMouseEvent* e) {
  // Labels take no mouse input of their own, so a click on one lands here.
  const QWidget* hit = childAt(e->position().toPoint());
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (hit == &labels_[i].widget()) {
      run([&] { editor_.click(int(i)); });
      return;
    }
  QMainWindow::mouseReleaseEvent(e);
}

void EditorView::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (isEnabled()) run([this] { editor_.close_request(); });
}

}  // namespace pirukan::qt

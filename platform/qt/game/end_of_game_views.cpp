#include "platform/qt/game/end_of_game_views.h"

#include <QValidator>

#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/twips.h"
#include "platform/qt/game/window_focus.h"

namespace pirukan::qt {
namespace {
// The name box shows a typed character as the name will be stored (its
// code page 932 twin) and refuses an edit (a key or a paste) that would
// leave a name the score file cannot give back, keeping the text as it was.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const std::optional<std::string> shown = 名前入力::as_typed(input.toStdString());
    if (!shown) return Invalid;
    input = QString::fromStdString(*shown);  // a twin is as long as the typed character
    return Acceptable;
  }
};

QFont font_of(const Font& f) {
  QFont q(designed_font(f.family));
  q.setPointSizeF(f.points);
  return q;
}
}  // namespace

EndOfGameViews::EndOfGameViews(MainView& main, メイン& game) : main_(main), game_(game) {
  名前入力& n = game.name_entry;
  name_entry_ = std::make_unique<SecondaryWindow>(main, 名前入力::client_area, n.caption,
                                                  &n.menu_bar, [&n] { n.exit_(); });
  name_entry_->add_labels({&n.Label1});
  name_box_ = new QLineEdit(&name_entry_->client());
  name_entry_->focus_on_showing(*name_box_);
  name_box_->setGeometry(twips_to_px(n.Text1.place, name_entry_->dpi()));
  name_box_->setFont(font_of(n.Text1.font));
  name_box_->setMaxLength(n.Text1.max_length);
  name_box_->setValidator(new NameValidator(name_box_));
  QObject::connect(name_box_, &QLineEdit::textEdited, [this, &n](const QString& text) {
    name_entry_->run([&n, text] { n.Text1.text = text.toStdString(); });
  });
  // Enter in the box passes on to the window, which presses OK.
  name_entry_->add_button(n.Command1);

  結果& r = game.results;
  results_ = std::make_unique<SecondaryWindow>(main, 結果::client_area, r.caption, &r.menu_bar,
                                               [&r] { r.close_request(); });
  results_->add_labels(r.labels());
  // The captions line their colons up with full-width spaces.
  for (const Label& caption : r.Label2) results_->view_of(caption).use_fixed_pitch();
  results_->add_button(r.Command1);
  results_->add_button(r.Command2);

  発生させた分子& g = game.molecules_window;
  molecules_ = std::make_unique<SecondaryWindow>(main, 発生させた分子::client_area, g.caption,
                                                 nullptr, [&g] { g.close_request(); });
  molecules_->add_labels(g.labels());
  molecules_->add_button(g.OKButton);

  main.add_window_sync([this] { sync(); });
  sync();
}

EndOfGameViews::~EndOfGameViews() = default;

void EndOfGameViews::build_ranking(ランキング& model) {
  ranking_ = std::make_unique<SecondaryWindow>(main_, ランキング::client_area, model.caption,
                                               &model.menu_bar, [&model] { model.close_request(); });
  ranking_->add_labels(model.labels());
  ranking_->add_button(model.Command1);
  ranking_->add_button(model.Command2);
  ranking_build_ = game_.ranking_builds();
}

void EndOfGameViews::sync() {
  // The ranking window is destroyed on every close and built anew. Its
  // widgets go later: the close may have come from one of them.
  ランキング* r = game_.ranking_window();
  if (ranking_ && (!r || ranking_build_ != game_.ranking_builds())) {
    hide_passing_focus(*ranking_);
    ranking_.release()->deleteLater();
  }
  if (r && !ranking_) build_ranking(*r);
  if (ranking_) ranking_->sync(r->visible, r->enabled);

  const 名前入力& n = game_.name_entry;
  const QString name = QString::fromStdString(n.Text1.text);
  if (name_box_->text() != name) name_box_->setText(name);
  name_entry_->sync(n.visible, n.enabled);
  results_->sync(game_.results.visible, game_.results.enabled);
  molecules_->sync(game_.molecules_window.visible, game_.molecules_window.enabled);
}

}  // namespace pirukan::qt

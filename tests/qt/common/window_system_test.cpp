// The game's window system on Qt: its message boxes answer like the game's
// boxes, in Japanese, and a missing sound or help file disturbs nothing.
#include <QAbstractButton>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

#include "datafiles/stage_file.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/version.h"
#include "tests/qt/offscreen.h"
#include "tests/qt/text_fit.h"

using namespace pirukan;
using pirukan::qt::QtWindowSystem;

namespace {
// Runs `answer` on the message box as soon as it is open.
void when_box_opens(std::function<void(QMessageBox&)> answer) {
  // The expectation is set before polling starts, so it is in place when the box appears.
  testing::expect_fixed_size_warning();
  // ask blocks in the box's modal loop, so the box is found by a timer that fires inside that loop
  // every 10 ms.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      // Stopping before answer() runs keeps the timer from firing again while the box is being
      // answered; deleteLater frees the parentless timer.
      poll->stop();
      answer(*box);
    }
  });
  poll->start(10);
}
// An installation without sounds or help.
Installation nowhere() { return Installation("/nonexistent/pirukan/bin"); }

// Collects the visible top-level text browsers, which is how the help window is looked for.
QList<QTextBrowser*> visible_help() {
  QList<QTextBrowser*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) shown << b;
  return shown;
}
}  // namespace

class WindowSystemTest : public QObject {
  Q_OBJECT

 private slots:
  // Installs the Japanese interface so the standard buttons read はい and いいえ.
  void initTestCase() { qt::use_japanese_ui(*qobject_cast<QApplication*>(qApp)); }

  void yes_no_question_in_japanese_with_no_as_default() {
    QtWindowSystem ws(nowhere());
    bool synced_first = false;
    ws.before_modal = [&] { synced_first = true; };
    QString title, yes, no, default_button;
    QMessageBox::Icon icon{};
    when_box_opens([&](QMessageBox& box) {
      title = box.windowTitle();
      icon = box.icon();
      yes = box.button(QMessageBox::Yes)->text();
      no = box.button(QMessageBox::No)->text();
      default_button = box.defaultButton()->text();
      box.button(QMessageBox::Yes)->click();
    });
    // The default is No while Yes is clicked, so the answer shows the click rather than the
    // default being returned.
    const Answer a = ws.ask({"", "よろしいですか？", Icon::question, Buttons::yes_no, Answer::no});

    QCOMPARE(a, Answer::yes);
    QVERIFY(synced_first);
    // The empty title gives way to the program's title.
    QCOMPARE(title, QString("Zarumeta～Kesupora～"));  // a box without a title of its own
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY2(yes.contains("はい") && no.contains("いいえ"), qPrintable(yes + " " + no));
    QCOMPARE(default_button, no);
  }

  void a_line_question_offers_its_text_and_is_confirmed_or_cancelled() {
    QtWindowSystem ws(nowhere());
    for (bool confirm : {true, false}) {
      QString title, offered;
      auto* poll = new QTimer;
      QObject::connect(poll, &QTimer::timeout, [&, poll, confirm] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->deleteLater();
        poll->stop();
        title = box->windowTitle();
        auto* line = box->findChild<QLineEdit*>();
        offered = line->text();
        // Moving the cursor to the end without selecting makes the typed X extend the offered
        // text, "PK1-" becoming "PK1-X", instead of replacing it.
        line->end(false);
        QTest::keyClicks(line, "X");
        // Return confirms the text; Escape cancels, and ask_text returns nullopt.
        QTest::keyClick(line, confirm ? Qt::Key_Return : Qt::Key_Escape);
      });
      poll->start(10);
      const auto typed = ws.ask_text({"コードから遊ぶ", "コードを入力して下さい。", "PK1-"});
      QCOMPARE(title, QString("コードから遊ぶ"));
      QCOMPARE(offered, QString("PK1-"));
      QCOMPARE(typed, confirm ? std::optional<std::string>("PK1-X") : std::nullopt);
    }
  }

  void the_clipboard_holds_what_was_put_on_it() {
    QtWindowSystem ws(nowhere());
    ws.set_clipboard("PK1-008020R112V2R5");
    QCOMPARE(QApplication::clipboard()->text(), QString("PK1-008020R112V2R5"));
    QApplication::clipboard()->setText("水");
    // The check runs both ways: what the window system puts there and what it reads back.
    QCOMPARE(ws.clipboard(), std::string("水"));
  }

  void ok_box_keeps_its_own_title() {
    QtWindowSystem ws(nowhere());
    QString title;
    QMessageBox::Icon icon{};
    when_box_opens([&](QMessageBox& box) {
      title = box.windowTitle();
      icon = box.icon();
      box.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(ws.ask({"Time UP!!", "", Icon::information, Buttons::ok, Answer::ok}), Answer::ok);
    QCOMPARE(title, QString("Time UP!!"));
    QCOMPARE(icon, QMessageBox::Information);
  }

  void a_box_is_as_wide_as_its_title() {
    QtWindowSystem ws(nowhere());
    for (const char* title : {"", "名前が入力されていませんがよろしいですか？さん"}) {
      int width = 0, needed = 0;
      when_box_opens([&](QMessageBox& box) {
        const QFontMetrics font(qt::title_font());
        // The needed width is the title's text advance plus the room the title bar takes; the
        // empty title checks the program's own title.
        needed = font.horizontalAdvance(box.windowTitle()) + qt::title_bar_room(font);
        width = box.width();
        box.button(QMessageBox::Ok)->click();
      });
      ws.ask({title, "OK", Icon::none, Buttons::ok, Answer::ok});
      QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
    }
  }

  void a_box_takes_only_keys_pressed_after_it_appeared() {
    QtWindowSystem ws(nowhere());
    bool open_after_held_keys = false;
    when_box_opens([&](QMessageBox& box) {
      QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
      // Enter held down since play: its repeats and its release.
      for (int i = 0; i < 3; ++i) {
        // The last argument marks the press as auto-repeat, as a key held since play would send.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focus, &repeat);
      }
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(focus, &release);
      // Repeats and the release of a key held before the box do not answer it, so the box is still
      // open here.
      open_after_held_keys = box.isVisible();
      // A fresh Return takes the default button, which is why the answer is no.
      QTest::keyClick(focus, Qt::Key_Return);  // pressed now: it answers
    });
    QCOMPARE(ws.ask({"", "ゲームオーバー", Icon::none, Buttons::yes_no, Answer::no}), Answer::no);
    QVERIFY(open_after_held_keys);
  }

  void the_wait_keeps_the_event_loop_turning() {
    // The quit sound plays from the event loop during the wait.
    QtWindowSystem ws(nowhere());
    bool delivered = false;
    // A zero-delay timer runs only when events are processed, so it shows that wait() turns the
    // event loop.
    QTimer::singleShot(0, [&] { delivered = true; });
    ws.wait(20);
    QVERIFY(delivered);
  }

  void missing_sound_and_help_files_do_nothing() {
    QtWindowSystem ws(nowhere());
    // Neither missing file may raise an error; open_help reports the miss by returning false.
    ws.play_sound(pirukan::Sound::about_closed);
    QVERIFY(!ws.open_help("無いヘルプ.hlp"));
  }

  void help_file_stands_for_the_html_beside_the_program_not_in_the_current_folder() {
    QTemporaryDir program, current;
    const QString before = QDir::currentPath();
    // The current folder holds a stray Pirukan.html, so a lookup there would find a page it must
    // not use.
    QDir::setCurrent(current.path());
    QtWindowSystem ws{Installation(program.path().toStdString())};
    const QByteArray page = "<html><head><title>ヘルプ</title></head><body>遊び方</body></html>";
    QFile stray(current.filePath("Pirukan.html"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write(page);
    stray.close();
    // The .hlp name is looked up as the .html file in the program's folder given to Installation.
    QVERIFY(!ws.open_help("Pirukan.hlp"));
    QVERIFY(visible_help().isEmpty());  // nothing shown for a missing file

    QFile html(program.filePath("Pirukan.html"));
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write(page);
    html.close();
    QVERIFY(ws.open_help("Pirukan.hlp"));
    // The current folder is put back before the checks, so a failed check does not leave it
    // changed for later tests.
    QDir::setCurrent(before);
    const auto shown = visible_help();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->windowTitle(), QString("ヘルプ"));
    QVERIFY(shown[0]->toPlainText().contains("遊び方"));

    // Esc and Enter close it, as any window of the game.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      QVERIFY(ws.open_help("Pirukan.hlp"));
      QTest::keyClick(visible_help().value(0), key);
      QVERIFY(visible_help().isEmpty());
    }

    // Its place and size are the player's, from one run to the next.
    const QString preferences = program.filePath("config/pirukan.conf");
    // The place is offset from the screen's available area, so the window lies whole on a screen
    // and is used on the next run.
    const QRect place(QPoint(30, 40) + shown[0]->screen()->availableGeometry().topLeft(), QSize(500, 300));
    {
      QtWindowSystem first_run{Installation(program.path().toStdString())};
      first_run.preferences = preferences;
      QVERIFY(first_run.open_help("Pirukan.hlp"));
      QTextBrowser& help = *visible_help().value(0);
      help.resize(place.size());
      help.move(place.topLeft());
    }  // the run ends with the help open
    QtWindowSystem next_run{Installation(program.path().toStdString())};
    next_run.preferences = preferences;
    QVERIFY(next_run.open_help("Pirukan.hlp"));
    QCOMPARE(QRect(visible_help().value(0)->pos(), visible_help().value(0)->size()), place);
  }

  // The report names the version, Qt, the system and the folders in use,
  // and its copy button puts it on the clipboard.
  void the_system_report_says_what_a_bug_report_needs_and_copies_it() {
    QtWindowSystem ws(nowhere());
    ws.data_folder = QStringLiteral("/tmp/データ");
    ws.preferences = QStringLiteral("/tmp/cfg/pirukan/pirukan.conf");
    ws.runtime_folder = QStringLiteral("/run/user/1000");
    // Clearing first means a matching clipboard at the end can only come from the copy button.
    QApplication::clipboard()->clear();
    QString shown;
    // A single shot, not a poll: it fires from the dialog's modal loop once
    // show_system_information has opened it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->findChild<QPlainTextEdit*>()->toPlainText();
      for (QPushButton* b : box->findChildren<QPushButton*>()) {
        // overflow_of must return empty for each button, meaning its text fits the button.
        QVERIFY2(pirukan::testing::overflow_of(*b).isEmpty(), qPrintable(b->text()));
        if (b->text() == QStringLiteral("コピー(&C)")) b->click();
      }
      // Escape closes the dialog so show_system_information returns.
      QTest::keyClick(box, Qt::Key_Escape);
    });
    QVERIFY(ws.show_system_information());
    for (const QString& part : {QStringLiteral("プログラム: "), QStringLiteral("%1.%2.%3").arg(pirukan::version_major).arg(pirukan::version_minor).arg(pirukan::version_revision),
                                QStringLiteral("Qt: ") + qVersion(), QStringLiteral("OS: "),
                                QStringLiteral("データフォルダ: /tmp/データ"),
                                QStringLiteral("設定ファイル: /tmp/cfg/pirukan/pirukan.conf"),
                                QStringLiteral("実行時フォルダ: /run/user/1000")})
      QVERIFY2(shown.contains(part), qPrintable(part + " not in\n" + shown));
    QCOMPARE(QApplication::clipboard()->text(), shown);
  }

  // A stage's hint of the longest length, with and without places to
  // break, shows in a box that fits the screen, every character kept.
  void a_long_hint_wraps_inside_a_box_that_fits_the_screen() {
    // A hint at the stage length limit: the Japanese text can break between any characters, the
    // run of 'a' has no place to break, and a short hint is the plain case.
    const QString japanese = QString(u'水').repeated(pirukan::longest_stage_text);
    const QString no_break = QString(u'a').repeated(pirukan::longest_stage_text);
    for (const QString& hint : {japanese, no_break, QStringLiteral("短い")}) {
      QtWindowSystem ws(nowhere());
      int width = 0;
      QString shown;
      when_box_opens([&](QMessageBox& box) {
        width = box.frameGeometry().width();
        shown = box.text();
        box.button(QMessageBox::Ok)->click();
      });
      ws.ask({"ステージ1", "ステージ1\n" + hint.toStdString() + "\n落ちる物：H", Icon::none});
      // The frame width, border included, must not exceed the screen's available width.
      QVERIFY2(width <= QGuiApplication::primaryScreen()->availableGeometry().width(), qPrintable(QString::number(width)));
      // The zero-width spaces the box adds are removed, so the comparison shows that every
      // character of the hint is kept.
      shown.remove(QChar(0x200B));  // where a line may break
      QCOMPARE(shown, "ステージ1\n" + hint + "\n落ちる物：H");
    }
  }

  void game_paths_use_backslashes() {
    // The game's Windows-style separators become forward slashes.
    QCOMPARE(qt::local_path("効果音\\作成.wav"), QString("効果音/作成.wav"));
  }
};

// QTEST_MAIN builds a QApplication, which the message boxes, dialogs and clipboard need.
QTEST_MAIN(WindowSystemTest)
#include "window_system_test.moc"

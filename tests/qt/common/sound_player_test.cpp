// The sound layer: the file the game names is played by its absolute path,
// the back end loads off the window thread and then plays only the newest
// sound asked for meanwhile, and missing files or a missing back end or
// audio device pass silently.
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/common/sound_player.h"

using pirukan::qt::SoundOutput;
using pirukan::qt::SoundPlayer;

namespace {
struct Log {
  std::vector<QString> loaded, played;
  int stopped = 0;
};

class FakeOutput : public SoundOutput {
 public:
  explicit FakeOutput(Log& log) : log_(log) {}
  void load(const QString& file) override { log_.loaded.push_back(file); }
  void play(const QString& file) override { log_.played.push_back(file); }
  void stop() override { ++log_.stopped; }

 private:
  Log& log_;
};

SoundPlayer::LoadBackend fake_backend(Log& log) {
  return [&log] {
    return SoundPlayer::MakeOutput([&log] { return std::make_unique<FakeOutput>(log); });
  };
}
}  // namespace

class SoundPlayerTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString sounds_;

  QString sound(const char* name) const { return sounds_ + "/" + QString::fromUtf8(name); }

 private slots:
  void initTestCase() {
    // The game's own folder of sounds, as the build places it.
    sounds_ = dir_.filePath(QStringLiteral("効果音"));
    QVERIFY(QDir().mkpath(sounds_));
    for (const char* name : {"起動音.WAV", "作成.wav", "空.WAV"})
      QVERIFY(QFile::copy(QStringLiteral(PIRUKAN_SOURCE_DIR "/効果音/") + QString::fromUtf8(name),
                          sound(name)));
  }

  void newest_sound_plays_once_loaded_and_all_are_decoded_ahead() {
    Log log;
    SoundPlayer player(fake_backend(log));
    player.play(sound("起動音.WAV"));
    player.play(sound("空.WAV"));  // while the back end is still loading
    QTRY_VERIFY(player.settled());
    QCOMPARE(log.played, std::vector<QString>{sound("空.WAV")});
    QCOMPARE(log.loaded.size(), std::size_t(3));

    player.play(sound("作成.wav"));
    QCOMPARE(log.played.back(), sound("作成.wav"));
  }

  void missing_files_and_a_missing_back_end_play_nothing() {
    Log log;
    SoundPlayer player(fake_backend(log));
    player.play(sound("無い音.wav"));
    QVERIFY(!player.settled());  // nothing to load for
    player.play(sound("作成.wav"));
    QTRY_VERIFY(player.settled());
    player.play(sound("無い音.wav"));  // ends the sound playing
    QCOMPARE(log.stopped, 1);
    QCOMPARE(log.played, std::vector<QString>{sound("作成.wav")});

    SoundPlayer without([] { return SoundPlayer::MakeOutput(); });
    without.play(sound("作成.wav"));
    QTRY_VERIFY(without.settled());
    without.play(sound("空.WAV"));  // and nothing is tried again
  }

  void the_game_names_its_sounds_relative_to_the_current_folder() {
    Log log;
    SoundPlayer player(fake_backend(log));
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    player.play(pirukan::qt::local_path("効果音\\作成.wav"));
    QDir::setCurrent(before);
    QTRY_VERIFY(player.settled());
    QCOMPARE(log.played, std::vector<QString>{sound("作成.wav")});
  }

  // The real back end on a machine without an audio device (as the tests
  // run): sounds are started and cut one after another without a failure.
  void real_back_end_without_a_device_passes_silently() {
    SoundPlayer player(pirukan::qt::module_backend(QStringLiteral(PIRUKAN_SOUND_MODULE)));
    player.play(sound("起動音.WAV"));
    QTRY_VERIFY(player.settled());
    player.play(sound("作成.wav"));
    player.play(sound("空.WAV"));
    QTest::qWait(50);  // let the effects report whatever they report
  }
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"

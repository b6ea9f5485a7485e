#pragma once
// The player's own preferences, kept apart from the data files (which a
// portable copy or another player may share): where the windows were and
// whether sound effects play. A few key=value lines in
// $XDG_CONFIG_HOME/pirukan/pirukan.conf, shared by the game and the editor;
// a key neither knows is kept as it is.
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace pirukan::qt {

class Preferences {
 public:
  std::optional<QPoint> point(const QString& key) const;
  std::optional<QRect> rect(const QString& key) const;
  bool flag(const QString& key, bool otherwise) const;
  void set(const QString& key, QPoint p);
  void set(const QString& key, const QRect& r);
  void set(const QString& key, bool on);

  // A missing file gives no preferences; a line that cannot be read is
  // skipped, and said on stderr with the file and line.
  static Preferences read(const QString& file);
  // Throws DataFileError naming the file when it cannot be written.
  void write(const QString& file) const;

 private:
  std::optional<QList<int>> numbers(const QString& key, int count) const;
  std::map<QString, QString> values_;
};

// The player's preferences file.
QString preferences_file();

// Reads the file, changes it and writes it back whole, so that what the
// other program keeps there stays. A file that cannot be written is said on
// stderr, naming it: the game goes on without it. False then.
bool remember(const QString& file, const std::function<void(Preferences&)>& change);

// Keys of the preferences both programs write.
inline const QString game_window_key = QStringLiteral("game_window");
inline const QString editor_window_key = QStringLiteral("editor_window");
inline const QString help_window_key = QStringLiteral("help_window");
inline const QString sounds_key = QStringLiteral("sounds");
inline const QString dead_end_key = QStringLiteral("dead_end_notice");  // the game's

}  // namespace pirukan::qt

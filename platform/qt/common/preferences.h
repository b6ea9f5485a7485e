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
  std::optional<int> number(const QString& key) const;
  void set(const QString& key, QPoint p);
  void set(const QString& key, const QRect& r);
  void set(const QString& key, bool on);
  void set(const QString& key, int n);

  // A missing file gives no preferences; a line that cannot be read is
  // skipped, and said on stderr with the file and line. Only a regular file
  // of at most preferences_size_limit bytes is read: anything else gives no
  // preferences either, said on stderr, and is never written over.
  static Preferences read(const QString& file);
  // Throws DataFileError naming the file when it cannot be written.
  void write(const QString& file) const;

 private:
  friend bool remember(const QString& file, const std::function<void(Preferences&)>& change);
  std::optional<QList<int>> numbers(const QString& key, int count) const;
  std::map<QString, QString> values_;
  bool refused_ = false;  // the file is there but was not read
};

// The player's preferences file.
QString preferences_file();

// Far more than a few window places and switches take.
inline constexpr std::size_t preferences_size_limit = 64 * 1024;

// Reads the file, changes it and writes it back whole, so that what the
// other program keeps there stays. A file that cannot be read or written is
// said on stderr, naming it: the game goes on without it. False then.
bool remember(const QString& file, const std::function<void(Preferences&)>& change);

// Removes the temporary files that killed saves of the file left beside
// it (datafiles/atomic_write.h); for the programs' start.
void remove_stale_temporaries_beside(const QString& file);

// Keys of the preferences both programs write.
inline const QString game_window_key = QStringLiteral("game_window");
inline const QString editor_window_key = QStringLiteral("editor_window");
inline const QString help_window_key = QStringLiteral("help_window");
inline const QString sounds_key = QStringLiteral("sounds");
inline const QString dead_end_key = QStringLiteral("dead_end_notice");  // the game's
inline const QString think_time_key = QStringLiteral("think_time");     // the game's
inline const QString puzzle_goal_key = QStringLiteral("puzzle_goal");   // the game's 新しい問題
inline const QString puzzle_level_key = QStringLiteral("puzzle_level");

}  // namespace pirukan::qt

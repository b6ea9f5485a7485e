#include "platform/qt/common/preferences.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <filesystem>
#include <system_error>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"

namespace pirukan::qt {

std::optional<QList<int>> Preferences::numbers(const QString& key, int count) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const QStringList parts = it->second.split(u',');
  if (parts.size() != count) return std::nullopt;
  QList<int> n;
  for (const QString& part : parts) {
    bool ok = false;
    n << part.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return n;
}

std::optional<QPoint> Preferences::point(const QString& key) const {
  const auto n = numbers(key, 2);
  return n ? std::optional<QPoint>(QPoint((*n)[0], (*n)[1])) : std::nullopt;
}

std::optional<QRect> Preferences::rect(const QString& key) const {
  const auto n = numbers(key, 4);
  if (!n || (*n)[2] <= 0 || (*n)[3] <= 0) return std::nullopt;
  return QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

bool Preferences::flag(const QString& key, bool otherwise) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return otherwise;
  if (it->second == QLatin1String("on")) return true;
  if (it->second == QLatin1String("off")) return false;
  return otherwise;
}

void Preferences::set(const QString& key, QPoint p) {
  values_[key] = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

void Preferences::set(const QString& key, const QRect& r) {
  values_[key] = QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Preferences::set(const QString& key, bool on) { values_[key] = on ? QStringLiteral("on") : QStringLiteral("off"); }

Preferences Preferences::read(const QString& file) {
  Preferences p;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return p;
  QTextStream text(&in);
  for (int line = 1; !text.atEnd(); ++line) {
    const QString l = text.readLine().trimmed();
    if (l.isEmpty() || l.startsWith(u'#')) continue;
    const qsizetype eq = l.indexOf(u'=');
    if (eq <= 0) {
      qWarning("%s, line %d: not a key=value line, skipped", qPrintable(file), line);
      continue;
    }
    p.values_[l.left(eq).trimmed()] = l.mid(eq + 1).trimmed();
  }
  return p;
}

void Preferences::write(const QString& file) const {
  QString text = QStringLiteral("# Pirukan: the player's window places and sound switch\n");
  for (const auto& [key, value] : values_) text += key + u'=' + value + u'\n';
  const std::filesystem::path path = file.toStdString();
  std::error_code ignored;  // a folder that cannot be made fails the write below
  std::filesystem::create_directories(path.parent_path(), ignored);
  write_file_whole(path, text.toStdString());
}

QString preferences_file() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/pirukan/pirukan.conf");
}

bool remember(const QString& file, const std::function<void(Preferences&)>& change) {
  Preferences p = Preferences::read(file);
  change(p);
  try {
    p.write(file);
    return true;
  } catch (const DataFileError& e) {
    qWarning("%s", e.what());
    return false;
  }
}

}  // namespace pirukan::qt

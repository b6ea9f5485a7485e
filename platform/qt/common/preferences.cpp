/*
 * Holds key=value preferences in a sorted map: read() loads them from a file checked for type and
 * size, the typed getters parse comma-separated integers or on/off, the setters store them back as
 * text, and write() saves the whole map. remember() ties these together as read, change, write,
 * and stops before changing or writing when read refused the file, so such a file is never
 * replaced.
 */
#include "platform/qt/common/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "datafiles/unique_fd.h"

namespace pirukan::qt {

std::optional<QList<int>> Preferences::numbers(const QString& key, int count) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const QStringList parts = it->second.split(u',');
  // A value must split into exactly count comma-separated integers, each trimmed: "10, 20" gives
  // the point (10,20), while "10,20,30" or "10,x" gives nothing.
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
  // A rect with a zero or negative width or height counts as absent.
  if (!n || (*n)[2] <= 0 || (*n)[3] <= 0) return std::nullopt;
  return QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

bool Preferences::flag(const QString& key, bool otherwise) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return otherwise;
  if (it->second == QLatin1String("on")) return true;
  if (it->second == QLatin1String("off")) return false;
  // Any value other than exactly "on" or "off" falls back to otherwise, as a missing key does.
  return otherwise;
}

std::optional<int> Preferences::number(const QString& key) const {
  const std::optional<QList<int>> n = numbers(key, 1);
  return n ? std::optional(n->front()) : std::nullopt;
}

void Preferences::set(const QString& key, QPoint p) {
  values_[key] = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

void Preferences::set(const QString& key, const QRect& r) {
  values_[key] = QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Preferences::set(const QString& key, bool on) { values_[key] = on ? QStringLiteral("on") : QStringLiteral("off"); }

void Preferences::set(const QString& key, int n) { values_[key] = QString::number(n); }

namespace {
// What the file holds, when it is a regular file within the bound; nothing
// when it is missing. Anything else (a FIFO, a folder, a device, a huge
// file) is said on stderr and refused: opened without blocking, so a FIFO
// cannot hold the program before its first window, and read no further
// than the bound.
std::optional<QByteArray> preferences_bytes(const QString& file, bool& refused) {
  const QByteArray name = QFile::encodeName(file);
  UniqueFd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    // A missing file is quiet and leaves refused false, so remember() may create it; any other
    // failure to open marks the file refused.
    if (errno != ENOENT) {
      refused = true;
      qWarning("%s: cannot be read (%s), not used", qPrintable(file), std::strerror(errno));
    }
    return std::nullopt;
  }
  struct stat st {};
  const char* wrong = ::fstat(fd.get(), &st) != 0 ? "cannot be examined"
                      : !S_ISREG(st.st_mode)   ? "is not a regular file"
                      : st.st_size > qint64(preferences_size_limit) ? "is larger than 64 KiB"
                                                                 : nullptr;
  // Room for one byte beyond the limit, so that a file longer than the limit shows as got
  // exceeding it even when it grew after fstat.
  QByteArray bytes(qsizetype(preferences_size_limit) + 1, Qt::Uninitialized);
  qsizetype got = 0;
  while (!wrong && got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
    // An interrupted read is retried; a read of zero bytes is the end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) wrong = "cannot be read";
    if (n <= 0) break;
    got += n;
  }
  if (!wrong && got > qsizetype(preferences_size_limit)) wrong = "is larger than 64 KiB";  // grew meanwhile
  if (wrong) {
    refused = true;
    qWarning("%s %s: the preferences in it are not used", qPrintable(file), wrong);
    return std::nullopt;
  }
  bytes.truncate(got);
  return bytes;
}
}  // namespace

Preferences Preferences::read(const QString& file) {
  Preferences p;
  const std::optional<QByteArray> bytes = preferences_bytes(file, p.refused_);
  if (!bytes) return p;
  QTextStream text(*bytes);
  for (int line = 1; !text.atEnd(); ++line) {
    const QString l = text.readLine().trimmed();
    if (l.isEmpty() || l.startsWith(u'#')) continue;
    const qsizetype eq = l.indexOf(u'=');
    // Skips a line without '=' and a line starting with '=', whose key would be empty; a key given
    // twice keeps its last value.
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
  // Keys come out in the map's sorted order after a fixed header line; comment lines of the old
  // file are not kept, since read() skips them.
  for (const auto& [key, value] : values_) text += key + u'=' + value + u'\n';
  const std::filesystem::path path = file.toStdString();
  std::error_code ignored;  // a folder that cannot be made fails the write below
  std::filesystem::create_directories(path.parent_path(), ignored);
  write_file_whole(path, text.toStdString());
}

void remove_stale_temporaries_beside(const QString& file) {
  remove_stale_temporaries(std::filesystem::path(QFile::encodeName(file).toStdString()).parent_path());
}

QString preferences_file() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/pirukan/pirukan.conf");
}

bool remember(const QString& file, const std::function<void(Preferences&)>& change) {
  Preferences p = Preferences::read(file);
  // What could not be read is not replaced: it may hold the other
  // program's keys, or be something the player put there.
  if (p.refused_) return false;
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

#include "platform/qt/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace pirukan::qt {

void SoundPlayer::play(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) return;
  if (!tried_loading_) {
    tried_loading_ = true;
    // The library stays loaded for the rest of the run.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/pirukan_sound"));
    if (auto make = reinterpret_cast<SoundOutputFactory>(module.resolve(sound_output_factory)))
      output_.reset(make());
  }
  if (output_) output_->play(info.absoluteFilePath());
}

}  // namespace pirukan::qt

#include "platform/qt/common/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace pirukan::qt {

SoundPlayer::LoadBackend module_backend(QString path) {
  return [path]() -> SoundPlayer::MakeOutput {
    if (path.isEmpty()) return {};  // no module that is safe to load
    // The library stays loaded for the rest of the run.
    QLibrary module(path);
    auto make = reinterpret_cast<SoundOutputFactory>(module.resolve(sound_output_factory));
    if (!make) return {};
    return [make] { return std::unique_ptr<SoundOutput>(make()); };
  };
}

SoundPlayer::SoundPlayer(LoadBackend load) : load_(std::move(load)) {}

SoundPlayer::~SoundPlayer() {
  if (loader_.joinable()) loader_.join();
}

void SoundPlayer::play(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) {
    // The desktop's own sound stands in for a missing file; it still ends
    // the sound before it.
    if (output_) output_->stop();
    QApplication::beep();
    return;
  }
  if (output_) {
    output_->play(info.absoluteFilePath());
    return;
  }
  if (settled_) return;  // no back end
  pending_ = info.absoluteFilePath();
  if (loader_.joinable()) return;  // already loading
  loader_ = std::thread([this] {
    MakeOutput make = load_();
    QMetaObject::invokeMethod(
        &context_, [this, make = std::move(make)] { backend_loaded(make); }, Qt::QueuedConnection);
  });
}

void SoundPlayer::backend_loaded(const MakeOutput& make) {
  settled_ = true;
  if (make) output_ = make();
  if (!output_) return;
  // Every sound beside the first one is decoded now, so that none of them
  // starts late when its moment comes.
  const QFileInfo first(pending_);
  for (const QFileInfo& f : first.dir().entryInfoList({QStringLiteral("*.wav")}, QDir::Files))
    output_->load(f.absoluteFilePath());
  output_->play(pending_);
}

}  // namespace pirukan::qt

// The module pirukan_sound: SoundOutput on QSoundEffect, which plays nothing
// (and does not fail) where there is no audio device.
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/qt/sound_output.h"

namespace pirukan::qt {
namespace {
class SoundEffects : public SoundOutput {
 public:
  void play(const QString& file) override {
    auto& effect = effects_[file];
    if (!effect) {  // decoded once, on the file's first play
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(file));
    }
    if (current_) current_->stop();
    current_ = effect.get();
    effect->play();
  }

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
};
}  // namespace
}  // namespace pirukan::qt

extern "C" Q_DECL_EXPORT pirukan::qt::SoundOutput* pirukan_make_sound_output() {
  return new pirukan::qt::SoundEffects;
}

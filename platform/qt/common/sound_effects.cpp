// The module pirukan_sound: SoundOutput on QSoundEffect, which plays nothing
// (and does not fail) where there is no audio device.
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/qt/common/sound_output.h"

namespace pirukan::qt {
namespace {
class SoundEffects : public SoundOutput {
 public:
  void load(const QString& file) override { effect(file); }

  void play(const QString& file) override {
    QSoundEffect& next = effect(file);
    if (current_) current_->stop();
    current_ = &next;
    next.play();
  }

  void stop() override {
    if (current_) current_->stop();
    current_ = nullptr;
  }

 private:
  QSoundEffect& effect(const QString& file) {
    auto& e = effects_[file];
    if (!e) {
      e = std::make_unique<QSoundEffect>();
      e->setSource(QUrl::fromLocalFile(file));  // decoded in the background
    }
    return *e;
  }

  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
};
}  // namespace
}  // namespace pirukan::qt

extern "C" Q_DECL_EXPORT pirukan::qt::SoundOutput* pirukan_make_sound_output() {
  return new pirukan::qt::SoundEffects;
}

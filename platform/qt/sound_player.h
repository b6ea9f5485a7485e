#pragma once
// Plays the game's WAV files, one at a time. The back end is loaded on the
// first sound that exists, so start-up touches nothing of the audio system.
#include <QString>
#include <memory>

#include "platform/qt/sound_output.h"

namespace pirukan::qt {

class SoundPlayer {
 public:
  // A file that does not exist plays nothing; without the back end module
  // nothing plays either.
  void play(const QString& file);

 private:
  std::unique_ptr<SoundOutput> output_;
  bool tried_loading_ = false;
};

}  // namespace pirukan::qt

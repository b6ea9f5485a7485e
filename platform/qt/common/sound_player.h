#pragma once
// Plays the game's WAV files, one at a time. The back end is loaded on a
// worker thread when the first sound is asked for, so neither start-up nor
// the first sound waits for the audio libraries; the newest sound asked for
// meanwhile plays as soon as it is there.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "platform/qt/common/sound_output.h"

namespace pirukan::qt {

class SoundPlayer {
 public:
  // Makes the back end on the window thread; empty when there is none.
  using MakeOutput = std::function<std::unique_ptr<SoundOutput>()>;
  // Runs on the worker thread.
  using LoadBackend = std::function<MakeOutput()>;

  explicit SoundPlayer(LoadBackend load);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // A file that does not exist ends the sound playing and rings the
  // desktop's bell instead; without a back end nothing plays.
  void play(const QString& file);
  // The back end has been looked for (whether or not one was found).
  bool settled() const { return settled_; }

 private:
  void backend_loaded(const MakeOutput& make);

  LoadBackend load_;
  QObject context_;  // queued calls from the worker die with the player
  std::thread loader_;
  std::unique_ptr<SoundOutput> output_;
  bool settled_ = false;
  QString pending_;  // the newest sound asked for while the back end loads
};

// Loads the sound module at `path` (without suffix).
SoundPlayer::LoadBackend module_backend(QString path);

}  // namespace pirukan::qt

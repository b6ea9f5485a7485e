#pragma once
// The sound back end, kept in the module pirukan_sound beside the program.
// Qt's audio library and the many libraries under it load only when the
// first sound is asked for, and then off the window thread.
#include <QString>

namespace pirukan::qt {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Decodes an existing WAV file ahead, so its first play starts at once.
  virtual void load(const QString& absolute_file) = 0;
  // Starts an existing WAV file, ending the sound before it.
  virtual void play(const QString& absolute_file) = 0;
  // Ends the sound playing, if any.
  virtual void stop() = 0;
};

// The module's one export: `SoundOutput* pirukan_make_sound_output()`.
inline constexpr const char* sound_output_factory = "pirukan_make_sound_output";
using SoundOutputFactory = SoundOutput* (*)();

}  // namespace pirukan::qt

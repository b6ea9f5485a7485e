/*
 * Maps each Sound to its WAV file name, relative to the current directory, so the names are
 * written nowhere else.
 */
#include "platform/sounds.h"

namespace pirukan {

const char* sound_file(Sound s) {
  switch (s) {
    case Sound::start_up: return "効果音\\起動音.WAV";
    case Sound::about: return "効果音\\バージョン情報.WAV";
    case Sound::about_closed: return "効果音\\空.WAV";
    case Sound::molecule: return "効果音\\作成.wav";
    case Sound::many_molecules: return "効果音\\たくさん作成.wav";
    case Sound::quit: return "効果音\\終了音.WAV";
    case Sound::quit_other: return "効果音\\終了音２.WAV";
  }
  // Reached only for a value outside the enum's named members, which gets an empty name.
  return "";
}

}  // namespace pirukan

#pragma once
// The sound effects, named where they are played and mapped to their files
// here only.
namespace pirukan {

enum class Sound {
  start_up,        // 起動音: the title window appears
  about,           // バージョン情報: the about box comes to the front
  about_closed,    // 空: the about box closes
  molecule,        // 作成: a molecule forms
  many_molecules,  // たくさん作成: the fifth chain step and beyond
  quit,            // 終了音
  quit_other,      // 終了音２: the other quit sound, chosen at random
};

// The WAV file of a sound, relative to the current directory and written
// with backslashes, as the game names its files.
const char* sound_file(Sound s);

}  // namespace pirukan

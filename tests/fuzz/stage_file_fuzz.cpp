// The stage file: read whole or refused by file and line, with the game's
// and the editor's limits; a stage read whole can always be written back
// (the editor saves what it has read) and reads back the same.
#include "datafiles/atomic_write.h"
#include "datafiles/stage_file.h"
#include "fuzz_check.h"

using namespace pirukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int most : {most_falling_for_game, most_falling_for_editor}) {
    StageRecord stage;
    const bool read = fuzz::read_or_refuse("31.dat", [&] {
      FieldReader in = FieldReader::from_bytes("31.dat", bytes);
      stage = read_stage(in, most);
    });
    if (!read) continue;
    fuzz::check(stage.falling_count() <= most, "a falling list beyond the reader's limit");
    for (int h : stage.next_free_row) fuzz::check(h >= 1 && h <= rows + 1, "a column height outside 1..9");
    try {
      write_stage(fuzz::data_folder(), 31, stage);
    } catch (const DataFileError& e) {
      fuzz::finding(std::string("a stage read whole that cannot be written back: ") + e.what());
    }
    fuzz::check(read_stage_for_game(fuzz::data_folder(), 31) == stage, "a stage that changes on its way back");
  }
  return 0;
}

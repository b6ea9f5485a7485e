// The settings file in any of its three layouts: read whole or refused by
// file and line; a 1.6 file read whole writes back to the same record; the
// game loads it into its dialog and plays a little without reading outside
// any table.
#include "datafiles/atomic_write.h"
#include "datafiles/settings_file.h"
#include "fuzz_check.h"
#include "fuzz_game.h"

using namespace pirukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SettingsRecord record;
  const bool read = fuzz::read_or_refuse(settings_file_name, [&] {
    FieldReader in = FieldReader::from_bytes(settings_file_name, bytes);
    record = parse_settings(in);
  });
  if (read && !record.oldest_layout() && record.version >= 1.6) {
    const std::filesystem::path file = fuzz::data_folder() / "settings-copy.dat";
    write_data_file(file, settings_lines(record));
    FieldReader again = FieldReader::open(file);
    fuzz::check(parse_settings(again) == record, "a settings record that changes on its way back");
  }
  fuzz::put_file(fuzz::data_folder() / settings_file_name, bytes);
  fuzz::play_a_little(settings_file_name, read);
  return 0;
}

// The atom table: read whole or refused by file and line; whatever symbols
// it holds, games with and without fluorine fall and resolve from it without
// reading outside the board or the pool.
#include "datafiles/atom_table_file.h"
#include "fuzz_check.h"
#include "fuzz_game.h"

using namespace pirukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool read = fuzz::read_or_refuse(atom_table_file_name, [&] {
    FieldReader in = FieldReader::from_bytes(atom_table_file_name, bytes);
    parse_atom_table(in);
  });
  fuzz::put_file(fuzz::data_folder() / atom_table_file_name, bytes);
  fuzz::play_a_little(atom_table_file_name, read);
  return 0;
}

// The score file: read whole or refused by file and line; a table read whole
// can always be saved again (a ranking that cannot be saved would block
// every quit) and reads back the same.
#include "datafiles/score_file.h"
#include "fuzz_check.h"

using namespace pirukan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RankingTable table;
  const bool read = fuzz::read_or_refuse(score_file_name, [&] {
    FieldReader in = FieldReader::from_bytes(score_file_name, bytes);
    table = parse_ranking(in);
  });
  if (!read) return 0;
  try {
    write_ranking(fuzz::data_folder(), table);
  } catch (const DataFileError& e) {
    fuzz::finding(std::string("a table read whole that cannot be saved: ") + e.what());
  }
  fuzz::check(read_ranking(fuzz::data_folder()) == table, "a ranking that changes on its way back");
  return 0;
}

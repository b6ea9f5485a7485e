/*
 * Reads and writes the ranking table in one fixed order: half, then set, then place, with a score
 * and a name for each. parse_ranking and write_ranking must keep that order in step. place_for and
 * insert_at fit a new score into one list.
 */
#include "datafiles/score_file.h"

#include <vector>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "datafiles/file_errors.h"

namespace pirukan {
namespace {
std::string list_title(int half, int set, int place) {
  static constexpr std::array<const char*, ranking_sets> sets{"全て", "安定するもの", "中学生用",
                                                              "３つ以上", "カスタム"};
  // Names the field in error messages; places are shown counting from 1.
  return std::string(half == 1 ? "タイムマッチ" : "エンドレス") + "・" + sets[set] + "の " +
         std::to_string(place + 1) + " 位の";
}

}  // namespace

int place_for(const RankingList& list, std::int32_t score) {
  // Scores 50, 40, 40, 30, 0 and a new 40 give place 3, below both existing 40s.
  for (int p = 0; p < ranking_places; ++p)
    if (list[p].score < score) return p;
  return -1;
}

void insert_at(RankingList& list, int place, RankingEntry entry) {
  // Copying from the bottom up moves each entry before its slot is overwritten; the fifth entry is
  // lost.
  for (int p = ranking_places - 1; p > place; --p) list[p] = list[p - 1];
  list.at(place) = std::move(entry);
}

RankingTable parse_ranking(FieldReader& in) {
  RankingTable table;
  for (int h = 0; h < ranking_halves; ++h)
    for (int k = 0; k < ranking_sets; ++k)
      for (int p = 0; p < ranking_places; ++p) {
        RankingEntry& e = table.list(h, k)[p];
        e.score = in.integer(list_title(h, k, p) + "得点");
        e.name = in.text(list_title(h, k, p) + "名前");
      }
  return table;
}

RankingTable read_ranking(const std::filesystem::path& folder) {
  FieldReader in = FieldReader::open(folder / score_file_name);
  return parse_ranking(in);
}

void write_ranking(const std::filesystem::path& folder, const RankingTable& table) {
  std::vector<std::string> lines;
  for (const auto& half : table.lists)
    for (const RankingList& list : half)
      for (const RankingEntry& e : list) {
        // The format has no escape: a quote would end the name early.
        if (e.name.find('"') != std::string::npos)
          throw DataFileError(save_failure_text(folder / score_file_name,
                                                "名前「" + e.name + "」に「\"」があります"));
        // The name is quoted so that a comma in it stays part of the name.
        lines.push_back(std::to_string(e.score) + ",\"" + e.name + "\"");
      }
  write_data_file(folder / score_file_name, lines);
}

}  // namespace pirukan

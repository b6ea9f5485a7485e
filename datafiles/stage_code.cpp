/*
 * Turns a stage into a short text code and back. stage_code packs the column heights, the pieces
 * below each height, the goal and the falling list as fixed-width bit fields. It writes them five
 * bits per character after the mark and appends a check over everything before it. read_stage_code
 * cleans the text, verifies the mark, the alphabet and the check, then unpacks the same fields in
 * the same order. It requires the leftover bits to be zero padding, so field widths and order must
 * change on both sides together.
 */
#include "datafiles/stage_code.h"

#include <cstdint>
#include <vector>

#include "board/atoms.h"
#include "datafiles/storable_text.h"

namespace pirukan {
namespace {
// Base 32 without the letters that read as digits (I L O) and U.
constexpr std::string_view digits32 = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int check_characters = 4;  // 20 bits: a random change passes once in a million
// Field widths: four bits hold 0..15, five bits 0..31, and eight bits 0..255.
constexpr int piece_bits = 4, height_bits = 4, byte_bits = 8, count_bits = 5;
constexpr int piece_kinds = int(pieces.size());

class BitWriter {
 public:
  void put(unsigned value, int bits) {
    for (int b = bits - 1; b >= 0; --b) bits_.push_back((value >> b) & 1);
  }
  // In base 32, padded with zero bits to a whole character.
  std::string text() const {
    std::string out;
    for (std::size_t i = 0; i < bits_.size(); i += 5) {
      unsigned v = 0;
      // The bits 1011001 become two characters: 10110 is 22, giving "P", and 01 padded to 01000 is
      // 8, giving "8".
      for (std::size_t b = i; b < i + 5; ++b) v = v * 2 + (b < bits_.size() ? bits_[b] : 0);
      out += digits32[v];
    }
    return out;
  }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  explicit BitReader(const std::vector<int>& values) {
    // Each character yields five bits, most significant first, reversing text().
    for (int v : values)
      for (int b = 4; b >= 0; --b) bits_.push_back((v >> b) & 1);
  }
  unsigned get(int bits) {
    unsigned v = 0;
    for (int b = 0; b < bits; ++b) {
      // Running out of bits means the code was cut short or is not of this format.
      if (at_ == bits_.size()) broken();
      v = v * 2 + bits_[at_++];
    }
    return v;
  }
  // The padding: fewer than five bits left, all zero.
  bool ends_cleanly() const {
    // The writer pads with fewer than five bits, so five or more unread bits mean extra
    // characters.
    if (bits_.size() - at_ >= 5) return false;
    for (std::size_t b = at_; b < bits_.size(); ++b)
      if (bits_[b]) return false;
    return true;
  }
  [[noreturn]] static void broken() {
    throw StageCodeError("コードの中身が正しくありません。別の版で作られたか、壊れたコードです。");
  }

 private:
  std::vector<bool> bits_;
  std::size_t at_ = 0;
};

// A CRC-32 of the text before the check, its low 20 bits in base 32.
std::string check_of(std::string_view text) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char c : text) {
    crc ^= c;
    // Reflected CRC-32 computed one bit at a time: 0u - (crc & 1) is all ones when the low bit is
    // set, so the polynomial is applied only then.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  crc = ~crc;
  std::string out;
  // Takes the low 20 bits, five at a time, starting from the most significant.
  for (int i = check_characters - 1; i >= 0; --i) out += digits32[(crc >> (5 * i)) & 31];
  return out;
}

// 0 for "", 1..9 for the rows of `pieces`, -1 for anything else.
int piece_number(std::string_view symbol) {
  // An empty cell is 0, so piece kinds are numbered from 1.
  if (symbol.empty()) return 0;
  for (int i = 0; i < piece_kinds; ++i)
    if (pieces[i].symbol == symbol) return i + 1;
  return -1;
}

[[noreturn]] void uncodable(const std::string& why) {
  throw StageCodeError("この問題はコードにできません：" + why);
}

std::string unknown_piece(const std::string& where, const std::string& symbol) {
  return where + "の「" + symbol + "」はゲームの駒ではありません（H C O N S Cl F ◇ ◆ だけがコードにできます）。";
}

void put_board(BitWriter& out, const StageRecord& s) {
  for (int x = 1; x <= columns; ++x) {
    // next_free_row is one above the top piece, so a value of 4 means a height of 3.
    const int height = s.next_free_row[x - 1] - 1;
    if (height < 0 || height > rows) uncodable(std::to_string(x) + " 列目の高さが正しくありません。");
    out.put(unsigned(height), height_bits);
  }
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) {
      const std::string& symbol = s.board[cell_index(x, y)];
      const int n = piece_number(symbol);
      if (n < 0) uncodable(unknown_piece(std::to_string(x) + " 列目 " + std::to_string(y) + " 段目", symbol));
      // Only cells below the free row are coded. A piece above it would be lost on decoding, so
      // the stage is refused instead.
      if (y < s.next_free_row[x - 1])
        out.put(unsigned(n), piece_bits);
      else if (n != 0)
        uncodable(std::to_string(x) + " 列目の " + std::to_string(y) + " 段目の駒が列の高さより上に浮いています。");
    }
}

void put_goal_and_list(BitWriter& out, const StageRecord& s) {
  for (int v : {int(s.goal_type), s.goal_target})
    if (v < 0 || v > 255) uncodable("ノルマの数が 0 から 255 の外です（" + std::to_string(v) + "）。");
  out.put(unsigned(s.goal_type), byte_bits);
  out.put(unsigned(s.goal_target), byte_bits);
  if (s.falling_count() > most_falling_for_game)
    uncodable("落ちる物は 24 個までです（" + std::to_string(s.falling_count()) + " 個）。");
  out.put(unsigned(s.falling_count()), count_bits);
  for (std::size_t i = 0; i < s.falling_list.size(); ++i) {
    const int n = piece_number(s.falling_list[i]);
    // An empty symbol is refused here too, since the decoder treats a 0 in the list as broken.
    if (n <= 0) uncodable(unknown_piece(std::to_string(i + 1) + " 番目に落ちる物", s.falling_list[i]));
    out.put(unsigned(n), piece_bits);
  }
}

std::string piece_symbol(unsigned n) { return n == 0 ? "" : std::string(pieces[n - 1].symbol); }

StageRecord stage_of_bits(BitReader& in) {
  StageRecord s;
  for (int x = 1; x <= columns; ++x) {
    const unsigned height = in.get(height_bits);
    // The decoder repeats the encoder's range checks, so even a code whose check happens to match
    // cannot produce an out-of-range board.
    if (height > unsigned(rows)) BitReader::broken();
    s.next_free_row[x - 1] = int(height) + 1;
  }
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y < s.next_free_row[x - 1]; ++y) {
      const unsigned n = in.get(piece_bits);
      if (n > unsigned(piece_kinds)) BitReader::broken();
      s.board[cell_index(x, y)] = piece_symbol(n);
    }
  s.goal_type = GoalType(in.get(byte_bits));
  s.goal_target = int(in.get(byte_bits));
  const unsigned count = in.get(count_bits);
  if (count > unsigned(most_falling_for_game)) BitReader::broken();
  for (unsigned i = 0; i < count; ++i) {
    const unsigned n = in.get(piece_bits);
    if (n == 0 || n > unsigned(piece_kinds)) BitReader::broken();
    s.falling_list.push_back(piece_symbol(n));
  }
  if (!in.ends_cleanly()) BitReader::broken();
  // The comment and the drop text are not in the code: the comment is fixed and the drop text is
  // derived from the falling list.
  s.stage_comment = coded_stage_comment;
  s.stage_drop_text = drop_text_for(s.falling_list);
  return s;
}

// The code without spaces and line breaks, in capitals.
std::string cleaned(std::string_view code) {
  std::string out;
  for (char c : code) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    // Only ASCII lowercase letters are raised; other bytes, including UTF-8, pass through for the
    // alphabet check to report.
    out += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  return out;
}

// "PK" and a version number up to the hyphen: the code of another version
// is told from a text that is no code at all.
void check_mark(const std::string& code) {
  if (code.starts_with(stage_code_mark)) return;
  const std::size_t hyphen = code.find('-');
  // Input that lacks the mark but reads "PK", then only digits, then a hyphen (such as "PK7-AB")
  // is taken for another version's code.
  if (code.starts_with("PK") && hyphen != std::string::npos && hyphen > 2 &&
      code.find_first_not_of("0123456789", 2) == hyphen)
    throw StageCodeError("このコードは別の版のゲームのものです（" + code.substr(0, hyphen) +
                         "）。この版で遊べるのは「" + std::string(stage_code_mark) + "」で始まるコードです。");
  throw StageCodeError("問題のコードではありません。問題のコードは「" + std::string(stage_code_mark) +
                       "」で始まります。");
}
}  // namespace

std::string stage_code_check(std::string_view text) { return check_of(text); }

std::string stage_code(const StageRecord& stage) {
  BitWriter out;
  put_board(out, stage);
  put_goal_and_list(out, stage);
  const std::string text = std::string(stage_code_mark) + out.text();
  return text + check_of(text);
}

StageRecord read_stage_code(std::string_view code) {
  // The length is checked on the raw input, so spaces and line breaks count toward it.
  if (code.size() > longest_stage_code) throw StageCodeError("長すぎます。問題のコードではありません。");
  const std::string text = cleaned(code);
  if (text.empty()) throw StageCodeError("コードが空です。");
  check_mark(text);
  const std::size_t body = stage_code_mark.size();
  std::vector<int> values;
  for (std::size_t i = body; i < text.size(); ++i) {
    const std::size_t v = digits32.find(text[i]);
    if (v == std::string_view::npos) {
      // The offending character is shown whole, with its length taken from its lead byte.
      const std::size_t length = utf8_sequence_length(text[i]);
      throw StageCodeError("コードに使えない文字があります（「" + text.substr(i, length) + "」）。");
    }
    values.push_back(int(v));
  }
  // The check covers the cleaned text before it, mark included, so spaces and letter case in a
  // pasted code do not affect it. At least one body character must come before the check.
  if (values.size() <= std::size_t(check_characters) ||
      check_of(std::string_view(text).substr(0, text.size() - check_characters)) !=
          std::string_view(text).substr(text.size() - check_characters))
    throw StageCodeError("コードが壊れています。写し間違いがないか、途中で切れていないか確かめて下さい。");
  values.resize(values.size() - check_characters);
  BitReader in(values);
  return stage_of_bits(in);
}

}  // namespace pirukan

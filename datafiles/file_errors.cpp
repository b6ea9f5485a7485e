/*
 * Builds Japanese messages the player can act on. system_reason maps errno values to wording, and
 * the two failure texts wrap a reason with the file's name, putting the full path on a second
 * line.
 */
#include "datafiles/file_errors.h"

#include <cerrno>
#include <cstring>

namespace pirukan {

std::string system_reason(int error, Access access) {
  switch (error) {
    case ENOENT: return "ファイルがありません";
    case ENOTDIR: return "途中のフォルダーがありません";
    case EISDIR: return "同じ名前のフォルダーがあります";
    case EACCES:
    case EPERM:
      // Permission errors are the only ones whose wording depends on whether the file was being
      // read or saved.
      return access == Access::saving ? "書き込みが許可されていません" : "読み込みが許可されていません";
    case EROFS: return "読み込み専用の場所です";
    case ENOSPC: return "ディスクがいっぱいです";
    case EDQUOT: return "ディスクの使用量の上限に達しました";
    case EFBIG: return "ファイルが大きすぎます";
    case EIO: return "ディスクの読み書きに失敗しました";
    case ELOOP: return "シンボリックリンクをたどれません";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case ENOMEM: return "メモリーが足りません";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使っています";
    default: return "システムエラー " + std::to_string(error) + "（" + std::strerror(error) + "）";
  }
}

std::string too_big_text(std::size_t size_limit) {
  // The limit is shown in whole kilobytes, rounded down: the default 1048576-byte limit reads
  // "1024 KB".
  return "大きすぎます（" + std::to_string(size_limit / 1024) + " KB まで）";
}

std::string open_failure_text(const std::filesystem::path& file, const std::string& why) {
  return file.filename().string() + " を開けません：" + why + "。\n" + file.string();
}

std::string save_failure_text(const std::filesystem::path& file, const std::string& why) {
  return file.filename().string() + " を保存できません：" + why + "。\n" + file.string();
}

}  // namespace pirukan

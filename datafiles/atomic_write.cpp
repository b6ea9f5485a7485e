#include "datafiles/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"

namespace pirukan {

void write_data_file(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  const std::string name = file.filename().string();
  std::string utf8;
  for (const std::string& l : lines) utf8 += l + "\r\n";
  std::optional<std::string> bytes = cp932::from_utf8(utf8);
  if (!bytes) throw DataFileError(name + " に書けない文字があります。");

  std::filesystem::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw DataFileError(name + " を書き込めません（" + file.parent_path().string() + "）。");
  const char* p = bytes->data();
  std::size_t left = bytes->size();
  bool ok = true;
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) ok = false;
    else {
      p += n;
      left -= std::size_t(n);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    throw DataFileError(name + " を書き込めません（" + file.parent_path().string() + "）。");
  }
}

}  // namespace pirukan

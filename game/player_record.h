#pragma once
// A record the game keeps in the player's own folder (the stages' records,
// the days' puzzles cleared): read at once, written whole after each
// change. A file that cannot be read is said and never written over, the
// record kept in memory for the run; a failed write is said. Without a
// file, the record lives in memory only.
#include <filesystem>
#include <string>

#include "datafiles/field_reader.h"
#include "platform/seam.h"

namespace pirukan {

template <class Record>
class PlayerRecord {
 public:
  using Reader = Record (*)(const std::filesystem::path&);
  using Writer = void (*)(const std::filesystem::path&, const Record&);
  // `what` names the record in the player's words ("ステージの記録").
  PlayerRecord(std::string what, Reader read, Writer write) : what_(std::move(what)), read_(read), write_(write) {}

  const Record& get() const { return record_; }

  void open(std::filesystem::path file, WindowSystem& ws) {
    file_ = std::move(file);
    try {
      record_ = read_(file_);
    } catch (const DataFileError& e) {
      writable_ = false;
      ws.ask({"", std::string(e.what()) + "\r\n" + what_ + "はこのままでは保存されません。", Icon::exclamation,
              Buttons::ok, Answer::ok});
    }
  }

  template <class Change>
  void change(Change&& c, WindowSystem& ws) {
    c(record_);
    if (file_.empty() || !writable_) return;
    try {
      std::filesystem::create_directories(file_.parent_path());
      write_(file_, record_);
    } catch (const std::exception& e) {
      ws.ask({"", what_ + "を保存できませんでした。\r\n" + e.what(), Icon::exclamation, Buttons::ok, Answer::ok});
    }
  }

 private:
  std::string what_;
  Reader read_;
  Writer write_;
  Record record_{};
  std::filesystem::path file_;
  bool writable_ = true;
};

}  // namespace pirukan

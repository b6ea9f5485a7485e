/*
 * Runs quota-mode advice searches on two threads, one per kind of question, each with its own stop
 * flag. Asking again stops and joins that kind's previous search first. The answer is queued to an
 * object on the window's thread and reaches deliver_ only if its flag is still clear.
 */
#include "platform/qt/game/background_advice.h"

#include <QMetaObject>

#include "solver/advisor.h"

namespace pirukan::qt {

BackgroundAdvice::BackgroundAdvice(std::function<void(const std::function<void()>&)> deliver)
    : deliver_(std::move(deliver)) {}

BackgroundAdvice::~BackgroundAdvice() {
  // A joinable std::thread must be joined before destruction or std::terminate runs; setting the
  // flag first keeps the join from waiting out a whole search.
  way_.stop_search();
  check_.stop_search();
}

void BackgroundAdvice::Lane::stop_search() {
  if (stop) stop->store(true);
  if (search.joinable()) search.join();
}

template <class Answer>
void BackgroundAdvice::ask(Lane& lane, std::function<Answer(const std::atomic<bool>*)> search,
                           std::function<void(Answer)> answered) {
  lane.stop_search();
  // A fresh flag for each question: the old thread keeps its own copy, now true, so its late
  // answer is dropped while the new search runs.
  lane.stop = std::make_shared<std::atomic<bool>>(false);
  lane.search = std::thread([this, search = std::move(search), answered = std::move(answered), stop = lane.stop] {
    Answer answer = search(stop.get());
    // Asked again meanwhile: checked once more on the window's thread, where
    // the newer question set the flag before this answer could arrive.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, answered, answer = std::move(answer), stop] {
          if (!stop->load()) deliver_([&] { answered(answer); });
        },
        Qt::QueuedConnection);
  });
}

void BackgroundAdvice::ask_way_on(AdviceQuestion q, std::function<void(Advice)> answered) {
  ask<Advice>(
      way_,
      [q = std::move(q)](const std::atomic<bool>* stop) {
        return solve::shortest_way_on(q, stop, q.hint ? hint_seconds : 0);
      },
      std::move(answered));
}

void BackgroundAdvice::ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) {
  ask<std::optional<bool>>(
      check_,
      [q = std::move(q)](const std::atomic<bool>* stop) { return solve::clearable(solve::shortest_way_on(q, stop)); },
      std::move(answered));
}

}  // namespace pirukan::qt

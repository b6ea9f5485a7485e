#include "platform/qt/game/background_advice.h"

#include <QMetaObject>

#include "solver/advisor.h"

namespace pirukan::qt {

BackgroundAdvice::BackgroundAdvice(std::function<void(const std::function<void()>&)> deliver)
    : deliver_(std::move(deliver)) {}

BackgroundAdvice::~BackgroundAdvice() { stop_search(); }

// Beside a check that may still run: each search has a game of its own.
Advice BackgroundAdvice::way_on(const AdviceQuestion& q) { return solve::shortest_way_on(q); }

void BackgroundAdvice::stop_search() {
  if (stop_) stop_->store(true);
  if (search_.joinable()) search_.join();
}

void BackgroundAdvice::ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) {
  stop_search();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  search_ = std::thread([this, q = std::move(q), answered = std::move(answered), stop = stop_] {
    const std::optional<bool> clearable = solve::clearable(solve::shortest_way_on(q, stop.get()));
    // Asked again meanwhile: checked once more on the window's thread, where
    // the newer question set the flag before this answer could arrive.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, answered, clearable, stop] {
          if (!stop->load()) deliver_([&] { answered(clearable); });
        },
        Qt::QueuedConnection);
  });
}

}  // namespace pirukan::qt

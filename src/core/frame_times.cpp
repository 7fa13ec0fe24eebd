/*
 * Keeps the last 120 frames' update, draw and present times in a ring buffer that add fills and
 * that recent, average and highest read back, newest first.
 */
#include "core/frame_times.h"

#include <algorithm>
#include <chrono>

double wallMillis() {
  using clock = std::chrono::steady_clock;
  return std::chrono::duration<double, std::milli>(clock::now().time_since_epoch()).count();
}

void TFrameTimes::add(float update, float draw, float present) {
  frames_[next_] = {update, draw, present};
  // next_ wraps after 120 and overwrites the oldest frame; count_ stops growing at 120.
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

void TFrameTimes::clear() { next_ = count_ = 0; }

const TFrameTimes::Frame& TFrameTimes::recent(std::size_t i) const {
  // With next_ at 0, the newest frame sits in slot 119, one behind the write position.
  return frames_[(next_ + kFrames - 1 - i) % kFrames];
}

TFrameTimes::Frame TFrameTimes::average() const {
  Frame sum;
  for (std::size_t i = 0; i < count_; ++i) {
    const Frame& f = recent(i);
    sum.update += f.update;
    sum.draw += f.draw;
    sum.present += f.present;
  }
  // With no frames, the zero sum is returned, so there is no division by zero.
  if (count_ == 0) return sum;
  const float n = static_cast<float>(count_);
  return {sum.update / n, sum.draw / n, sum.present / n};
}

TFrameTimes::Frame TFrameTimes::highest() const {
  Frame top;
  for (std::size_t i = 0; i < count_; ++i) {
    const Frame& f = recent(i);
    top.update = std::max(top.update, f.update);
    top.draw = std::max(top.draw, f.draw);
    top.present = std::max(top.present, f.present);
  }
  return top;
}

TFrameTimes& frameTimes() {
  static TFrameTimes* const times = new TFrameTimes;  // lives as long as the process
  return *times;
}

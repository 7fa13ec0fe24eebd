#pragma once
// Where a frame's time goes, for the developer overlay: the wall-clock milliseconds of
// update, draw and present of the most recent frames.
#include <array>
#include <cstddef>

// Milliseconds of the monotonic wall clock (never the game's own, possibly fake, clock).
double wallMillis();

class TFrameTimes {
 public:
  static constexpr std::size_t kFrames = 120;
  struct Frame {
    float update = 0, draw = 0, present = 0;
  };

  void add(float update, float draw, float present);
  void clear();
  std::size_t count() const { return count_; }
  // The i-th most recent frame (0 the newest); i must be below count().
  const Frame& recent(std::size_t i) const;
  Frame average() const;
  Frame highest() const;

 private:
  std::array<Frame, kFrames> frames_{};
  std::size_t next_ = 0, count_ = 0;
};

// The table's frames.
TFrameTimes& frameTimes();

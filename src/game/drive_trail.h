#pragma once
// The glittering trail a long drive sends from the deck to the multiplier display. Its
// last emitter carries the drive's length; when that emitter ends, the multiplier rises
// and two chains of glitter run on to the bulb that shows it.
#include "effects/particles.h"

class TMainGame;

// The last emitter of a drive trail: its end raises the table's multiplier.
class TDriveTrailEmitter : public TEmitter {
 public:
  void destroy() override;
  // The multiplier step for the drive this emitter carries.
  void destroy1() override;
};

// Lays the trail for a drive of driveLength cards that has just ended.
void driveTrail(TMainGame& game, int driveLength);

#pragma once
// Start-up figures for the start-up benchmark: with TARNWICK_STARTUP_TIMES set, the game
// tells on stderr when each moment of its start first comes ("first picture", "menu
// clickable"), in milliseconds since the program was loaded, with its memory then.

// Milliseconds since the program was loaded (taken before main).
double msSinceProcessStart();
// The process's resident and anonymous (heap, not file-backed) memory in MiB; 0 where the
// system does not tell.
double residentMiB();
double anonymousMiB();
// Tells the moment once per run, the first time it is called with that name (a literal).
void noteStartupMoment(const char* moment);

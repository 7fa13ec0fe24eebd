#pragma once
// The sound manager: effects by name, each with up to six voices at once, and music that
// crossfades from one piece to the next. The catalogue "data/globalSnd.dat" names both;
// effects load at start-up, music when first asked for. Volumes come from the options.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

struct TSoundData {
  static constexpr int kVoices = 6;
  std::string id;
  std::string url;
  SoundPtr snd;
  std::array<ChannelPtr, kVoices> chn;
  std::string typ;
  int requests = 0;  // how often the game asked for it (while effects were audible)

  // Starts the effect on the first free voice at the given volume; skipped when all six
  // are busy or the sound did not load.
  void playMe(float volume);
  // The same at playback rate n / 25 (n at most 25; a negative n plays at rate 1/25).
  void playWithRate(int n, float volume);
  // Frees the voices that have finished.
  void update();
  int busyVoices() const;
};

struct TMusicData {
  std::string id;
  std::string url;
  SoundPtr snd;
  int loop = 0;
};

using SoundDataPtr = std::shared_ptr<TSoundData>;
using MusicDataPtr = std::shared_ptr<TMusicData>;

class TGlobalSnd {
 public:
  std::vector<MusicDataPtr> musics;
  std::vector<SoundDataPtr> sounds;
  ChannelPtr newMusicCHN;
  ChannelPtr oldMusicCHN;
  MusicDataPtr oldMusicData;
  MusicDataPtr newMusicData;
  float musicSpecVol = 0.5f;
  float newPer = 0;
  float oldPer = 0;
  // The music volume last given to setMusicVol, and the effects volume: both as the
  // player set them in the options.
  float musicVol = 0;
  float soundVol = 0.5f;

  // Reads the catalogue: the music entries (not loaded yet) and the effects (loaded).
  void setup(const std::string& catalogue = "data/globalSnd.dat");
  // Per frame: the streamed music fed, the crossfade and the effects' finished voices.
  void update();
  // Loads the music at 1-based catalogue position `index`.
  void _setupExctMusic(int index);

  void click() { playMySound("click"); }
  void over() {}
  void winLevel() { playMyMusic("match-win"); }
  void loseLevel() { playMyMusic("match-lost"); }
  void playMySound(const std::string& name);
  void playMySound(const SoundDataPtr& sound);
  // A random one of the first seven pieces of the catalogue.
  void playLevelMusic();
  void stopAllMusic();
  void playMusicBack();
  // "level-" + n, loaded first when needed.
  void playLevelSound(int n);
  // Starts a piece, crossfading from the one playing; a piece asked for again starts again.
  void playMyMusic(const std::string& name);
  void playMyMusic(const MusicDataPtr& music);
  void setSoundVol(float volume) { soundVol = volume; }
  void setMusicVol(float volume);
  MusicDataPtr getMusicData(const std::string& name) const;
  SoundDataPtr getSoundData(const std::string& name) const;
  bool mustPlayNewMusic();
  void pauseSounds();
  void resumeSounds();
  void stopMusic();
  // The current piece becomes the outgoing one and fades out.
  void hideMusic();

 private:
  void loadMusic(TMusicData& music);
  float channelVolume(float per) const { return musicVol * per * musicSpecVol; }
};

// The one sound manager, made at start-up.
TGlobalSnd& globalSnd();

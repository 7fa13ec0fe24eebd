/*
 * Keeps the catalogue of effects and music and plays them on audio channels. setup reads the
 * catalogue, loading each effect at once and only listing the music; a piece is loaded by
 * playLevelSound or _setupExctMusic and started by playMyMusic. Music runs on two channels, the
 * incoming one rising through newPer and the outgoing one falling through oldPer. On every frame
 * update applies both volumes and stops the outgoing channel once it is silent. Each volume is the
 * player's setting times the fade times musicSpecVol.
 */
#include "sound/global_snd.h"

#include <algorithm>

#include "core/delta_time.h"
#include "data/record_file.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/text.h"

namespace {

constexpr int kMaxCatalogueEntries = 500;
constexpr float kFadeRate = 0.03f;  // a crossfade takes about 33 frames

bool isPlaying(const ChannelPtr& channel) { return channel && channel->playing(); }

}  // namespace

TGlobalSnd& globalSnd() {
  static TGlobalSnd* const instance = new TGlobalSnd;  // lives as long as the process
  return *instance;
}

// Effects ------------------------------------------------------------------------------------

void TSoundData::playMe(float volume) {
  if (!snd) return;
  for (ChannelPtr& voice : chn) {
    // A voice that has finished is cued again in place, just like an empty one.
    if (voice && voice->playing()) continue;
    voice = snd->cue();
    voice->setVolume(volume);
    voice->setPaused(false);
    return;
  }
}

void TSoundData::playWithRate(int n, float volume) {
  if (!snd) return;
  n = std::min(n, 25);
  if (n < 0) n = 1;
  // These plays are not kept in chn, so the six-voice limit does not apply to them and busyVoices
  // does not count them.
  const ChannelPtr voice = snd->cue();
  // n 10 plays at 0.4 of the normal rate.
  voice->setRate(static_cast<float>(n) / 25.0f);
  voice->setVolume(volume);
  voice->setPaused(false);
}

void TSoundData::update() {
  for (ChannelPtr& voice : chn)
    if (voice && !voice->playing()) voice.reset();
}

int TSoundData::busyVoices() const {
  return static_cast<int>(std::count_if(chn.begin(), chn.end(), [](const ChannelPtr& c) { return c && c->playing(); }));
}

// Catalogue ----------------------------------------------------------------------------------

void TGlobalSnd::setup(const std::string& catalogue) {
  const TRCMFile file = openRecordFile(catalogue);
  // Each list is cleared before it is filled, so a second setup replaces the catalogue.
  musics.clear();
  const int musicCount = readRecordCount(file, "globalSnd::musics", kMaxCatalogueEntries, catalogue);
  for (int n = 1; n <= musicCount; ++n) {
    const std::string key = "globalSnd::music" + std::to_string(n);
    auto music = std::make_shared<TMusicData>();
    music->id = file.getString(key + "::id");
    music->loop = static_cast<int>(file.getFloat(key + "::loop"));
    music->url = readContentPath(file, key + "::url", catalogue);
    // Named here so a missing piece shows at every start, not only when it is asked for.
    if (fileType(music->url) != 1) notify("NO FILE: " + music->url);
    musics.push_back(music);
  }
  sounds.clear();
  const int soundCount = readRecordCount(file, "globalSnd::sounds", kMaxCatalogueEntries, catalogue);
  for (int n = 1; n <= soundCount; ++n) {
    const std::string key = "globalSnd::snd" + std::to_string(n);
    auto sound = std::make_shared<TSoundData>();
    sound->id = file.getString(key + "::id");
    sound->url = readContentPath(file, key + "::url", catalogue);
    // An effect without a url keeps a null sound, and playMe stays silent for it.
    if (!sound->url.empty()) sound->snd = TSound::load(sound->url);  // a failure says so on stderr
    sounds.push_back(sound);
  }
}

void TGlobalSnd::loadMusic(TMusicData& music) {
  if (music.snd) return;
  // Streamed: a piece of music stays compressed, a few seconds decoded ahead of the ear.
  const int flags = (music.loop ? SOUND_LOOP : 0) | SOUND_STREAM;
  music.snd = TSound::load(music.url, flags);
  if (!music.snd)
    notify("NIE UDALO SIE ZALADOWAC: " + music.url + " FILETYPE : " + std::to_string(fileType(music.url)));
}

void TGlobalSnd::_setupExctMusic(int index) {
  if (index < 1 || index > static_cast<int>(musics.size())) return;
  loadMusic(*musics[static_cast<size_t>(index - 1)]);
}

MusicDataPtr TGlobalSnd::getMusicData(const std::string& name) const {
  for (const MusicDataPtr& m : musics)
    if (str::equalsIgnoreCase(m->id, name)) return m;
  return nullptr;
}

SoundDataPtr TGlobalSnd::getSoundData(const std::string& name) const {
  for (const SoundDataPtr& s : sounds)
    if (str::equalsIgnoreCase(s->id, name)) return s;
  return nullptr;
}

// Effects by name ------------------------------------------------------------------------------

void TGlobalSnd::playMySound(const std::string& name) {
  if (soundVol <= 0 || name.empty()) return;
  playMySound(getSoundData(name));
}

void TGlobalSnd::playMySound(const SoundDataPtr& sound) {
  if (soundVol <= 0 || !sound) return;
  ++sound->requests;
  sound->playMe(soundVol);
}

// Music --------------------------------------------------------------------------------------

bool TGlobalSnd::mustPlayNewMusic() { return !isPlaying(newMusicCHN); }

void TGlobalSnd::playMyMusic(const std::string& name) {
  if (name.empty()) return;
  playMyMusic(getMusicData(name));
}

void TGlobalSnd::playMyMusic(const MusicDataPtr& music) {
  // A piece not loaded yet is skipped; in this file only playLevelSound and _setupExctMusic load
  // music, so winLevel and loseLevel play only what was loaded before.
  if (!music || !music->snd) return;
  // Only a piece still playing is handed over to fade out; if it has stopped, the outgoing channel
  // stays as it was.
  if (!mustPlayNewMusic()) {
    // The piece playing becomes the outgoing one and fades out from where it is.
    if (oldMusicCHN && oldMusicCHN != newMusicCHN) oldMusicCHN->stop();
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    oldPer = 1;
    oldMusicCHN->setVolume(channelVolume(oldPer));
  }
  // The new channel starts silent and rises in update; with musicVol 0.8 and newPer 0.5 it plays
  // at 0.8 × 0.5 × 0.5 = 0.2.
  newPer = 0;
  newMusicCHN = music->snd->cue();
  newMusicData = music;
  newMusicCHN->setVolume(channelVolume(newPer));
  newMusicCHN->setPaused(false);
}

void TGlobalSnd::playLevelMusic() {
  if (musics.empty()) return;
  // With fewer than seven pieces the choice is among those there are.
  const int last = std::min(7, static_cast<int>(musics.size()));
  playMyMusic(musics[static_cast<size_t>(rndInt(1, last) - 1)]);
}

void TGlobalSnd::playLevelSound(int n) {
  const std::string name = "level-" + std::to_string(n);
  if (const MusicDataPtr music = getMusicData(name)) {
    loadMusic(*music);
    playMyMusic(music);
  }
}

void TGlobalSnd::stopAllMusic() {
  // Paused, not stopped, so playMusicBack and resumeSounds carry on from the same place.
  for (const ChannelPtr& c : {oldMusicCHN, newMusicCHN})
    if (isPlaying(c)) c->setPaused(true);
}

void TGlobalSnd::playMusicBack() {
  if (!newMusicData) return;
  // With no channel, as after setMusicVol(0) or hideMusic, the piece starts again from the
  // beginning.
  if (newMusicCHN)
    newMusicCHN->setPaused(false);
  else
    playMyMusic(newMusicData);
}

void TGlobalSnd::pauseSounds() { stopAllMusic(); }

void TGlobalSnd::resumeSounds() {
  for (const ChannelPtr& c : {oldMusicCHN, newMusicCHN})
    if (c) c->setPaused(false);
}

void TGlobalSnd::stopMusic() {
  // Stopped but kept; setMusicVol(0) also drops the current channel.
  for (const ChannelPtr& c : {oldMusicCHN, newMusicCHN})
    if (isPlaying(c)) c->stop();
}

void TGlobalSnd::hideMusic() {
  if (oldMusicCHN && oldMusicCHN != newMusicCHN) oldMusicCHN->stop();
  oldMusicCHN = newMusicCHN;
  // newMusicData stays set, so playMusicBack can start the piece again.
  newMusicCHN = nullptr;
}

void TGlobalSnd::setMusicVol(float v) {
  if (musicVol == 0 && v > 0) {
    // Music switched back on starts its piece again.
    musicVol = v;
    // musicVol is set first, so the piece cued anew is heard at the new volume; when
    // setMusicVol(0) has dropped the channel, there is nothing left to fade out.
    playMyMusic(newMusicData);
  } else {
    // musicVol still holds the old setting here, so the new one is applied directly rather than
    // through channelVolume.
    if (oldMusicCHN) oldMusicCHN->setVolume(v * oldPer * musicSpecVol);
    if (newMusicCHN) newMusicCHN->setVolume(v * newPer * musicSpecVol);
  }
  if (v == 0) {
    stopMusic();
    newMusicCHN = nullptr;
  }
  musicVol = v;
}

void TGlobalSnd::update() {
  updateAudio();
  approach(newPer, 1, kFadeRate);
  approach(oldPer, 0, kFadeRate);
  if (isPlaying(oldMusicCHN)) {
    // A silent outgoing channel is stopped and dropped, so the next crossfade finds it free.
    if (oldPer == 0) {
      oldMusicCHN->stop();
      oldMusicCHN = nullptr;
    } else {
      oldMusicCHN->setVolume(channelVolume(oldPer));
    }
  }
  if (isPlaying(newMusicCHN)) newMusicCHN->setVolume(channelVolume(newPer));
  for (const SoundDataPtr& s : sounds) s->update();
}

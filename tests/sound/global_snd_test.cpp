// The sound manager with a catalogue of its own tones, running silently on the fake clock:
// silent channels last exactly as long as their sounds, so voices, fades and crossfades
// can be followed frame by frame.

#include "sound/global_snd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "support/harness.h"
#include "support/heard_effects.h"
#include "support/ogg_tone.h"

namespace {

namespace fs = std::filesystem;

// Every test gets a fresh manager with no audio device, so channels play silently and finish
// exactly when their sound ends on the fake clock.
class SoundManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The audio is closed before the device is forced off, so the manager cannot reuse a device
    // opened earlier in the run.
    closeAudio();
    forceNoAudioDevice(true);
    useFakeClock(true);
    setFakeClock(1'000'000);
    setFrameStep(1);
    folder_ = harness::makeTempFolder("sounds");
    // Catalogue paths are relative to the installation folder, here the test's own.
    savedDir_ = fs::current_path();
    // Moved here so the catalogue's relative urls resolve; TearDown moves back.
    fs::current_path(folder_);
    write("tone.ogg", harness::encodeTone(1, 22050, 11025));   // 500 ms
    write("song.ogg", harness::encodeTone(2, 22050, 44100));   // 2 s, looped
    write("tune.ogg", harness::encodeTone(2, 22050, 44100));
    // Two entries, level-3 and gone, name none.ogg, which is never written, so setup must report
    // it without dropping either entry.
    harness::writeFile(folder_ + "/globalSnd.dat",
                       "globalSnd {\n"
                       " musics = 4\n"
                       " music1 {\n id = \"title\"\n loop = 1\n url = \"song.ogg\"\n }\n"
                       " music2 {\n id = \"level-2\"\n loop = 1\n url = \"tune.ogg\"\n }\n"
                       " music3 {\n id = \"level-3\"\n loop = 1\n url = \"none.ogg\"\n }\n"
                       " music4 {\n id = \"story\"\n loop = 1\n url = \"tune.ogg\"\n }\n"
                       " sounds = 2\n"
                       " snd1 {\n id = \"Tick\"\n url = \"tone.ogg\"\n }\n"
                       " snd2 {\n id = \"gone\"\n url = \"none.ogg\"\n }\n"
                       "}\n");
    snd = TGlobalSnd{};
    // Setup's complaints go to stderr, which is captured for the first test to check.
    testing::internal::CaptureStderr();
    snd.setup("globalSnd.dat");
    setupSaid = testing::internal::GetCapturedStderr();
    // Only title and story (entries 1 and 4) are loaded, as start-up does; level-2 and level-3
    // wait for a level to ask.
    snd._setupExctMusic(1);
    snd._setupExctMusic(4);
    // Music channels later read 0.8 times a fixed gain of 0.5, which is 0.4, and effects read 0.5.
    snd.setMusicVol(0.8f);
    snd.setSoundVol(0.5f);
  }
  void TearDown() override {
    snd.stopMusic();
    closeAudio();
    forceNoAudioDevice(false);
    fs::current_path(savedDir_);
  }

  void write(const char* name, const std::vector<unsigned char>& bytes) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Frames of the manager's update, 1/60 s apart on the fake clock.
  void frames(int n) {
    // Each step adds 17 ms before the update, so 20 frames are 340 ms and 30 frames are 510 ms,
    // just past the 500 ms tone.
    for (int i = 0; i < n; ++i) {
      advanceFakeClock(17);
      snd.update();
    }
  }

  std::string folder_;
  fs::path savedDir_;
  std::string setupSaid;
  TGlobalSnd snd;
};

TEST_F(SoundManager, TheCatalogueKeepsEveryEntryAndLoadsMusicOnDemand) {
  ASSERT_EQ(snd.musics.size(), 4u);
  ASSERT_EQ(snd.sounds.size(), 2u);
  EXPECT_NE(setupSaid.find("NO FILE: none.ogg"), std::string::npos) << setupSaid;
  EXPECT_TRUE(snd.getSoundData("TICK")) << "names ignore case";
  EXPECT_TRUE(snd.getSoundData("tick")->snd);
  EXPECT_FALSE(snd.getSoundData("gone")->snd) << "an effect that did not load stays silent";
  EXPECT_TRUE(snd.getMusicData("title")->snd);
  EXPECT_FALSE(snd.getMusicData("level-2")->snd) << "level music waits until a level asks";

  // Neither an effect with no sound nor an unknown name may throw or start anything.
  snd.playMySound("gone");
  snd.playMySound("no-such-effect");
  snd.playMyMusic("level-3");  // never loads: nothing plays
  EXPECT_FALSE(snd.newMusicCHN);

  // Asking by level number loads the piece on demand and makes it the incoming music channel.
  snd.playLevelSound(2);
  EXPECT_TRUE(snd.getMusicData("level-2")->snd) << "loaded when first asked for";
  ASSERT_TRUE(snd.newMusicCHN);
  EXPECT_TRUE(snd.newMusicCHN->playing());
  EXPECT_EQ(snd.newMusicData, snd.getMusicData("level-2"));
}

// Music is streamed: it loads at once with its length known, loops, and plays.
TEST_F(SoundManager, MusicIsStreamedAndPlaysLikeAnyOtherSound) {
  // A decode counter read before loading shows that loading level-2 decodes no frames.
  const std::uint64_t before = streamedFramesDecoded();
  snd._setupExctMusic(2);
  snd._setupExctMusic(3);
  ASSERT_TRUE(snd.getMusicData("level-2")->snd);
  EXPECT_EQ(snd.getMusicData("level-2")->snd->lengthMs(), snd.getMusicData("title")->snd->lengthMs());
  EXPECT_TRUE(snd.getMusicData("level-2")->snd->looping());
  EXPECT_FALSE(snd.getMusicData("level-3")->snd) << "a missing file stays silent";
  EXPECT_EQ(streamedFramesDecoded(), before) << "nothing decoded until it plays";
  snd.playLevelSound(2);
  ASSERT_TRUE(snd.newMusicCHN);
  EXPECT_TRUE(snd.newMusicCHN->playing());
}

TEST_F(SoundManager, AnEffectHasSixVoices) {
  const SoundDataPtr tick = snd.getSoundData("tick");
  // Seven requests in the same instant: six voices take six of them and the seventh is dropped.
  for (int i = 0; i < 7; ++i) snd.playMySound("tick");
  EXPECT_EQ(tick->busyVoices(), 6) << "the seventh at once is dropped";
  EXPECT_EQ(tick->chn[0]->volume(), 0.5f) << "at the effects volume";

  frames(20);  // 340 ms: all six still sound
  snd.playMySound("tick");
  EXPECT_EQ(tick->busyVoices(), 6);
  // 30 frames make 510 ms, past the 500 ms tone, so every voice has ended and its channel is
  // released.
  frames(10);  // past 500 ms: every voice is free again
  EXPECT_EQ(tick->busyVoices(), 0);
  for (const ChannelPtr& voice : tick->chn) EXPECT_FALSE(voice) << "finished voices are let go";
  snd.playMySound("tick");
  EXPECT_EQ(tick->busyVoices(), 1);

  // With the effects volume at zero, no new voice starts.
  snd.setSoundVol(0);
  snd.playMySound("tick");
  EXPECT_EQ(tick->busyVoices(), 1) << "no effect starts with the effects volume off";
}

// The crossfade level moves 0.03 per frame, so it takes 34 frames. After 10 frames the outgoing
// piece is at 0.7 and the incoming one at 0.3, and each channel's volume is its level times 0.4.
TEST_F(SoundManager, MusicCrossfadesOverThirtyThreeFrames) {
  snd.playMyMusic("title");
  const ChannelPtr first = snd.newMusicCHN;
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->volume(), 0) << "a piece fades in from silence";
  frames(40);
  EXPECT_FLOAT_EQ(first->volume(), 0.8f * 0.5f) << "music volume times the fixed gain";

  snd.playMyMusic("story");
  const ChannelPtr second = snd.newMusicCHN;
  ASSERT_NE(second, first);
  EXPECT_EQ(snd.oldMusicCHN, first);
  EXPECT_FLOAT_EQ(first->volume(), 0.4f) << "the outgoing piece fades from where it was, without a dip";
  struct Step {
    int frames;
    float outgoing, incoming;  // levels, 0..1
    bool outgoingPlays;
  } const steps[] = {{10, 0.7f, 0.3f, true}, {10, 0.4f, 0.6f, true}, {13, 0.01f, 0.99f, true}, {1, 0, 1, false}};
  for (const Step& s : steps) {
    frames(s.frames);
    SCOPED_TRACE(testing::Message() << "outgoing level " << s.outgoing);
    EXPECT_NEAR(second->volume(), 0.4f * s.incoming, 1e-4);
    EXPECT_EQ(first->playing(), s.outgoingPlays);
    if (s.outgoingPlays) {
      EXPECT_NEAR(first->volume(), 0.4f * s.outgoing, 1e-4);
    }
  }
  EXPECT_FALSE(snd.oldMusicCHN) << "the outgoing piece is stopped and let go at silence";

  // The same piece asked for again starts again, crossfading with itself.
  snd.playMyMusic("story");
  EXPECT_NE(snd.newMusicCHN, second);
  EXPECT_EQ(snd.oldMusicCHN, second);
  EXPECT_TRUE(second->playing());
}

// Five frames into the crossfade the title fade-out stands at 0.85. At 0.03 per frame it needs
// about 29 more frames, so story still plays after 27 frames and has stopped by 30.
TEST_F(SoundManager, HidingFadesThePieceAndNeverOrphansOne) {
  snd.playMyMusic("title");
  frames(40);
  const ChannelPtr title = snd.newMusicCHN;
  snd.playMyMusic("story");
  const ChannelPtr story = snd.newMusicCHN;
  frames(5);
  // Leaving the screen mid-crossfade: the story piece fades with the running fade-out, and
  // the title piece, still fading, is stopped rather than left looping with no owner.
  snd.hideMusic();
  EXPECT_FALSE(title->playing());
  EXPECT_EQ(snd.oldMusicCHN, story);
  EXPECT_FALSE(snd.newMusicCHN);
  // After hiding there is no incoming channel, and the manager reports that music must be started
  // anew.
  EXPECT_TRUE(snd.mustPlayNewMusic());
  frames(27);
  EXPECT_TRUE(story->playing());
  frames(3);
  EXPECT_FALSE(story->playing()) << "gone once the fade-out reaches silence";

  // With no crossfade running, hiding stops the piece at the next frame.
  snd.playMyMusic("title");
  frames(40);
  const ChannelPtr again = snd.newMusicCHN;
  snd.hideMusic();
  // Without a running crossfade, one update is enough to stop the piece.
  frames(1);
  EXPECT_FALSE(again->playing());
}

TEST_F(SoundManager, MusicVolumeOffStopsAndOnRestartsThePiece) {
  snd.playMyMusic("title");
  frames(40);
  const ChannelPtr playing = snd.newMusicCHN;
  snd.setMusicVol(0.5f);
  // The channel follows the new volume times the fixed 0.5 gain without waiting for a frame.
  EXPECT_FLOAT_EQ(playing->volume(), 0.5f * 0.5f) << "a new volume applies at once";

  snd.setMusicVol(0);
  EXPECT_FALSE(playing->playing());
  EXPECT_FALSE(snd.newMusicCHN);
  frames(5);
  EXPECT_FALSE(snd.newMusicCHN) << "nothing starts while the music is off";

  // Turning the volume back on restarts the remembered piece on a new channel.
  snd.setMusicVol(0.6f);
  ASSERT_TRUE(snd.newMusicCHN) << "switched back on, the piece starts again";
  EXPECT_NE(snd.newMusicCHN, playing);
  EXPECT_EQ(snd.newMusicData, snd.getMusicData("title"));
  frames(40);
  EXPECT_FLOAT_EQ(snd.newMusicCHN->volume(), 0.6f * 0.5f);
}

TEST_F(SoundManager, PausedMusicWaitsAndResumes) {
  snd.playMyMusic("title");
  frames(40);
  const ChannelPtr playing = snd.newMusicCHN;
  snd.pauseSounds();
  EXPECT_TRUE(playing->paused());
  frames(10);
  // Updates during the pause leave the channel paused and still counted as playing.
  EXPECT_TRUE(playing->paused()) << "the fades do not wake a paused piece";
  EXPECT_TRUE(playing->playing());
  snd.resumeSounds();
  EXPECT_FALSE(playing->paused());

  snd.stopAllMusic();
  // The remembered channel is resumed rather than replaced.
  snd.playMusicBack();
  EXPECT_FALSE(playing->paused());
  EXPECT_EQ(snd.newMusicCHN, playing) << "played back where it was";
}

// The shipped catalogue: every sound the game plays by name is there and loads, and the two
// pieces needed before any level sit where start-up loads them.
TEST(SoundCatalogue, TheShippedCatalogueHoldsEverySoundTheGamePlays) {
  // The shipped catalogue's urls are relative to the installation folder, so the test runs from
  // there and restores the old folder at the end.
  const fs::path saved = fs::current_path();
  fs::current_path(harness::gameFolder());
  TGlobalSnd shipped;
  testing::internal::CaptureStderr();
  shipped.setup();
  const std::string said = testing::internal::GetCapturedStderr();
  // Nothing may be printed: every file named in the catalogue must exist and load.
  EXPECT_EQ(said, "") << "every file named is there and loads";
  for (const char* name : harness::HeardEffects::kNames) {
    const SoundDataPtr effect = shipped.getSoundData(name);
    EXPECT_TRUE(effect && effect->snd) << name;
  }
  ASSERT_GE(shipped.musics.size(), 7u);
  EXPECT_EQ(shipped.musics[0]->id, "title");
  // Entry 6, level-9, is the piece loaded at start-up besides title.
  EXPECT_EQ(shipped.musics[6]->id, "level-9") << "the story's piece, loaded at start-up";
  for (int n = 1; n <= 9; ++n) {
    const MusicDataPtr music = shipped.getMusicData("level-" + std::to_string(n));
    ASSERT_TRUE(music) << n;
    EXPECT_EQ(music->loop, 1) << n;
    // Each level's piece must loop and its url must have file type 1.
    EXPECT_EQ(fileType(music->url), 1) << music->url;
  }
  shipped.playLevelSound(3);
  EXPECT_TRUE(shipped.getMusicData("level-3")->snd) << "a level's piece decodes";
  // Music is stopped before leaving the folder its stream reads from.
  shipped.stopMusic();
  fs::current_path(saved);
}

}  // namespace

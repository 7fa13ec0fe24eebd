// The picture story on the fake clock: which part and which caption show when, the
// cross-fade, the white flash at the end, skip and Escape, pausing; and the shipped story
// and outro seen as a player sees them.

#include "screens/story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/image.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "frame/credits.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/scripted_clicks.h"

namespace {

constexpr long long kStart = 100000;

// Parts of the given lengths (no pictures: timing only) and the given captions.
struct Show {
  std::string parts;
  std::string texts;
  std::string lines;
};

std::string partsFile(std::initializer_list<int> times) {
  std::string s = "story {\n  i = " + std::to_string(times.size()) + "\n";
  int p = 0;
  for (int t : times) s += "  screen" + std::to_string(++p) + " {\n    time = " + std::to_string(t) + "\n    layers = 0\n  }\n";
  return s + "}\n";
}

class StoryShow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    mouse_ = std::make_unique<TMouse>();
    folder_ = harness::makeTempFolder("story") + "/";
    savedRoot_ = globals().contentRoot;
    globals().contentRoot = folder_;
    // The skip button borrows the pop-up's button picture.
    harness::writeFile(folder_ + "gfx/story/yes.png", harness::readFile(harness::gameFolder() + "/gfx/gui/popUp/yes.png"));
    harness::writeFile(folder_ + "gfx/story/story.gui",
                       "FONT f18 { URL = \"serif.ttf\" SIZE = 18 }\n"
                       "BUTTON skip {\n TYP = TEXT_SPEC_BUTTON2\n POSITION = \"950 718\"\n GFX = \"yes.png\"\n"
                       " TXT = \"Skip\"\n FONT = f18\n}\n");
    useFakeClock(true);
    setFakeClock(kStart);
    flushKeys();
    flushMouse();
  }
  void TearDown() override {
    frameObserver() = nullptr;
    globals().contentRoot = savedRoot_;
  }

  void write(const std::string& parts, const std::string& texts = "story {\n  i = 0\n}\n",
             const std::string& lines = "") {
    harness::writeFile(folder_ + "data/story.dat", parts);
    harness::writeFile(folder_ + "data/story-texts.dat", texts);
    harness::writeFile(folder_ + "txt/en/story-texts.txt", lines);
  }

  // Frames of `ms` each on the fake clock, without the loop (which would end the show).
  static void run(TStory& show, long long untilMs, int frameMs = 10) {
    while (millis64() < kStart + untilMs) {
      advanceFakeClock(frameMs);
      show.update();
    }
  }

  std::string folder_, savedRoot_;
  std::unique_ptr<TMouse> mouse_;
};

TEST_F(StoryShow, APartFadesInForASecondAndTheFlashBeginsASecondBeforeItsEnd) {
  write(partsFile({5000}));
  TStory& show = story();
  show.prepare();
  ASSERT_TRUE(show.newPart);
  EXPECT_EQ(show.fade, 1) << "the show opens out of a white flash";
  EXPECT_EQ(show.dFade, 0);
  run(show, 500);
  EXPECT_NEAR(show.newPart->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(show.newPart->per, 0.9f, 0.01f) << "a tenth of the part has passed";
  run(show, 1000);
  EXPECT_EQ(show.newPart->alpha, 1);
  run(show, 3990);
  EXPECT_EQ(show.dFade, 0) << "still playing just before the last second";
  run(show, 4020);
  EXPECT_EQ(show.dFade, 1) << "the last part's last second: out in a white flash";
}

TEST_F(StoryShow, TheNextPartCrossFadesOverTheLastSecondOfTheOneBefore) {
  write(partsFile({3000, 4000}));
  TStory& show = story();
  show.prepare();
  const StoryPartPtr first = show.newPart;
  run(show, 1990);
  EXPECT_EQ(show.newPart, first);
  run(show, 2010);
  ASSERT_NE(show.newPart, first) << "two seconds in, the second part comes";
  EXPECT_EQ(show.oldPart, first);
  run(show, 2510);
  EXPECT_NEAR(show.newPart->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(first->per, 490.0f / 3000, 0.01f);
  run(show, 3500);
  EXPECT_EQ(show.oldPart, first);
  EXPECT_LT(first->per, 0) << "the old part glides on past its end beneath the new one";
  EXPECT_EQ(show.dFade, 0);
  run(show, 2010 + 3000 + 20);
  EXPECT_EQ(show.dFade, 1);
}

TEST_F(StoryShow, AShortPartIsReplacedAsSoonAsItHasFullyFadedIn) {
  write(partsFile({1500, 1500, 5000}));
  TStory& show = story();
  show.prepare();
  const StoryPartPtr first = show.newPart;
  run(show, 800);
  EXPECT_EQ(show.newPart, first) << "its last second began at 500 ms, but it was not in yet";
  run(show, 1030);
  const StoryPartPtr second = show.newPart;
  EXPECT_NE(second, first);
  run(show, 1030 + 800);
  EXPECT_EQ(show.newPart, second);
  run(show, 1030 + 1030);
  EXPECT_NE(show.newPart, second);
  EXPECT_EQ(show.newPart->time, 5000);
}

TEST_F(StoryShow, AShowWithoutPartsEndsAtOnce) {
  for (const char* parts : {"story {\n  i = 0\n}\n", ""}) {
    write(parts);
    int frames = 0;
    frameObserver() = [&] {
      advanceFakeClock(17);
      if (++frames > 100) injectQuit();
    };
    EXPECT_EQ(story().mainloop(), "MAPA");
    frameObserver() = nullptr;
    EXPECT_EQ(frames, 0);
  }
}

TEST_F(StoryShow, ACaptionFadesInGrowsAndLeaves) {
  write(partsFile({20000}),
        "story {\n  i = 1\n  text1 {\n    txt = 2\n    dim = 512, 718\n    startTime = 1000\n"
        "    lifeTime = 5000\n    font = 1\n  }\n}\n",
        "unused\nThe runes were lost.#ENTER#The land grew grey.\n");
  TStory& show = story();
  show.prepare();
  ASSERT_EQ(show.storyTexts.size(), 1u);
  const TStoryTxt& text = show.storyTexts.front();
  ASSERT_EQ(text.txt.size(), 2u) << "#ENTER# makes two lines";
  EXPECT_EQ(text.txt[0], "The runes were lost.");
  EXPECT_EQ(text.txt[1], "The land grew grey.");
  EXPECT_EQ(text.fontN, 1);
  EXPECT_FLOAT_EQ(text.height(), 2.0f * static_cast<float>(storyFont(1)->Height()));

  struct Moment {
    long long at;
    float a, s;
  } const moments[] = {
      {900, 0, 0},             // not yet started
      {1500, 0.5f, 0.865f},    // fading in, small
      {3500, 1, 0.925f},       // fully shown
      {5500, 0.5f, 0.985f},    // fading out, almost full size
  };
  for (const Moment& m : moments) {
    run(show, m.at);
    ASSERT_EQ(show.storyTexts.size(), 1u) << m.at;
    EXPECT_NEAR(show.storyTexts.front().a, m.a, 0.02f) << m.at;
    EXPECT_NEAR(show.storyTexts.front().s, m.s, 0.01f) << m.at;
  }
  run(show, 6020);
  EXPECT_TRUE(show.storyTexts.empty()) << "its life is over";
}

TEST_F(StoryShow, PausingHoldsPartsAndCaptionsStill) {
  write(partsFile({5000}),
        "story {\n  i = 1\n  text1 {\n    txt = 1\n    dim = 512, 50\n    startTime = 2000\n    lifeTime = 3000\n    font = 0\n  }\n}\n",
        "Hello\n");
  TStory& show = story();
  show.prepare();
  run(show, 1500);
  const float per = show.newPart->per;
  TStoryTxt::pauseAll(show.storyTexts);
  show.pause();
  advanceFakeClock(60000);  // a minute in the background
  TStoryTxt::resumeAll(show.storyTexts);
  show.resume();
  show.update();
  EXPECT_NEAR(show.newPart->per, per, 0.01f);
  EXPECT_EQ(show.dFade, 0);
  EXPECT_EQ(show.storyTexts.size(), 1u);
  advanceFakeClock(500);  // 2 s of show time: the caption begins
  show.update();
  advanceFakeClock(500);
  show.update();
  ASSERT_EQ(show.storyTexts.size(), 1u);
  EXPECT_GT(show.storyTexts.front().a, 0.3f);
}

// The loop itself: skip, Escape, and what follows each show.
TEST_F(StoryShow, SkipAndEscapeEndTheShowAndTheStoryLeadsToTheMap) {
  write(partsFile({7000, 7000}));
  struct Case {
    const char* how;
    int framesAfterFadeIn;  // how long the show runs before the player acts
  } const cases[] = {{"skip", 30}, {"escape", 5}};
  for (const Case& c : cases) {
    setFakeClock(kStart);
    int frames = 0;
    harness::ScriptedClicks clicks(2, 2);
    bool acted = false;
    frameObserver() = [&] {
      ++frames;
      advanceFakeClock(17);
      if (clicks.busy()) return;
      if (frames == 60 + c.framesAfterFadeIn && !acted) {
        acted = true;
        if (std::string(c.how) == "skip") {
          const harness::ItemPoint skip = harness::itemCentre(story().Gui.get(), "skip");
          ASSERT_TRUE(skip.found);
          clicks.clickAt(skip.x, skip.y);
        } else {
          harness::ScriptedClicks::press(key::ESCAPE);
        }
      }
      if (frames > 2000) injectQuit();
    };
    EXPECT_EQ(story().mainloop(), "MAPA") << c.how;
    frameObserver() = nullptr;
    EXPECT_TRUE(acted) << c.how;
    // 14 s of parts would be about 820 frames; both ways end long before.
    EXPECT_LT(frames, 200) << c.how;
  }
}

// The pause screen holds the opening story where it was; the closing story runs on.
TEST_F(StoryShow, ThePauseScreenHoldsTheStoryButNotTheClosingStory) {
  // As start-up registers it.
  [[maybe_unused]] static const bool registered = (addPauseHandler(pauseShows, resumeShows), true);
  write(partsFile({20000}));
  harness::writeFile(folder_ + "data/outro.dat", partsFile({20000}));
  harness::writeFile(folder_ + "data/outro-texts.dat", "story {\n  i = 0\n}\n");
  harness::writeFile(folder_ + "txt/en/credits.txt", "$Tarnwick$\nthe team\n");
  credits().setup();
  outro().setup();
  struct Case {
    TStory* show;
    float lost;  // share of the part gone by during the pause
  } const cases[] = {{&story(), 0}, {&outro(), 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show->id);
    setFakeClock(kStart);
    int frames = 0, pausedFrames = 0, creditFrames = 0;
    float before = -1, after = -1;
    frameObserver() = [&] {
      if (appSuspended()) {
        advanceFakeClock(1000);  // ten seconds in the background
        if (++pausedFrames == 10) injectFocus(true);
        return;
      }
      ++frames;
      advanceFakeClock(17);
      // The window goes to the background after frame 30; frame 31 is drawn before the
      // pause screen takes over and frame 32 after it.
      if (frames == 30) {
        injectFocus(false);
      } else if (frames == 31) {
        before = c.show->newPart->per;
      } else if (frames == 32) {
        after = c.show->newPart->per;
        harness::ScriptedClicks::press(key::ESCAPE);
      }
      if (credits().alpha > 0 && ++creditFrames == 30) harness::ScriptedClicks::press(key::SPACE);
      if (frames > 2000) injectQuit();
    };
    c.show->mainloop();
    frameObserver() = nullptr;
    ASSERT_EQ(pausedFrames, 10);
    EXPECT_NEAR(before - after, c.lost, 0.01f);
  }
}

TEST_F(StoryShow, TheOutroRollsTheCreditsEvenWhenEscaped) {
  harness::writeFile(folder_ + "data/outro.dat", partsFile({7000}));
  harness::writeFile(folder_ + "data/outro-texts.dat", "story {\n  i = 0\n}\n");
  harness::writeFile(folder_ + "txt/en/credits.txt", "$Tarnwick$\nthe team\n");
  credits().setup();
  outro().setup();
  int frames = 0;
  int creditFrames = 0;
  frameObserver() = [&] {
    ++frames;
    advanceFakeClock(17);
    if (frames == 20) harness::ScriptedClicks::press(key::ESCAPE);  // leaves the outro
    if (credits().alpha > 0) ++creditFrames;
    if (creditFrames == 120) harness::ScriptedClicks::press(key::SPACE);  // closes the credits
    if (frames > 3000) injectQuit();
  };
  EXPECT_EQ(outro().mainloop(), "MAIN-MENU");
  frameObserver() = nullptr;
  EXPECT_GE(creditFrames, 120) << "the credits rolled after the outro";
  EXPECT_LT(frames, 400);
}

}  // namespace

namespace {

// The shipped story and closing story, from the installation folder.
class ShippedShows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(harness::gameFolder());
    savedRoot_ = globals().contentRoot;
    globals().contentRoot = "";
    useFakeClock(true);
    setFakeClock(kStart);
  }
  void TearDown() override {
    setMaskColor(0, 0, 0);
    setClsColor(0, 0, 0);
    globals().contentRoot = savedRoot_;
    std::filesystem::current_path(previous_);
  }

 private:
  std::filesystem::path previous_;
  std::string savedRoot_;
};

// Between the bars the pictures cover the whole width at every moment a part is seen: from
// its start, through its end, and on through the second the next part takes to come in.
TEST_F(ShippedShows, EveryPartCoversThePictureAreaThroughItsWholeGlide) {
  for (TStory* show : {static_cast<TStory*>(&story()), static_cast<TStory*>(&outro())}) {
    show->loadStory();
    ASSERT_GE(show->parts.size(), 4u) << show->id;
    int p = 0;
    for (const StoryPartPtr& part : show->parts) {
      ++p;
      ASSERT_GE(part->time, 2000) << show->id << " part " << p;
      for (const TStoryLayer& layer : part->layers) EXPECT_TRUE(layer.img) << show->id << " part " << p;
      for (const float per : {1.0f, 0.5f, 0.0f, -1000.0f / static_cast<float>(part->time)}) {
        setClsColor(255, 0, 255);
        cls();
        part->alpha = 1;
        part->per = per;
        part->draw();
        const TPixmap seen = harness::frame();
        int holes = 0;
        for (int y = 100; y < 668; y += 3)
          for (int x = 0; x < 1024; x += 3) {
            const unsigned char* px = seen.at(x, y);
            holes += px[0] == 255 && px[1] == 0 && px[2] == 255;
          }
        EXPECT_EQ(holes, 0) << show->id << " part " << p << " at " << per;
      }
    }
  }
}

// A player's view of two moments of the story, and the captions the shipped files give.
TEST_F(ShippedShows, TheStoryShowsItsPicturesAndCaptions) {
  TStory& show = story();
  show.prepare();
  ASSERT_FALSE(show.storyTexts.empty());
  for (const TStoryTxt& text : show.storyTexts) {
    ASSERT_FALSE(text.txt.empty());
    EXPECT_EQ(text.txt.front().find("BEYOND"), std::string::npos) << "a line of story-texts.txt";
    setImageFont(storyFont(text.fontN));
    for (const std::string& line : text.txt)
      EXPECT_LE(static_cast<float>(textWidth(line)), 1000.0f) << line;
  }
  setImageFont(nullptr);
  const int first = show.newPart->time;
  int shots = 0;
  for (const long long at : {static_cast<long long>(first) / 2 + 1000, static_cast<long long>(first) + 3500}) {
    while (millis64() < kStart + at) {
      advanceFakeClock(17);
      show.update();
    }
    cls();
    show.draw();
    const TPixmap seen = harness::frame();
    // The bars are black; the picture between them is not one flat colour.
    EXPECT_EQ(seen.at(4, 4)[0] + seen.at(4, 4)[1] + seen.at(4, 4)[2], 0);
    int lo = 255 * 3, hi = 0;
    for (int y = 120; y < 650; y += 10)
      for (int x = 10; x < 1014; x += 10) {
        const unsigned char* px = seen.at(x, y);
        lo = std::min(lo, px[0] + px[1] + px[2]);
        hi = std::max(hi, px[0] + px[1] + px[2]);
      }
    EXPECT_GT(hi - lo, 120) << "a painted picture at " << at;
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
      savePixmapPNG(seen, std::string(keep) + "/story-" + std::to_string(++shots) + ".png");
  }
}

}  // namespace

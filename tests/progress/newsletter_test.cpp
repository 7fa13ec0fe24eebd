// The newsletter sign-up against a server of the test's own on 127.0.0.1: the play timer,
// the panel over the card table, what is sent, and what each answer leads to.

#include "progress/newsletter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "data/record_file.h"
#include "engine/clock.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/text.h"
#include "engine/input.h"
#include "frame/frame.h"
#include "frame/popup.h"
#include "game/main_game.h"
#include "progress/profile.h"
#include "progress/profile_manager.h"
#include "game_content_fixture.h"
#include "support/gui_points.h"
#include "support/harness.h"
#include "support/http_server.h"
#include "support/scripted_clicks.h"

namespace {

using harness::HttpServer;

constexpr const char* kBoundaryLine = "-----------------------------23281168279961";

// Sends one sign-up through a real HTTP exchange with the local server and compares what the
// server received with a request built here by hand, so any change to a header, a field's order or
// a line ending shows up.
TEST(NewsletterRequest, IsTheMultipartFormPostByteForByte) {
  HttpServer server;
  server.answer(harness::httpAnswer(200, "OK\r\n"));
  TNewsletterSender sender;
  sender.endpoint = server.url("/newsletter/subscribe");
  sender.list = "TARNWICK";
  // The request that SendSub returns is sent by httpRequest; the test stops unless that exchange
  // succeeds, so the server has recorded the request before it is compared.
  ASSERT_TRUE(httpRequest(sender.SendSub("Ada", "ada@example.org")).ok());

  // The form has four fields in a fixed order: name, email, list and boolean. Each field is a
  // separator line, its Content-Disposition header, a blank line, the value and CRLF. The body
  // ends with the separator plus "--" and one extra blank line, and the Content-Length below
  // counts exactly these bytes.
  const std::string body = std::string(kBoundaryLine) +
                           "\r\n"
                           "Content-Disposition: form-data; name=\"name\"\r\n\r\nAda\r\n" +
                           kBoundaryLine +
                           "\r\n"
                           "Content-Disposition: form-data; name=\"email\"\r\n\r\nada@example.org\r\n" +
                           kBoundaryLine +
                           "\r\n"
                           "Content-Disposition: form-data; name=\"list\"\r\n\r\nTARNWICK\r\n" +
                           kBoundaryLine +
                           "\r\n"
                           "Content-Disposition: form-data; name=\"boolean\"\r\n\r\ntrue\r\n" +
                           kBoundaryLine + "--\r\n\r\n";
  // Exactly one request. Its request line carries the full URL with HTTP/1.0, and its only headers
  // are Content-Type, whose boundary the separator lines use, and Content-Length.
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0], "POST " + server.url("/newsletter/subscribe") +
                                      " HTTP/1.0\r\n"
                                      "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
                                      "Content-Length: " +
                                      std::to_string(body.size()) + "\r\n\r\n" + body);
}

// signUpResult is judged from three things only: whether anything was transferred, the status
// code, and the body's last non-empty line.
TEST(NewsletterRequest, TheAnswerCountsOnlyWhenTheServerTookIt) {
  // Builds a response directly, with no server involved; the headers repeat the status so they
  // cannot contradict it.
  const auto answer = [](bool transferred, long status, const std::string& body) {
    THttpResponse r;
    r.transferred = transferred;
    r.status = status;
    r.headers = "HTTP/1.0 " + std::to_string(status) + " X\r\nServer: t\r\n\r\n";
    r.body = body;
    return r;
  };
  struct Case {
    const char* name;
    THttpResponse response;
    SignUpResult expected;
  } const cases[] = {
      {"taken", answer(true, 200, "Thanks!\r\n"), SignUpResult::Done},
      {"taken, empty body", answer(true, 201, ""), SignUpResult::Done},
      {"refused address", answer(true, 200, "Invalid email address.\r\n\r\n"), SignUpResult::InvalidEmail},
      {"refusal not last", answer(true, 200, "Invalid email address.\nThanks\n"), SignUpResult::Done},
      {"server error", answer(true, 500, "Thanks!"), SignUpResult::Failed},
      {"redirect", answer(true, 302, ""), SignUpResult::Failed},
      {"no answer", answer(false, 0, ""), SignUpResult::Failed},
  };
  // A 2xx status counts as taken, even with an empty body. The refusal counts only when it is the
  // last non-empty line. A 500 or 302 fails whatever its body says, and so does a response that
  // never transferred.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(signUpResult(c.response), c.expected);
  }
}

// Both "\n" and "\r\n" end a line, and a trailing "\r" is dropped. Blank lines at the end are
// skipped, so "a\r\n\r\nb\n\r\n" gives "b". Empty or all-blank text gives "".
TEST(NewsletterRequest, LastNonEmptyLine) {
  struct Case {
    std::string text, last;
  } const cases[] = {
      {"", ""},           {"\r\n\r\n", ""},        {"one", "one"},         {"one\r\ntwo\r\n", "two"},
      {"one\n\n\n", "one"}, {"a\r\n\r\nb\n\r\n", "b"}, {"\nx", "x"},          {"x\r", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(lastNonEmptyLine(c.text), c.last) << c.text;
}

// An address must have exactly one '@', text before it, and a domain containing a dot with no
// empty label. It must have no spaces or line breaks, which would otherwise add lines to the sent
// form.
TEST(NewsletterRequest, OnlyPlausibleAddressesAreSent) {
  for (const char* good : {"ada@example.org", "a.b+c@mail.example.co.uk", "x@y.z"}) EXPECT_TRUE(plausibleEmail(good)) << good;
  for (const char* bad : {"", "ada", "@example.org", "ada@", "ada@example", "ada@@example.org", "a@b@c.org",
                          "ada @example.org", "ada@example.org\r\nX: y", "ada@.org", "ada@example.", "ada@ex..org"})
    EXPECT_FALSE(plausibleEmail(bad)) << bad;
  // 250 letters plus "@b.org" make 256 characters, which is refused even though the address is
  // otherwise well formed.
  EXPECT_FALSE(plausibleEmail(std::string(250, 'a') + "@b.org"));
}

// parseBracketBlocks starts a block at each "[name]" line and gives the following "key = value"
// pairs to it. Lines without '=' are skipped, and "[]" makes a block with an empty name.
TEST(BracketBlocks, ReadsBlocksPairsAndCase) {
  const std::vector<TEnBlock> blocks = parseBracketBlocks(
      "stray = 1\r\n[Settings]\r\n  PanelX = 512\r\nfont=serif\n[TITLE]\nType = TEXT\nx = -20.5\n"
      "broken value\nalign =\n[EMPTY]\n[] \nlast = one two");
  // The stray pair before "[Settings]" starts no block, so there are four: Settings, TITLE, EMPTY
  // and the unnamed one.
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[0].name, "Settings");
  EXPECT_EQ(blocks[0].GetParamInt("panelx"), 512);
  EXPECT_EQ(blocks[0].GetParam("FONT"), "SERIF") << "values are kept in upper case, '=' needs no spaces";
  EXPECT_EQ(blocks[0].GetParam("stray"), "") << "pairs before the first block belong to none";
  EXPECT_EQ(blocks[1].GetParam("type"), "TEXT");
  EXPECT_FLOAT_EQ(blocks[1].GetParamFloat("X"), -20.5f);
  // "align =" ends at its own line, so the "[EMPTY]" header below it is not read as its value.
  EXPECT_EQ(blocks[1].GetParam("align"), "") << "a key without a value takes nothing from the next block";
  EXPECT_EQ(blocks[1].GetParamInt("missing"), 0);
  EXPECT_TRUE(blocks[2].params.empty());
  EXPECT_EQ(blocks[3].name, "");
  EXPECT_EQ(blocks[3].GetParam("last"), "ONE") << "values end at a space";
  // findBlock ignores case: "title" finds the block written "[TITLE]".
  ASSERT_NE(findBlock(blocks, "title"), nullptr);
  EXPECT_EQ(findBlock(blocks, "none"), nullptr);
}

// The panel runs over a dealt table with the shipped panel files; the server stands in for
// the team's.
class Newsletter : public WithGameScreens {
 protected:
  // popUp carries the panel's messages. The maker folder is pointed at a fresh temporary folder
  // and restored in TearDown. Setting globals().newsletter to 1 turns the offer on, since with 0
  // there is none.
  void SetUp() override {
    WithGameScreens::SetUp();
    popUp().setup();
    savedMaker_ = globals().makerFolder;
    globals().makerFolder = harness::makeTempFolder("maker");
    globals().newsletter = 1;
    newsletter() = TNewsLetter{};
    newsletter().sender.endpoint = server.url("/newsletter/subscribe");
    // Short timeouts keep the failing-server cases to a few real seconds each.
    newsletter().sender.connectTimeoutMs = 500;
    newsletter().sender.timeoutMs = 1500;
    // The fake clock starts at a fixed value, so play-time counting depends only on the advances
    // each test makes.
    useFakeClock(true);
    setFakeClock(5'000'000);
    // A new profile with no swords, so the three swords a sign-up gives can be counted exactly.
    profileManager().createNewProfile2("Robin");
    currentProfile().swords.clear();
    // The table is dealt with stage 1, level 1, in play and fully faded in, because play time
    // counts only while the table shows.
    mainGame().setLevel(levelManager().getStageById(1)->getLevel(1));
    mainGame().setState("NORMAL");
    mainGame().alpha = mainGame().dAlpha = 1;
    mainGame().fade = mainGame().dFade = 0;
  }
  // The frame observer is cleared first, so no script step runs during the restores that follow;
  // flushKeys drops any injected keys left unread.
  void TearDown() override {
    frameObserver() = nullptr;
    useFakeClock(false);
    newsletter() = TNewsLetter{};
    globals().newsletter = 0;
    globals().makerFolder = savedMaker_;
    flushKeys();
    WithGameScreens::TearDown();
  }

  // One step of a script runs once per frame until it answers true.
  using Step = std::function<bool()>;

  // Plays the table with the offer due in its next second; the script acts on the panel.
  // Returns the frames the panel ran.
  int offerDuringPlay(std::vector<Step> script) {
    // The counters are set one second short of kOfferMinutes and the next tick is due in 1000 ms.
    // Together with the 1000 ms advance before updatePlay, the first check of play crosses the
    // threshold and opens the panel.
    TNewsLetter& n = newsletter();
    n.minutes = TNewsLetter::kOfferMinutes - 1;
    n.seconds = 59;
    n.nextTick = static_cast<long>(millisecs()) + 1000;
    std::size_t next = 0;
    int frames = 0;
    // The server's answer comes in real time, while a frame that shows nothing new costs
    // next to nothing: the bound is in seconds, not frames.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // On every frame the fake clock moves 17 ms. After 30 real seconds a quit is injected. While a
    // scripted click is still in progress nothing else happens; otherwise the current step runs
    // and the script moves on only when it returns true.
    frameObserver() = [&] {
      advanceFakeClock(17);
      ++frames;
      if (std::chrono::steady_clock::now() > giveUp) injectQuit();
      if (clicks_.busy() || next >= script.size()) return;
      if (script[next]()) ++next;
    };
    advanceFakeClock(1000);
    mainGame().updatePlay();
    frameObserver() = nullptr;
    return frames;
  }

  // The panel takes clicks only when it is open, fully faded in (both alpha and its target at 1)
  // and not covered by a popup.
  static bool panelReady() {
    const TNewsLetter& n = newsletter();
    return n.isOpen() && n.alpha == 1 && n.dAlpha == 1 && !popUp().isOpen();
  }
  // Aims at the button's centre. The step returns false, and is tried again next frame, while the
  // panel is not ready or the button is hidden or inactive.
  Step click(const std::string& id) {
    return [this, id] {
      const TNLButton* b = newsletter().button(id);
      if (!panelReady() || !b || !b->isVisible || !b->isActive) return false;
      clicks_.clickAt(b->xx + b->ww / 2, b->yy + b->hh / 2);
      return true;
    };
  }
  // Both fields are cleared and focus goes to field 0, the name, so a second typing step replaces
  // earlier text rather than appending to it. The Tab between the two texts moves focus to the
  // email field.
  static Step type(const std::string& name, const std::string& email) {
    return [name, email] {
      if (!panelReady()) return false;
      newsletter().name.clear();
      newsletter().email.clear();
      newsletter().field = 0;
      injectText(name);
      harness::ScriptedClicks::press(key::TAB);
      injectText(email);
      return true;
    };
  }
  // A step that waits until the condition holds.
  static Step when(std::function<bool()> condition) { return condition; }
  // Clicks the popup's first choice once harness::popUpChoice can locate it.
  Step answerPopUp() {
    return [this] {
      const harness::ItemPoint ok = harness::popUpChoice(0);
      if (!ok.found) return false;
      clicks_.clickAt(ok.x, ok.y);
      return true;
    };
  }

  // Reopens the state file on every call, so it reflects what was last saved.
  TRCMFile stateFile() const { return openRecordFile(TNewsLetter::statePath()); }

  HttpServer server;
  harness::ScriptedClicks clicks_{2, 4};

 private:
  std::string savedMaker_;
};

// With the table at fade 0.3, forty checks spanning 10 s add no play time.
TEST_F(Newsletter, PlayTimeCountsOnlyWhileTheTableShowsAndIsKept) {
  TNewsLetter& n = newsletter();
  TMainGame& table = mainGame();
  table.fade = 0.3f;  // the table fading: no play time
  for (int i = 0; i < 40; ++i) {
    advanceFakeClock(250);
    EXPECT_FALSE(n.check(&table));
  }
  EXPECT_EQ(n.seconds, 0);
  table.fade = 0;
  // 244 checks of 250 ms span 61 s. The first check only starts the clock, so 60 s count: one
  // minute and zero seconds.
  for (int i = 0; i < 61 * 4; ++i) {
    advanceFakeClock(250);
    EXPECT_FALSE(n.check(&table));
  }
  EXPECT_EQ(n.minutes, 1);
  EXPECT_EQ(n.seconds, 0) << "the first check only starts the clock";
  // A minute reached is written, under this game's name, beside what other games keep.
  TRCMFile file = stateFile();
  EXPECT_EQ(file.getFloat("NewsLetter::Tarnwick::Minutes"), 1);

  // Ten minutes away from the table (the shop, the map) are not play time.
  advanceFakeClock(600'000);
  // A single gap of 600 s between checks adds nothing to the counters.
  EXPECT_FALSE(n.check(&table));
  EXPECT_EQ(n.minutes, 1);
  EXPECT_EQ(n.seconds, 0);

  // The next start reads the counters back, and keeps other games' entries.
  file.setFloat("NewsLetter::Other_Game::Minutes", 7);
  // Another game's entry is saved into the same file before the restart, to show that loading and
  // saving leave it in place.
  ASSERT_TRUE(file.save(TNewsLetter::statePath()));
  TNewsLetter restarted;
  restarted.loadState();
  restarted.sender.endpoint = n.sender.endpoint;
  EXPECT_EQ(restarted.minutes, 1);
  // Both the restarted counter and the other game's entry are read back from the file after
  // saveState.
  restarted.seconds = 30;
  restarted.saveState();
  EXPECT_EQ(stateFile().getFloat("NewsLetter::Other_Game::Minutes"), 7);
  EXPECT_EQ(stateFile().getFloat("NewsLetter::Tarnwick::Seconds"), 30);
}

// With the feature off or the address empty, no check offers the panel, even with the counter at
// the threshold for 10 s, and no state file is created.
TEST_F(Newsletter, WithoutItsFolderOrAnAddressThereIsNoOffer) {
  struct Case {
    const char* name;
    int folder;
    std::string endpoint;
  } const cases[] = {{"no folder", 0, server.url("/n")}, {"no address", 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newsletter() = TNewsLetter{};
    globals().newsletter = c.folder;
    newsletter().sender.endpoint = c.endpoint;
    newsletter().minutes = TNewsLetter::kOfferMinutes - 1;
    newsletter().seconds = 59;
    for (int i = 0; i < 20; ++i) {
      advanceFakeClock(500);
      EXPECT_FALSE(newsletter().check(&mainGame()));
    }
    EXPECT_EQ(newsletter().howManyTimes, 0);
    EXPECT_EQ(fileType(TNewsLetter::statePath()), 0) << "nothing written for a feature that is off";
  }
  // The shipped game names no address; a first start has no counters and says nothing of it.
  newsletter() = TNewsLetter{};
  // A first start with no state file prints nothing to stdout and leaves the address empty.
  testing::internal::CaptureStdout();
  newsletter().loadState();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(newsletter().sender.endpoint, "");
}

// "Welcome aboard!" is not the refusal line, so the sign-up counts as done.
TEST_F(Newsletter, ASignUpDuringPlaySendsTheFormAndGivesThreeSwords) {
  server.answer(harness::httpAnswer(200, "Welcome aboard!\r\n"));
  offerDuringPlay({type("ada", "ada@example.org"), click("SIGNUP")});

  EXPECT_EQ(currentProfile().swords.size(), 3u);
  ASSERT_EQ(server.requests().size(), 1u);
  const std::string sent = server.requests()[0];
  // The name was typed in lower case; the form sends it with a capital first letter.
  EXPECT_NE(sent.find("name=\"name\"\r\n\r\nAda\r\n"), std::string::npos) << "the name starts with a capital";
  EXPECT_NE(sent.find("name=\"email\"\r\n\r\nada@example.org\r\n"), std::string::npos);
  EXPECT_NE(sent.find("name=\"list\"\r\n\r\nTARNWICK\r\n"), std::string::npos);
  const TNewsLetter& n = newsletter();
  EXPECT_EQ(n.subscribed, 1);
  EXPECT_EQ(n.howManyTimes, 1);
  EXPECT_EQ(stateFile().getFloat("NewsLetter::Subscribed"), 1);
  // The don't-show file marks the panel as never offered again. The later checks, 30 s apart, open
  // nothing, and the showing count stays at 1.
  EXPECT_EQ(harness::readFile(TNewsLetter::dontShowPath()), "Dont show newsletter in this game");
  // Never offered again.
  mainGame().updatePlay();
  for (int i = 0; i < 10; ++i) {
    advanceFakeClock(30'000);
    EXPECT_FALSE(newsletter().check(&mainGame()));
  }
  EXPECT_EQ(n.howManyTimes, 1);
}

// Whatever goes wrong on the way, nothing counts as subscribed and the player can try again
// while the panel keeps running.
TEST_F(Newsletter, AFailedSignUpIsNoSignUpAndCanBeTriedAgain) {
  struct Case {
    const char* name;
    std::function<void(HttpServer&, TNewsletterSender&)> setUp;
  } const cases[] = {
      {"500 answer", [](HttpServer& s, TNewsletterSender&) { s.answer(harness::httpAnswer(500, "Thanks")); }},
      {"closed port",
       [](HttpServer&, TNewsletterSender& sender) {
         // Points the sender at a port on which nothing listens.
         sender.endpoint = "http://127.0.0.1:" + std::to_string(HttpServer::closedPort()) + "/newsletter/subscribe";
       }},
      {"never answers", [](HttpServer& s, TNewsletterSender&) { s.setMode(HttpServer::Mode::Silent); }},
      {"empty answer", [](HttpServer& s, TNewsletterSender&) { s.setMode(HttpServer::Mode::CloseAtOnce); }},
      {"endless answer", [](HttpServer& s, TNewsletterSender&) { s.setMode(HttpServer::Mode::Endless); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpServer failing;
    newsletter() = TNewsLetter{};
    newsletter().sender.endpoint = failing.url("/newsletter/subscribe");
    newsletter().sender.connectTimeoutMs = 500;
    newsletter().sender.timeoutMs = 1500;
    // Sets the sender's lastRequestMs far in the past before each case.
    newsletter().sender.lastRequestMs = -10'000;
    c.setUp(failing, newsletter().sender);
    currentProfile().swords.clear();
    int framesWhileSending = 0;
    auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration waited{};
    // The expected status is the text at index 5 of the panel's text file, trimmed.
    const std::string failedLine = str::trim(getText(loadTextFile("gfx/newsletter/newsletter.txt"), 5));
    // The wait step counts frames while the form is being sent and then measures the real time
    // since the case began. The next step checks that the failure text is shown and the panel is
    // still open, and LATER closes it.
    offerDuringPlay({type("ada", "ada@example.org"), click("SIGNUP"), when([&] {
                       if (newsletter().sendingNow()) {
                         ++framesWhileSending;
                         return false;
                       }
                       waited = std::chrono::steady_clock::now() - start;
                       return true;
                     }),
                     when([&] {
                       EXPECT_EQ(newsletter().status, failedLine);
                       EXPECT_TRUE(newsletter().isOpen()) << "the panel stays for another try";
                       return true;
                     }),
                     click("LATER")});
    // Only the silent server is sure to keep the send running long enough to count frames.
    if (std::string(c.name) == "never answers") {
      EXPECT_GT(framesWhileSending, 10) << "the panel runs while the server is asked";
    }
    // With a 0.5 s connect timeout and a 1.5 s total timeout, each failure must be over within 6
    // real seconds.
    EXPECT_LT(waited, std::chrono::seconds(6));
    EXPECT_TRUE(currentProfile().swords.empty());
    EXPECT_EQ(newsletter().subscribed, 0);
    EXPECT_EQ(newsletter().dontShow, 0);
    // Pressing LATER resets the minute counter, so the next offer needs the full play time again.
    EXPECT_EQ(newsletter().minutes, 0) << "later: twenty more minutes";
    EXPECT_EQ(fileType(TNewsLetter::dontShowPath()), 0);
    EXPECT_EQ(stateFile().getFloat("NewsLetter::Subscribed"), 0);
  }
}

// While the form is on its way, neither putting the offer off nor declining it closes the
// panel: the table never waits for the answer, and no answer signs up a player who said no.
TEST_F(Newsletter, LaterAndDontShowWaitWhileTheFormIsSent) {
  // A silent server with a 3000 ms timeout keeps the form in flight while LATER or DONTSHOW is
  // pressed. Setting howManyTimes to 2 makes the decline button visible.
  for (const char* pressed : {"LATER", "DONTSHOW"}) {
    SCOPED_TRACE(pressed);
    HttpServer stalling;
    stalling.setMode(HttpServer::Mode::Silent);
    newsletter() = TNewsLetter{};
    newsletter().sender.endpoint = stalling.url("/newsletter/subscribe");
    newsletter().sender.connectTimeoutMs = 500;
    newsletter().sender.timeoutMs = 3000;  // far longer than the press takes
    newsletter().sender.lastRequestMs = -10'000;
    newsletter().howManyTimes = 2;  // the third showing offers declining
    bool laterActive = true, declineActive = true, pressedWhileSending = false, openAfterPress = false;
    int framesAfterPress = 0;
    // This step clicks the button even though it is inactive, after recording whether both buttons
    // were active at the time of the press.
    const Step pressAnyway = [&] {
      const TNLButton* b = newsletter().button(pressed);
      if (!panelReady() || !newsletter().sendingNow() || !b || !b->isVisible) return false;
      laterActive = newsletter().button("LATER")->isActive;
      declineActive = newsletter().button("DONTSHOW")->isActive;
      clicks_.clickAt(b->xx + b->ww / 2, b->yy + b->hh / 2);
      return true;
    };
    // After the press, the script checks that the send is still under way and that the panel has
    // not started to fade out. It then counts frames until the send ends, and closes the panel
    // with LATER.
    offerDuringPlay({type("ada", "ada@example.org"), click("SIGNUP"), pressAnyway, when([&] {
                       pressedWhileSending = newsletter().sendingNow();
                       openAfterPress = newsletter().isOpen() && newsletter().dAlpha == 1;
                       return true;
                     }),
                     when([&] {
                       ++framesAfterPress;
                       return !newsletter().sendingNow();
                     }),
                     click("LATER")});
    EXPECT_FALSE(laterActive);
    EXPECT_FALSE(declineActive);
    ASSERT_TRUE(pressedWhileSending) << "the press must land while the server is still asked";
    EXPECT_TRUE(openAfterPress) << "the panel stays until the answer";
    EXPECT_GT(framesAfterPress, 1) << "the table kept its frames while the server was asked";
    EXPECT_EQ(stalling.requests().size(), 1u);
    EXPECT_EQ(newsletter().subscribed, 0);
    EXPECT_EQ(newsletter().dontShow, 0) << "only the last press, later, counted";
    EXPECT_EQ(fileType(TNewsLetter::dontShowPath()), 0);
    EXPECT_EQ(newsletter().minutes, 0);
  }
}

// An address rejected locally and one refused by the server both show the same message, the text
// at index 3. After each message is answered, the panel is ready for another try.
TEST_F(Newsletter, AnAddressTheServerOrTheFormRefusesIsAskedAgain) {
  server.answer(harness::httpAnswer(200, "Invalid email address.\r\n"));
  const std::string invalid = str::trim(getText(loadTextFile("gfx/newsletter/newsletter.txt"), 3));
  std::vector<std::string> messages;
  const Step noteMessage = [&] {
    if (!popUp().isOpen()) return false;
    messages.push_back(popUp().txt);
    return true;
  };
  offerDuringPlay({type("ada", "not an address"), click("SIGNUP"), noteMessage, answerPopUp(),
                   when([&] { return panelReady(); }), type("ada", "ada@example.org"), click("SIGNUP"),
                   when([&] { return !newsletter().sendingNow() && popUp().isOpen(); }), noteMessage, answerPopUp(),
                   click("LATER")});
  // Only the well-formed address reached the server, which then refused it.
  EXPECT_EQ(messages, (std::vector<std::string>{invalid, invalid}));
  EXPECT_EQ(server.requests().size(), 1u) << "a malformed address is never sent";
  EXPECT_EQ(newsletter().subscribed, 0);
  EXPECT_TRUE(currentProfile().swords.empty());
}

// Three offers in a row: the decline button is shown only on the third, and pressing it writes the
// don't-show file without sending anything.
TEST_F(Newsletter, DecliningIsOfferedFromTheThirdShowingAndLasts) {
  std::vector<bool> declineShown;
  const Step noteDecline = [&] {
    if (!panelReady()) return false;
    const TNLButton* b = newsletter().button("DONTSHOW");
    declineShown.push_back(b && b->isVisible && b->isActive);
    return true;
  };
  offerDuringPlay({noteDecline, click("LATER")});
  offerDuringPlay({noteDecline, click("LATER")});
  offerDuringPlay({noteDecline, click("DONTSHOW")});
  EXPECT_EQ(declineShown, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(newsletter().howManyTimes, 3);
  EXPECT_EQ(harness::readFile(TNewsLetter::dontShowPath()), "Dont show newsletter in this game");
  EXPECT_EQ(stateFile().getFloat("NewsLetter::Tarnwick::HowManyTimes"), 3);
  EXPECT_TRUE(server.requests().empty());

  // The next start reads the choice back.
  TNewsLetter restarted;
  // After a restart the stored choice holds: at the threshold, five checks one second apart open
  // nothing.
  restarted.loadState();
  restarted.sender.endpoint = server.url("/n");
  restarted.minutes = TNewsLetter::kOfferMinutes;
  for (int i = 0; i < 5; ++i) {
    advanceFakeClock(1000);
    EXPECT_FALSE(restarted.check(&mainGame()));
  }
  EXPECT_EQ(restarted.howManyTimes, 3);
}

// The table is drawn once without the panel, and that frame is kept to compare against the frame
// with the panel drawn over it.
TEST_F(Newsletter, ThePanelOverTheTable) {
  cls();
  mainGame().draw();
  const TPixmap table = harness::frame();
  TPixmap shot;
  float boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  offerDuringPlay({type("Ada Lovelace", "ada.lovelace.who.writes.very.long.addresses@example.org"),
                   when([&] {
                     if (!panelReady() || newsletter().email.empty()) return false;
                     cls();
                     newsletter().draw();
                     shot = harness::frame();
                     newsletter().entryBox(0, boxX, boxY, boxW, boxH);
                     if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
                       saveBackBuffer(std::string(keep) + "/newsletter.png");
                     return true;
                   }),
                   click("LATER")});
  ASSERT_GT(shot.width, 0);
  // The table is dimmed around the panel.
  const unsigned char* before = table.at(8, 760);
  const unsigned char* after = shot.at(8, 760);
  // The panel's frame must be darker at this point: with a sum of 300 before, the sum after must
  // be under 183.
  EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) * 6 / 10 + 3);
  // The name box, right of its text, in the box colour (or the lighter one under the mouse).
  const unsigned char* box = shot.at(static_cast<int>(boxX + boxW - 8), static_cast<int>(boxY + boxH / 2));
  EXPECT_GT(box[0], 235);
  EXPECT_GT(box[1], 228);
  EXPECT_GT(box[2], 205);
  // A long address shows its tail: the box's right end stays clear of letters.
  float mailX = 0, mailY = 0, mailW = 0, mailH = 0;
  newsletter().entryBox(1, mailX, mailY, mailW, mailH);
  int darkest = 255;
  // The last five columns before the email box's right edge, 4 px in from top and bottom, must
  // contain no dark pixel, so the scrolled address stops short of the edge.
  for (int x = static_cast<int>(mailX + mailW - 6); x < static_cast<int>(mailX + mailW - 1); ++x)
    for (int y = static_cast<int>(mailY + 4); y < static_cast<int>(mailY + mailH - 4); ++y) darkest = std::min<int>(darkest, shot.at(x, y)[0]);
  EXPECT_GT(darkest, 200);
}

}  // namespace

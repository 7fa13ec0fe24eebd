#pragma once
// The newsletter sign-up: after twenty minutes of card play, counted across runs, a panel
// over the table asks for a name and an e-mail address and sends them to the team's
// newsletter address as a multipart form. The player may put it off for another twenty
// minutes or, from the third showing on, decline it for good. It exists only when the
// folder "gfx/newsletter" ships with the game and data/services.dat names the address.
//
// The request runs on a thread of its own, so the panel keeps moving while it waits; a
// sign-up counts only when the server took it (a 2xx answer that is not a refusal).

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "data/bracket_blocks.h"
#include "data/texts.h"
#include "engine/http.h"
#include "engine/image.h"
#include "frame/screen.h"

class TImageFont;

// One object of the panel: a text, a text button or a picture, placed relative to the
// panel's centre.
class TNLObj {
 public:
  std::string id;
  float x = 0, y = 0;
  int r = 255, g = 255, b = 255;
  std::string text;
  TImageFont* Font = nullptr;
  int isVisible = 1;
  int isActive = 1;

  virtual ~TNLObj() = default;
  virtual void update(float /*cx*/, float /*cy*/, float /*alpha*/) {}
  virtual void draw(float cx, float cy, float alpha) const = 0;
};

// Word-wrapped text in a box `width` wide, aligned LEFT, RIGHT, CENTER or JUSTIFY.
class TNLText : public TNLObj {
 public:
  int width = 0;
  std::string align;

  // The lines the text wraps into.
  std::vector<std::string> wrap() const;
  void draw(float cx, float cy, float alpha) const override;
};

// A text that lights up under the mouse and reports a click while active.
class TNLButton : public TNLObj {
 public:
  int isOver = 0;
  float oa = 0, doa = 0;  // highlight alpha and its target
  float xx = 0, yy = 0, ww = 0, hh = 0;  // the area it answers to, on screen
  int clicked = 0;

  void update(float cx, float cy, float alpha) override;
  void draw(float cx, float cy, float alpha) const override;
};

class TNLImage : public TNLObj {
 public:
  ImagePtr img;
  float rot = 0, alpha = 1, scale = 1;

  void draw(float cx, float cy, float alpha) const override;
};

// Builds and sends the sign-up request.
class TNewsletterSender {
 public:
  std::string endpoint;  // "http://host[:port]/newsletter/subscribe"
  std::string list;      // the mailing list's identifier
  long connectTimeoutMs = 4000;
  long timeoutMs = 8000;
  long lastRequestMs = -1000000;  // clock reading of the previous request

  // The request for this name and address: an HTTP/1.0 multipart form post with an
  // absolute request target and no headers beyond its type and length.
  THttpRequest SendSub(const std::string& name, const std::string& email) const;
  // Less than a second since the previous request, at clock reading now.
  bool tooFast(long now) const { return now - lastRequestMs < 1000; }
};

enum class SignUpResult { Done, InvalidEmail, Failed };
// What the server said to a sign-up.
SignUpResult signUpResult(const THttpResponse& response);

// An address worth sending: one "@" with something before it and a dotted domain after it,
// no spaces or control characters, at most 254 bytes.
bool plausibleEmail(const std::string& email);

class TNewsLetter : public TEkran {
 public:
  static constexpr int kOfferMinutes = 20;
  static constexpr std::size_t kMaxEntry = 256;
  static constexpr const char* kInvalidAnswer = "Invalid email address.";

  // The counters, kept in the maker folder's "Newsletter.dat" (play time and showings per
  // game, the subscription for all the team's games) and "DontShowMeNewsLetter.txt".
  int seconds = 0;
  int minutes = 0;
  long nextTick = 0;
  int howManyTimes = 0;
  int subscribed = 0;
  int dontShow = 0;

  // The panel.
  std::vector<TEnBlock> blocks;
  TTxtFile texts;
  ImagePtr panel;
  std::vector<std::unique_ptr<TNLObj>> objects;
  TImageFont* entryFont = nullptr;
  bool loaded = false;

  // The form.
  std::u32string name;
  std::u32string email;
  int field = 0;  // 0 the name, 1 the e-mail address
  long caretTime = 0;
  int caretOn = 1;
  int result = 0;
  std::string status;  // a line under the form while sending or after a failure

  TNewsletterSender sender;
  std::future<THttpResponse> sending;

  TNewsLetter();

  // Whether the feature is on: the panel folder ships and an address is configured.
  bool available() const;
  // Reads the address from data/services.dat and the counters from their files.
  void loadState();
  void saveState() const;
  // The file of the counters.
  static std::string statePath();
  static std::string dontShowPath();

  // Once per frame from the card table: counts play time while the table shows
  // undimmed and offers the sign-up at twenty minutes. True when the player signed up now.
  bool check(TEkran* table);

  void Setup();
  void Reload();
  void prepare(TEkran* screen);
  // Runs the panel over screen until it has faded out: 1 after a sign-up, otherwise 0.
  int mainloop(TEkran* screen);
  void update() override;
  void draw() override;

  // The buttons. Later and don't-show wait while the form is being sent.
  void signUp();
  void later();
  void dontShowAgain();

  bool sendingNow() const { return sending.valid(); }
  TNLButton* button(const std::string& id) const;
  // Where the name (0) and e-mail (1) boxes lie on screen.
  void entryBox(int which, float& x, float& y, float& w, float& h) const;

 private:
  void _updateEntry();
  void _updateSending();
  void _typeChar(char32_t c);
  void _drawEntry(int which) const;
  float centreX() const;
  float centreY() const;
};

TNewsLetter& newsletter();

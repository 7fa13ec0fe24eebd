#pragma once
// The name entry: a prompt over another screen where a player types a profile name. Up to
// 15 printable characters, upper-cased; characters that cannot stand in a name are ignored,
// and a name another player has is refused.

#include <string>

#include "engine/font.h"
#include "engine/image.h"
#include "frame/screen.h"

class TEnterText : public TEkran {
 public:
  static constexpr const char* kCancelled = "//";
  static constexpr int kMaxLength = 15;

  std::string entry;
  int time = 0;      // clock reading of the next cursor blink
  int switch_ = 0;   // 1 while the cursor block shows
  TImageFont* font = nullptr;   // the name
  TImageFont* font2 = nullptr;  // the prompt
  std::u32string forbiddenChars;
  std::string txtAlready;  // a name in use (the message)
  std::string txtStart;    // the start text, upper case
  std::string txtEnt;      // the prompt
  std::string txtBadName;  // a name without a letter or digit
  int exists = 0;          // 1 while the entry is another player's name
  ImagePtr panel;

  TEnterText();

  void setup() override;
  void draw() override;
  void update() override;
  void _drawBack();
  void _drawEntry();
  void _updateEntry();
  void prepare(TEkran* screen, const std::string& start, int cancelHidden);
  // The name typed (upper case), or kCancelled.
  std::string mainloop(TEkran* screen, const std::string& start, const std::string& ignored, int cancelHidden);
  void _controlGUI();
  void _controlKeyboard();
  void goOk();
  void goCancel();
  // The entry is another player's name, the start text excepted.
  bool checkEntry() const;
  // The entry is another player's name.
  bool checkEntry1() const;
  // Typing one character: forbidden ones and those past the length are ignored.
  void type(char32_t c);
  // A name a folder can carry and a player can read: a letter or a digit in it.
  static bool goodName(const std::string& name);
};

TEnterText& enterText();

// GUI files: the tokeniser and declaration grouping, malformed files (each shows its
// notice and the game goes on), and the container's per-frame over and click reports,
// sounds, look-ups, reload and working folder.

#include "gui/gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/mouse.h"
#include "core/virtual_display.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frame/screen.h"
#include "gui/button.h"
#include "gui/gui_test_support.h"
#include "gui/text.h"
#include "support/harness.h"
#include "support/heard_effects.h"

namespace {

// Declarations in one line each: TYPE name{key=value;...}, nested blocks the same way.
std::string dumpBlock(const TSmallObject& o) {
  // The line has the form TYPE name{...}, with entries as key=value and nested blocks written the
  // same way by recursion, all separated by semicolons.
  std::string out = o._typ + " " + o._name + "{";
  bool first = true;
  for (const auto& t : o._tokeny) {
    if (!first) out += ";";
    first = false;
    if (const auto* e = dynamic_cast<const TSimpleEntry*>(t.get()))
      out += e->_typ + "=" + e->_value;
    else if (const auto* b = dynamic_cast<const TSmallObject*>(t.get()))
      out += dumpBlock(*b);
  }
  return out + "}";
}

std::string dumpGui(TGui& gui, const std::string& text) {
  std::string out;
  // The loader's own stages run on the text: tokens first, then tokens grouped per declaration,
  // then one block built from each group.
  for (const TGuiWords& d : gui._odbierzDeklaracje(gui.stworzListyTokenow(text))) {
    const auto block = gui._createSimpleEntry(d);
    // A group that builds no block is left out, so a lone word dumps as an empty string.
    if (!block) continue;
    if (!out.empty()) out += " | ";
    out += dumpBlock(*block);
  }
  return out;
}

TEST(GuiTokens, DeclarationsFromText) {
  struct Case {
    const char* name;
    const char* text;
    const char* dump;
    const char* notice;  // "" none
  };
  // The cases show that keywords are uppercased (text becomes TEXT), quotes are removed and keep
  // braces and spaces inside one value, a missing = makes the next token the value and reports the
  // word it passed over, and a block under anything but BAR is read as plain tokens.
  const Case cases[] = {
      {"plain", "BUTTON b { TYP = SIMPLE_BUTTON POSITION = \"100 250\" }",
       "BUTTON b{TYP=SIMPLE_BUTTON;POSITION=100 250}", ""},
      {"entry over several lines", "TEXT t\n{\nTXT\n=\nhello\n}", "TEXT t{TXT=hello}", ""},
      {"tabs and CR LF", "text t {\r\n\tTXT = x\r\n}\r\n", "TEXT t{TXT=x}", ""},
      {"quoted braces do not count", "TEXT t { TXT = \"a } b {\" } TEXT u { }",
       "TEXT t{TXT=a } b {} | TEXT u{}", ""},
      {"empty quoted value is a value", "TEXT t { TXT = \"\" RGB = \"1 2 3\" }",
       "TEXT t{TXT=;RGB=1 2 3}", ""},
      {"nested bar blocks",
       "BAR b { POSITION = \"0 0\" MENU file { TITLE = File COMMAND = \"n|New\" MENU more { "
       "COMMAND = \"x|X\" } } MENU help { TITLE = Help } WIDTH = 300 }",
       "BAR b{POSITION=0 0;MENU file{TITLE=File;COMMAND=n|New;MENU more{COMMAND=x|X}};"
       "MENU help{TITLE=Help};WIDTH=300}",
       ""},
      {"last declaration without its brace", "TEXT a { TXT = x } TEXT b { TXT = y",
       "TEXT a{TXT=x} | TEXT b{TXT=y}", ""},
      {"missing = takes the next token as the value", "TEXT t { TXT hello FONT = f }",
       "TEXT t{TXT=FONT}", "Nieprawidlowy wpis :hello"},
      {"a block outside BAR is a bad entry", "TEXT t { MENU m { TXT = x } }",
       "TEXT t{MENU={;TXT=x}", "Nieprawidlowy wpis :m"},
      {"stray closing brace is dropped", "} TEXT t { TXT = x }", "TEXT t{TXT=x}",
       "Nieprawidlowy wpis :}"},
      {"nothing but a word", "TEXT", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    NoticeLog notices;
    TGui gui;
    EXPECT_EQ(dumpGui(gui, k.text), k.dump);
    if (*k.notice)
      EXPECT_TRUE(notices.has(k.notice)) << notices.all();
    else
      EXPECT_TRUE(notices.texts.empty()) << notices.all();
  }
}

TEST(GuiTokens, OverlongTokenIsCutWithANotice) {
  // An unclosed quote swallows the rest of the file into one token.
  const std::string text = "TEXT t { TXT = \"" + std::string(1 << 20, 'x') + " }";
  NoticeLog notices;
  TGui gui;
  const TGuiWords words = gui.stworzListyTokenow(text);
  // The six tokens are TEXT, t, {, TXT, = and the cut quoted value.
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[5].text.size(), kMaxGuiToken);
  EXPECT_TRUE(notices.has("Za dlugi wpis")) << notices.all();
}

// How many blocks deep the object goes, itself included.
int blockDepth(const TSmallObject& o) {
  // The depth is found by recursion, so a bar holding one menu gives 2.
  int deepest = 0;
  for (const auto& t : o._tokeny)
    if (const auto* b = dynamic_cast<const TSmallObject*>(t.get())) deepest = std::max(deepest, blockDepth(*b));
  return deepest + 1;
}

TEST(GuiTokens, DeepNestingIsCutWithOneNotice) {
  // Twenty thousand menu blocks inside one bar once overflowed the stack.
  constexpr int kBlocks = 20000;
  std::string text = "BAR b { POSITION = \"0 0\"";
  // Every MENU opens before any closes, so block m(i) sits at depth i + 2 below the bar at depth
  // 1.
  for (int i = 0; i < kBlocks; ++i) text += " MENU m" + std::to_string(i) + " { TITLE = t";
  for (int i = 0; i < kBlocks; ++i) text += " }";
  text += " WIDTH = 300 } TEXT after { TXT = x }";
  NoticeLog notices;
  TGui gui;
  const std::vector<TGuiWords> declarations = gui._odbierzDeklaracje(gui.stworzListyTokenow(text));
  // The closing braces of the skipped blocks are still counted, so the bar ends in the right place
  // and TEXT after is a declaration of its own.
  ASSERT_EQ(declarations.size(), 2u);
  const auto bar = gui._createSimpleEntry(declarations[0]);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(blockDepth(*bar), kMaxGuiNesting);
  // The entry after the skipped blocks still belongs to the bar.
  EXPECT_EQ(entryValue(bar->_tokeny, "WIDTH"), "300");
  const auto after = gui._createSimpleEntry(declarations[1]);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(dumpBlock(*after), "TEXT after{TXT=x}");
  // With the bar at depth 1, m(kMaxGuiNesting - 2) is the deepest block kept and m(kMaxGuiNesting
  // - 1) is the first one skipped, the block the notice names.
  const std::string skipped = "m" + std::to_string(kMaxGuiNesting - 1);
  // There is exactly one notice, however many blocks lie below the cut.
  EXPECT_EQ(notices.texts, std::vector<std::string>{" >> BLAD! << : Zbyt gleboko zagniezdzony blok :" + skipped});
}

// Whole GUI files are loaded from a temporary folder and driven with injected input, while the
// sound effects played are recorded.
class GuiFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::openTestGraphics(1024, 768));
    setVirtualDisplay(1024, 768, 2);
    setFrameStep(1);
    resetGuiTestInput();
    mouse = std::make_unique<TMouse>();
    folder = harness::makeTempFolder("gui-files");
    // A 40 x 30 picture for image buttons.
    TPixmap pic(40, 30);
    // Each pixel takes four bytes; red 200 and alpha 255 are set, and the other bytes keep what
    // the constructor gave them.
    for (size_t i = 0; i < pic.pixels.size(); i += 4) {
      pic.pixels[i] = 200;
      pic.pixels[i + 3] = 255;
    }
    // The picture sits in a pic subfolder so declarations can name it as pic/b.png, relative to
    // the GUI file.
    createFolder(folder + "/pic");
    savePixmapPNG(pic, folder + "/pic/b.png");
    ASSERT_EQ(fileType(folder + "/pic/b.png"), 1);
  }
  void TearDown() override {
    // The reload flag is global, so it is set back to 0 after every test that may have changed it.
    globals().guiReload = 0;
  }

  std::string write(const std::string& name, const std::string& text) {
    // Names may include subfolders, and the full path is returned for loadGui.
    harness::writeFile(folder + "/" + name, text);
    return folder + "/" + name;
  }

  // One frame with the mouse at (x, y); `press` clicks the left button in it.
  void frame(TGui& gui, int x, int y, bool press = false) {
    // Unlike the button fixture, this frame does not move the clock.
    injectMouseMove(x, y);
    if (press) {
      injectMouseButton(1, true);
      injectMouseButton(1, false);
    }
    pollSystem();
    mouse->update();
    gui.update();
  }

  std::unique_ptr<TMouse> mouse;
  std::string folder;
  // heard records the names of the sound effects played, which the click steps read back.
  harness::HeardEffects heard;
};

TEST_F(GuiFiles, MalformedFilesShowTheirNoticeAndKeepWorking) {
  // Each case shows exactly these notices, in this order, each with the game's prefix;
  // "FILE" stands for the GUI file's absolute path.
  using Notices = std::vector<std::string>;
  struct Case {
    const char* name;
    const char* text;
    Notices notices;
    bool buttonMade;
    // An empty string is found at position 0 of any output, so cases without a stderr line always
    // pass that check.
    const char* stderrPart = "";  // a line other loaders write instead
  };
  // Most cases still build button a; an unknown type, where the name's case matters, builds none,
  // and declarations that are not buttons build none either. The missing picture is reported on
  // stderr and produces no notice.
  const Case cases[] = {
      {"unbalanced braces", "BUTTON a { TYP = SIMPLE_BUTTON GFX = pic/b.png { { POSITION = \"5 5\"",
       {"Nieprawidlowy wpis :{", "Nieprawidlowy wpis :5 5"}, true},
      {"missing =", "BUTTON a { GFX pic/b.png }", {"Nieprawidlowy wpis :pic/b.png"}, true},
      {"value that is no number", "BUTTON a { GFX = pic/b.png POSITION = \"1OO 2x\" }",
       {"Nieprawidlowa wartosc : POSITION = 1OO 2x"}, true},
      {"unknown font", "BUTTON a { TYP = TEXT_BUTTON TXT = Hi FONT = nope }",
       {"Nie znaleziono czcionki : nope"}, true},
      {"unknown button type", "BUTTON a { TYP = simple_button }",
       {"Unknown button type : 'simple_button' !"}, false},
      {"animated button without schema", "BUTTON a { TYP = ANIM_BUTTON GFX = pic/b.png }",
       {"Nieprawidlowy schemat :"}, true},
      {"schema without NORMAL", "BUTTON a { TYP = ANIM_BUTTON GFX = pic/b.png SCHEMAT = \"[OVER] 1\" }",
       {"Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:[OVER] 1"}, true},
      {"font size that is no number",
       "FONT f { URL = x SIZE = abc }\nBUTTON a { TYP = TEXT_BUTTON TXT = Hi FONT = f }",
       {"Nieprawidlowa wartosc : SIZE = abc", "Nie moge znalezc czcionki : x"}, true},
      {"font without a path", "FONT f { SIZE = 20 }", {"Nie podano scierzki do czcionki."}, false},
      {"theme without a path", "THEME t { }", {"No path for theme file!"}, false},
      {"missing picture", "BUTTON a { GFX = pic/none.png }", {}, true,
       "Couldn't load image file: pic/none.png"},
      {"1 MB token", nullptr, {"Za dlugi wpis w pliku (ponad 4096 znakow) : FILE"}, true},
  };
  // The open quote turns the 1 MB value into one token, which is cut with the notice that names
  // the file.
  const std::string huge = "BUTTON a { GFX = \"" + std::string(1 << 20, 'x') + " }";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    NoticeLog notices;
    const std::string file = write("bad.gui", k.text ? k.text : huge);
    // Stderr is captured only around loading, where the image loader writes.
    testing::internal::CaptureStderr();
    const GuiPtr gui = loadGui(file);
    const std::string said = testing::internal::GetCapturedStderr();
    Notices expected;
    for (const std::string& n : k.notices)
      expected.push_back(" >> BLAD! << : " + str::replaceAll(n, "FILE", absolutePath(file)));
    EXPECT_EQ(notices.texts, expected);
    EXPECT_EQ(gui->get<TButton>("a") != nullptr, k.buttonMade);
    EXPECT_NE(said.find(k.stderrPart), std::string::npos) << said;
    // Still a working GUI: a frame over everything and a draw.
    frame(*gui, 20, 20, true);
    gui->draw();
  }
}

TEST_F(GuiFiles, MissingFileGivesAnEmptyGuiAndANotice) {
  NoticeLog notices;
  // A missing file still yields a GUI object, with no items in it.
  const GuiPtr gui = loadGui(folder + "/none.gui");
  ASSERT_NE(gui, nullptr);
  EXPECT_TRUE(gui->_listaObiektow.empty());
  EXPECT_TRUE(notices.has(" >> BLAD! << : Plik : " + absolutePath(folder + "/none.gui") +
                          " nie istenieje!"))
      << notices.all();
}

TEST_F(GuiFiles, OverAndClickedNamesPerFrame) {
  // Two buttons share the name a, and the off button starts inactive.
  const GuiPtr gui = loadGui(write("two.gui",
                                   "BUTTON a { GFX = pic/b.png POSITION = \"100 100\" }\n"
                                   "BUTTON b { GFX = pic/b.png POSITION = \"160 100\" }\n"
                                   "BUTTON off { GFX = pic/b.png POSITION = \"300 100\" ACTIVE = no }\n"
                                   "BUTTON a { GFX = pic/b.png POSITION = \"100 300\" }\n"));
  ASSERT_EQ(gui->_listaObiektow.size(), 4u);
  // Look-up ignores case and returns the first match in file order.
  EXPECT_EQ(gui->getItem("A"), gui->_listaObiektow[0]) << "the first of two equal names";

  struct Step {
    const char* name;
    int x, y;
    bool press;
    const char* over;
    const char* clicked;
    int clicks;  // click sounds so far
  };
  // Point 120 115 is half of the 40 x 30 picture to the right of and below position 100 100, so
  // the hover area includes its edge. The mouse moves from a straight onto b, and a press on the
  // inactive button reports nothing and makes no sound.
  const Step steps[] = {
      {"away", 500, 500, false, "", "", 0},
      {"onto a (its edge counts)", 120, 115, false, "a", "", 0},
      {"staying on a", 110, 100, false, "a", "", 0},
      {"straight onto b", 160, 100, false, "b", "", 0},
      {"click b", 160, 100, true, "b", "b", 1},
      {"the click holds one frame", 160, 100, false, "b", "", 1},
      {"inactive button", 300, 100, true, "", "", 1},
      {"the second a", 100, 300, true, "a", "a", 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    frame(*gui, s.x, s.y, s.press);
    EXPECT_EQ(gui->_over, s.over);
    EXPECT_EQ(gui->_clicked, s.clicked);
    // heard keeps every sound since the start, so the click count is cumulative and hover frames
    // add nothing to it.
    EXPECT_EQ(heard.names(), std::vector<std::string>(s.clicks, "click")) << "hovering is silent";
  }
  // Screens ask by name in the click frame.
  EXPECT_EQ(gui->clickedItem("A"), 1);
  EXPECT_EQ(gui->clickedItem("b"), 0);
  EXPECT_EQ(heard.count("click"), 2) << "asking for the click does not sound it again";
  frame(*gui, 100, 300);
  // The next frame without a press clears the click.
  EXPECT_EQ(gui->clickedItem("a"), 0);
}

TEST_F(GuiFiles, KeyClicksOnlyActiveObjects) {
  const GuiPtr gui = loadGui(write("keys.gui",
                                   "BUTTON on { GFX = pic/b.png POSITION = \"100 100\" }\n"
                                   "BUTTON off { GFX = pic/b.png POSITION = \"300 100\" ACTIVE = FALSE }\n"));
  gui->getItem("on")->setKey(key::ENTER);
  gui->getItem("off")->setKey(key::SPACE);
  injectKey(key::SPACE, true);
  injectKey(key::SPACE, false);
  // The mouse stays at 700 700, over nothing, so any click has to come from a key.
  frame(*gui, 700, 700);
  EXPECT_EQ(gui->_clicked, "");
  injectKey(key::ENTER, true);
  injectKey(key::ENTER, false);
  frame(*gui, 700, 700);
  EXPECT_EQ(gui->_clicked, "on");
  // A key click also makes its item the hovered one.
  EXPECT_EQ(gui->_over, "on");
}

TEST_F(GuiFiles, PathsAreRelativeToTheFileAndTheFolderComesBack) {
  write("sub/deeper/pic/c.png", harness::readFile(folder + "/pic/b.png"));
  write("sub/deeper/lines.txt", "first\nsecond\n");
  const std::string path = write("sub/deeper/rel.gui",
                                 "FONT f { URL = \"x.ttf\" SIZE = 14 }\n"
                                 "BUTTON a { TYP = TEXT_SPEC_BUTTON2 GFX = pic/c.png FONT = f TXT = "
                                 "\"[lines.txt|2]\" }\n");
  const std::string before = currentDir();
  NoticeLog notices;
  // The font file and lines.txt both resolve in sub/deeper, the GUI file's folder, and the working
  // folder is the same after loading as before.
  const GuiPtr gui = loadGui(path);
  EXPECT_EQ(currentDir(), before);
  EXPECT_TRUE(notices.texts.empty()) << notices.all();
  const auto a = gui->get<TButton>("a");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a->_image, nullptr);
  EXPECT_EQ(a->_txt, "second");
  EXPECT_EQ(gui->_myPath, absolutePath(path));
}

TEST_F(GuiFiles, FilesOutsideTheInstallationFolderAreNotRead) {
  // Every file named exists; only those named from inside the GUI's folder are read.
  write("lines.txt", "outside\n");
  write("sub/lines.txt", "inside\n");
  write("sub/pic/b.png", harness::readFile(folder + "/pic/b.png"));
  const std::string absolute = folder + "/pic/b.png";
  // A path that climbs with .., an absolute path and a backslash path that climbs all fall outside
  // sub, and each is refused with a notice that repeats the entry.
  const std::string path = write("sub/paths.gui",
                                 "BUTTON in { GFX = pic/b.png TXT = \"[lines.txt|1]\" }\n"
                                 "BUTTON up { GFX = ../pic/b.png TXT = \"[../lines.txt|1]\" }\n"
                                 "BUTTON abs { GFX = \"" + absolute + "\" }\n"
                                 "THEME t { URL = \"..\\theme.txt\" }\n");
  NoticeLog notices;
  const GuiPtr gui = loadGui(path);
  const auto in = gui->get<TButton>("in");
  const auto up = gui->get<TButton>("up");
  const auto abs = gui->get<TButton>("abs");
  ASSERT_NE(in, nullptr);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(abs, nullptr);
  EXPECT_NE(in->_image, nullptr);
  EXPECT_EQ(in->_txt, "inside");
  EXPECT_EQ(up->_image, nullptr);
  // The refused text file leaves _txt without the outside line.
  EXPECT_NE(up->_txt, "outside");
  EXPECT_EQ(abs->_image, nullptr);
  const std::string prefix = " >> BLAD! << : Sciezka poza folderem gry : ";
  // Notices appear in declaration order, and the theme whose URL was refused is then also reported
  // as having no path.
  EXPECT_EQ(notices.texts, (std::vector<std::string>{
                               prefix + "GFX = ../pic/b.png",
                               prefix + "TXT = [../lines.txt|1]",
                               prefix + "GFX = " + absolute,
                               prefix + "URL = ..\\theme.txt",
                               " >> BLAD! << : No path for theme file!",
                           }));
}

TEST_F(GuiFiles, ReloadKeyRebuildsFromTheFile) {
  const std::string path = write("re.gui", "BUTTON a { GFX = pic/b.png POSITION = \"100 100\" }\n");
  const GuiPtr gui = loadGui(path);
  write("re.gui", "BUTTON a { GFX = pic/b.png POSITION = \"400 100\" }\n"
                  "BUTTON b { GFX = pic/b.png POSITION = \"400 300\" }\n");
  // Without the flag the keys do nothing.
  injectKey(key::LCONTROL, true);
  // Ctrl together with the reload key does nothing while the flag is 0.
  injectKey(kGuiReloadKey, true);
  frame(*gui, 700, 700);
  injectKey(kGuiReloadKey, false);
  EXPECT_EQ(gui->_listaObiektow.size(), 1u);
  // With the flag set, the same keys rebuild the GUI from the rewritten file, giving two objects
  // with a moved to x 400.
  globals().guiReload = 1;
  injectKey(kGuiReloadKey, true);
  frame(*gui, 700, 700);
  injectKey(kGuiReloadKey, false);
  injectKey(key::LCONTROL, false);
  pollSystem();
  ASSERT_EQ(gui->_listaObiektow.size(), 2u);
  EXPECT_EQ(gui->getItem("a")->dim->x, 400);
  // L alone does not reload, and stays for the screen to read.
  write("re.gui", "BUTTON c { GFX = pic/b.png }\n");
  // The file now holds one object, so a reload from L without Ctrl would show as a size of 1.
  injectKey(kGuiReloadKey, true);
  injectKey(kGuiReloadKey, false);
  frame(*gui, 700, 700);
  EXPECT_EQ(gui->_listaObiektow.size(), 2u);
  // Ctrl pressed later on its own (Ctrl+Z, say) does not fire that earlier L.
  injectKey(key::LCONTROL, true);
  injectKey('Z', true);
  frame(*gui, 700, 700);
  injectKey('Z', false);
  injectKey(key::LCONTROL, false);
  EXPECT_EQ(gui->_listaObiektow.size(), 2u);
  // The GUI leaves the hit of L for the screen to read.
  EXPECT_EQ(keyHit(kGuiReloadKey), 1) << "the screen still gets its L";
}

TEST_F(GuiFiles, LoadingTwiceAddsFontsAndReplacesObjects) {
  const std::string path = write("twice.gui", "FONT f { URL = x SIZE = 14 }\nBUTTON a { GFX = pic/b.png }\n");
  TGui gui;
  gui.Load(path);
  // Loading again appends font f a second time but replaces the object list.
  gui.Load(path);
  EXPECT_EQ(gui._fonts.size(), 2u);
  EXPECT_EQ(gui._listaObiektow.size(), 1u);
}

TEST_F(GuiFiles, ScreenFadesAndRunsItsGui) {
  TEkran screen;
  screen.Gui = loadGui(write("screen.gui", "BUTTON a { GFX = pic/b.png POSITION = \"100 100\" }\n"
                                           "BUTTON b { GFX = pic/b.png POSITION = \"300 100\" }\n"));
  // When the screen updates its GUI, it passes its alpha to every object as both the current alpha
  // and the target.
  screen.alpha = 0.25f;
  injectMouseMove(100, 100);
  injectMouseButton(1, true);
  injectMouseButton(1, false);
  pollSystem();
  mouse->update();
  screen._updateGui();
  EXPECT_EQ(screen.Gui->_clicked, "a");
  for (const auto& o : screen.Gui->_listaObiektow) {
    EXPECT_EQ(o->_alpha, 0.25f);
    EXPECT_EQ(o->_dAlpha, 0.25f);
  }
  // setGuiAlpha sets each object's target alpha.
  screen.Gui->setGuiAlpha(0.5f);
  EXPECT_EQ(screen.Gui->getItem("b")->_dAlpha, 0.5f);
  // Drawing the GUI puts the picture where the file says; nothing without a GUI.
  setClsColor(0, 0, 0);
  cls();
  screen._drawGui();
  // The picture's red of 200 reads above 40 at b's position 300 100, even at this alpha.
  EXPECT_GT(harness::frame().at(300, 100)[0], 40);
  // With no GUI, update and draw still run and do nothing.
  screen.Gui = nullptr;
  screen._updateGui();
  screen._drawGui();
}

}  // namespace

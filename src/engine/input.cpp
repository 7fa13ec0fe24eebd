/*
 * Turns SDL events into a polled input model: keys as Windows virtual-key numbers, typed
 * characters, mouse position, buttons and wheel, window focus and close requests, and game
 * controllers that play as keys. Nothing is read when events arrive; every query first drains the
 * queued events through handle() into g_input, and pollSystem also pumps the window system and
 * repeats a held pad direction. Presses are counted until keyHit or mouseHit reads and zeroes
 * them. The inject functions build SDL events and push them onto that same queue, keeping their
 * own pointer position, and a virtual joystick lets tests drive the pad path.
 */
#include "engine/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <vector>

#include "engine/internal.h"
#include "engine/text.h"

namespace {

// The state every query answers from, written only by handle() and the pad helpers it calls. Key
// arrays are indexed by virtual-key code (1..COUNT-1); mouse buttons by 1..3, with slot 0 unused.
struct InputState {
  std::array<bool, key::COUNT> down{};
  // Presses of each code since keyHit last read it: a key pressed twice between reads gives 2.
  std::array<int, key::COUNT> hits{};
  std::deque<char32_t> chars;
  // mouseZ sums wheel steps and nothing in this file resets it.
  int mouseX = 0, mouseY = 0, mouseZ = 0;
  std::array<bool, 4> buttons{};
  std::array<int, 4> buttonHits{};
  // suspended holds while the window lacks focus or is minimized; terminate is set by a close
  // request and cleared by appTerminate.
  bool suspended = false;
  bool terminate = false;
  bool minimized = false;
  // Played by keys or a pad since the pointer last moved: the focus shows, the pointer not.
  bool navigating = false;
} g_input;

// Keys a player holds to move on: held, they repeat as hits.
bool repeatsAsHit(int code) {
  // Only these keys turn the system's auto-repeat into extra hits; the repeats of any other key
  // leave hits alone.
  return code == key::LEFT || code == key::RIGHT || code == key::UP || code == key::DOWN || code == key::TAB;
}

// Keys that move or press the focus (and a pad's every button): they show it.
bool navigationKey(int code) {
  return repeatsAsHit(code) || code == key::ENTER || code == key::SPACE || code == key::ESCAPE;
}

// Windows virtual-key number for a key, 0 for keys the game never asks about.
int virtualKey(SDL_Keycode sym) {
  // Letters and digits become their upper-case ASCII code, so SDLK_c gives 'A' + 2 = 'C'; this
  // leans on SDL's letter, digit and F-key codes being consecutive.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return key::F1 + (sym - SDLK_F1);
  // Keypad 3 gives NUM0 + 3; keypad 0 is matched in the switch below, outside this range.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return key::NUM0 + 1 + (sym - SDLK_KP_1);
  switch (sym) {
    case SDLK_BACKSPACE: return key::BACKSPACE;
    case SDLK_TAB: return key::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::ENTER;
    // A few keys return bare numbers rather than named constants; sdlKey finds them again through
    // this same switch.
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return key::ESCAPE;
    case SDLK_SPACE: return key::SPACE;
    case SDLK_PAGEUP: return key::PAGEUP;
    case SDLK_PAGEDOWN: return key::PAGEDOWN;
    case SDLK_END: return key::END;
    case SDLK_HOME: return key::HOME;
    case SDLK_LEFT: return key::LEFT;
    case SDLK_UP: return key::UP;
    case SDLK_RIGHT: return key::RIGHT;
    case SDLK_DOWN: return key::DOWN;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_INSERT: return key::INSERT;
    case SDLK_DELETE: return key::DEL;
    case SDLK_LGUI: return key::LWIN;
    case SDLK_RGUI: return key::RWIN;
    case SDLK_KP_0: return key::NUM0;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_LSHIFT: return key::LSHIFT;
    case SDLK_RSHIFT: return key::RSHIFT;
    case SDLK_LCTRL: return key::LCONTROL;
    case SDLK_RCTRL: return key::RCONTROL;
    case SDLK_LALT: return key::LALT;
    case SDLK_RALT: return key::RALT;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
  }
}

// The SDL key for a virtual-key number (the reverse of the table above), for injection.
SDL_Keycode sdlKey(int code) {
  // Searches the switch's own symbols through virtualKey, so the mapping lives in one place;
  // keypad Enter is not in the list, so ENTER always injects Return.
  for (SDL_Keycode sym : {SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_PAUSE, SDLK_CAPSLOCK,
                          SDLK_ESCAPE, SDLK_SPACE, SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_END,
                          SDLK_HOME, SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_PRINTSCREEN,
                          SDLK_INSERT, SDLK_DELETE, SDLK_LGUI, SDLK_RGUI, SDLK_KP_0,
                          SDLK_KP_MULTIPLY, SDLK_KP_PLUS, SDLK_KP_MINUS, SDLK_KP_PERIOD,
                          SDLK_KP_DIVIDE, SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK, SDLK_LSHIFT,
                          SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_RALT,
                          SDLK_SEMICOLON, SDLK_EQUALS, SDLK_COMMA, SDLK_MINUS, SDLK_PERIOD,
                          SDLK_SLASH, SDLK_BACKQUOTE, SDLK_LEFTBRACKET, SDLK_BACKSLASH,
                          SDLK_RIGHTBRACKET, SDLK_QUOTE})
    if (virtualKey(sym) == code) return sym;
  // The ranges are tried only after the list; a code in none of them gives SDLK_UNKNOWN.
  if (code >= 'A' && code <= 'Z') return SDLK_a + (code - 'A');
  if (code >= '0' && code <= '9') return SDLK_0 + (code - '0');
  if (code >= key::F1 && code <= key::F12) return SDLK_F1 + (code - key::F1);
  if (code >= key::NUM0 + 1 && code <= key::NUM0 + 9) return SDLK_KP_1 + (code - key::NUM0 - 1);
  return SDLK_UNKNOWN;
}

// The generic Windows code that a left or right modifier also counts as.
int genericKey(int code) {
  // Any other key gives 0, which setKey ignores, so handle can pass the result on without checking
  // it.
  switch (code) {
    case key::LSHIFT:
    case key::RSHIFT: return key::SHIFT;
    case key::LCONTROL:
    case key::RCONTROL: return key::CONTROL;
    case key::LALT:
    case key::RALT: return key::ALT;
    default: return 0;
  }
}

void setKey(int code, bool down, bool repeat) {
  // Rejects 0, the code of unmapped keys, and anything outside the arrays.
  if (code <= 0 || code >= key::COUNT) return;
  // A fresh press always counts; an auto-repeat counts only for repeatsAsHit keys, so holding Left
  // keeps stepping while holding Enter confirms once.
  if (down && (!repeat || repeatsAsHit(code))) ++g_input.hits[static_cast<size_t>(code)];
  if (down && navigationKey(code)) g_input.navigating = true;
  // Stored on every event, so repeats keep the key down and a release clears it.
  g_input.down[static_cast<size_t>(code)] = down;
}

// Keys that type a control character rather than text.
char32_t controlChar(int code) {
  // SDL text events carry no control characters, so these come from key events; handle drops text
  // below 32 so each arrives only once.
  switch (code) {
    case key::BACKSPACE: return 8;
    case key::TAB: return 9;
    case key::ENTER: return 13;
    case key::ESCAPE: return 27;
    default: return 0;
  }
}

// Side buttons and the like give 0, which handle drops.
int gameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// Any other number gives 0, which is no SDL button.
Uint8 sdlButton(int button) {
  switch (button) {
    case 1: return SDL_BUTTON_LEFT;
    case 2: return SDL_BUTTON_RIGHT;
    case 3: return SDL_BUTTON_MIDDLE;
    default: return 0;
  }
}

// Pads ------------------------------------------------------------------------------------
// A pad plays as the keys: the d-pad and the left stick are the arrows, A is Enter, B is
// Escape (back), X draws (D), Y undoes (Z), Back asks for a hint (H), Start opens the menu
// (Escape). Held directions repeat like a held key.

constexpr int kStickDeadZone = 16000;
// The stick's dead zone is on SDL's -32768..32767 axis scale. A held direction hits again 400 ms
// after the press, then every 110 ms.
constexpr Uint64 kRepeatDelayMs = 400, kRepeatEveryMs = 110;

// Buttons with no role give 0 and padButton ignores them; B and Start both act as Escape.
int padKey(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return key::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return key::RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return key::UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return key::DOWN;
    case SDL_CONTROLLER_BUTTON_A: return key::ENTER;
    case SDL_CONTROLLER_BUTTON_B: return key::ESCAPE;
    case SDL_CONTROLLER_BUTTON_X: return 'D';
    case SDL_CONTROLLER_BUTTON_Y: return 'Z';
    case SDL_CONTROLLER_BUTTON_BACK: return 'H';
    case SDL_CONTROLLER_BUTTON_START: return key::ESCAPE;
    default: return 0;
  }
}

// One record for all open pads: every pad's stick writes the same stickX and stickY, and one
// heldKey repeats.
struct PadState {
  std::vector<SDL_GameController*> open;
  // The direction each stick axis holds (-1, 0, 1), and the held direction's repeat time.
  int stickX = 0, stickY = 0;
  // Only the last direction pressed repeats; a new press replaces it.
  int heldKey = 0;
  Uint64 nextRepeat = 0;
} g_pads;

// A release clears heldKey only if it is the held direction, so letting go of an earlier one keeps
// a later one repeating.
void holdDirection(int code, bool down) {
  if (down) {
    g_pads.heldKey = code;
    g_pads.nextRepeat = SDL_GetTicks64() + kRepeatDelayMs;
  } else if (g_pads.heldKey == code) {
    g_pads.heldKey = 0;
  }
}

void padButton(int button, bool down) {
  const int code = padKey(button);
  if (code == 0) return;
  // Pad events have no system repeat; repetition comes from repeatHeldDirection instead.
  setKey(code, down, false);
  // Set for every pressed button, including X, Y and Back, whose letter keys would not set it
  // through setKey.
  if (down) g_input.navigating = true;
  if (repeatsAsHit(code)) holdDirection(code, down);
}

void stickAxis(int axis, int value) {
  // 20000 gives 1, -20000 gives -1, -5000 gives 0 (centred).
  const int direction = value > kStickDeadZone ? 1 : value < -kStickDeadZone ? -1 : 0;
  int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? g_pads.stickX : g_pads.stickY;
  // Only crossings between -1, 0 and 1 produce key events; moves inside one zone do nothing.
  if (direction == held) return;
  const int negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? key::LEFT : key::UP;
  const int positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? key::RIGHT : key::DOWN;
  // Swinging straight from left to right releases LEFT before pressing RIGHT, so one stick never
  // holds both.
  if (held != 0) {
    setKey(held < 0 ? negative : positive, false, false);
    holdDirection(held < 0 ? negative : positive, false);
  }
  held = direction;
  if (held != 0) {
    setKey(held < 0 ? negative : positive, true, false);
    g_input.navigating = true;
    holdDirection(held < 0 ? negative : positive, true);
  }
}

// Called only from pollSystem: each call adds at most one hit however late it runs, and the next
// repeat is timed from now.
void repeatHeldDirection() {
  if (g_pads.heldKey == 0 || SDL_GetTicks64() < g_pads.nextRepeat) return;
  ++g_input.hits[static_cast<size_t>(g_pads.heldKey)];
  g_pads.nextRepeat = SDL_GetTicks64() + kRepeatEveryMs;
}

void padAdded(int deviceIndex) {
  // Devices without a controller mapping are ignored; an opened pad stays in the list until its
  // removal event.
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) g_pads.open.push_back(pad);
}

// id is the joystick instance ID from the removal event, matched against each open pad's.
void padRemoved(SDL_JoystickID id) {
  for (auto it = g_pads.open.begin(); it != g_pads.open.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != id) continue;
    SDL_GameControllerClose(*it);
    g_pads.open.erase(it);
    break;
  }
  // Whatever it held is let go.
  for (int code : {key::LEFT, key::RIGHT, key::UP, key::DOWN}) setKey(code, false, false);
  // The stick and repeat state go back to centre, so the next pad starts from rest.
  g_pads.stickX = g_pads.stickY = g_pads.heldKey = 0;
}

// The one dispatch for every SDL event this file reads; other types are dropped.
void handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: padButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN); break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stickAxis(e.caxis.axis, e.caxis.value);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const int code = virtualKey(e.key.keysym.sym);
      setKey(code, down, e.key.repeat != 0);
      // Each key event also updates the generic modifier, so LSHIFT sets SHIFT too; other keys
      // give 0, which setKey ignores.
      setKey(genericKey(code), down, e.key.repeat != 0);
      // Alt+Enter switches full screen; it must not also confirm a text entry.
      const bool altEnter = code == key::ENTER && g_input.down[key::ALT];
      if (down && !altEnter)
        if (const char32_t c = controlChar(code)) g_input.chars.push_back(c);
      break;
    }
    case SDL_TEXTINPUT:
      for (char32_t c : str::toU32(e.text.text))
        if (c >= 32) g_input.chars.push_back(c);
      break;
    case SDL_MOUSEMOTION:
      // A warp's own motion lands where the pointer already is: only a real move ends
      // playing by keys.
      if (e.motion.x != g_input.mouseX || e.motion.y != g_input.mouseY) g_input.navigating = false;
      g_input.mouseX = e.motion.x;
      g_input.mouseY = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = gameButton(e.button.button);
      if (button == 0) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down) g_input.navigating = false;
      if (down) ++g_input.buttonHits[static_cast<size_t>(button)];
      g_input.buttons[static_cast<size_t>(button)] = down;
      g_input.mouseX = e.button.x;
      g_input.mouseY = e.button.y;
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel is negated so a positive sum always means the same way.
      g_input.mouseZ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: g_input.suspended = true; break;
        // Regaining focus while still minimized stays suspended.
        case SDL_WINDOWEVENT_FOCUS_GAINED: g_input.suspended = g_input.minimized; break;
        case SDL_WINDOWEVENT_MINIMIZED: g_input.minimized = g_input.suspended = true; break;
        case SDL_WINDOWEVENT_RESTORED:
          // Restoring does not end the suspension; that waits for focus.
          g_input.minimized = false;
          presentAgain();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED: presentAgain(); break;
        // A close request and SDL_QUIT both only set terminate; the game decides whether to stop.
        case SDL_WINDOWEVENT_CLOSE: g_input.terminate = true; break;
        default: break;
      }
      break;
    case SDL_QUIT: g_input.terminate = true; break;
    default: break;
  }
}

// Before SDL's event subsystem is up, queries answer from the stored state without draining.
bool videoReady() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

// Where injected events put the mouse, ahead of the queue being handled.
int g_injectX = 0, g_injectY = 0;

void push(SDL_Event& e) {
  // Injection may run before video starts, so it brings up the event subsystem itself, which also
  // makes videoReady true from then on.
  if (!videoReady()) SDL_InitSubSystem(SDL_INIT_EVENTS);
  SDL_PushEvent(&e);
}

}  // namespace

namespace {
// Queries only drain what is already queued; the frame's flip pumps the window system.
void drain() {
  // Takes every queued event but does not pump, so new system input joins the queue only through
  // pollSystem or another pump.
  if (!videoReady()) return;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
}
}  // namespace

void pollSystem() {
  if (!videoReady()) return;
  // Pumps first so system events reach the queue, drains them, then lets a held pad direction
  // repeat.
  SDL_PumpEvents();
  drain();
  repeatHeldDirection();
}

bool navigatingByKeys() {
  // Every query drains first, so events injected since the last poll are already counted.
  drain();
  return g_input.navigating;
}

void stopNavigatingByKeys() { g_input.navigating = false; }

bool keyDown(int code) {
  drain();
  return code > 0 && code < key::COUNT && g_input.down[static_cast<size_t>(code)];
}

int keyHit(int code) {
  drain();
  if (code <= 0 || code >= key::COUNT) return 0;
  // Read and reset together: a second call before any new press gives 0.
  const int n = g_input.hits[static_cast<size_t>(code)];
  g_input.hits[static_cast<size_t>(code)] = 0;
  return n;
}

char32_t getChar() {
  drain();
  if (g_input.chars.empty()) return 0;
  const char32_t c = g_input.chars.front();
  g_input.chars.pop_front();
  return c;
}

void flushKeys() {
  drain();
  // Keys held right now read as up until their next key event.
  g_input.down.fill(false);
  g_input.hits.fill(0);
  g_input.chars.clear();
}

int mouseX() {
  drain();
  return g_input.mouseX;
}

int mouseY() {
  drain();
  return g_input.mouseY;
}

int mouseZ() {
  drain();
  return g_input.mouseZ;
}

bool mouseDown(int button) {
  drain();
  return button >= 1 && button <= 3 && g_input.buttons[static_cast<size_t>(button)];
}

int mouseHit(int button) {
  drain();
  if (button < 1 || button > 3) return 0;
  const int n = g_input.buttonHits[static_cast<size_t>(button)];
  g_input.buttonHits[static_cast<size_t>(button)] = 0;
  return n;
}

void flushMouse() {
  drain();
  // Buttons and hit counts are cleared; position and wheel are kept.
  g_input.buttons.fill(false);
  g_input.buttonHits.fill(0);
}

void showMouse() {
  if (videoReady()) SDL_ShowCursor(SDL_ENABLE);
}

void hideMouse() {
  if (videoReady()) SDL_ShowCursor(SDL_DISABLE);
}

bool mouseShown() { return videoReady() && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void moveMouse(int x, int y) {
  drain();
  // Without a window nothing warps, yet the stored position still moves.
  if (SDL_Window* window = engineWindow()) SDL_WarpMouseInWindow(window, x, y);
  // Some back-ends send no motion for a warp; the position holds from now on either way.
  g_input.mouseX = x;
  g_input.mouseY = y;
  // The injection position follows, so the next injected click lands at the warped point.
  g_injectX = x;
  g_injectY = y;
}

bool appSuspended() {
  drain();
  return g_input.suspended;
}

bool appTerminate() {
  drain();
  // Reads and clears, so one close request answers true once; appTerminatePending looks without
  // clearing.
  const bool t = g_input.terminate;
  g_input.terminate = false;
  return t;
}

bool appTerminatePending() {
  drain();
  return g_input.terminate;
}

// Injection ------------------------------------------------------------------------------

void injectKey(int code, bool down, bool repeat) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  // A code without an SDL symbol gives SDLK_UNKNOWN, which virtualKey maps to 0 and setKey
  // ignores.
  e.key.keysym.sym = sdlKey(code);
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  push(e);
}

void injectText(const std::string& utf8) {
  // A text event holds a few bytes; longer texts go as one event per character.
  for (char32_t c : str::toU32(utf8)) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    const std::string one = str::chr(c);
    // One character's UTF-8 bytes fit the fixed text field, and snprintf ends it with a NUL.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", one.c_str());
    push(e);
  }
}

void injectMouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  // Relative motion is measured from the last injected or warped point, not from the real pointer.
  e.motion.xrel = x - g_injectX;
  e.motion.yrel = y - g_injectY;
  g_injectX = x;
  g_injectY = y;
  push(e);
}

void injectMouseButton(int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  // Any button but 1..3 gives 0, which gameButton maps back to 0 and handle drops.
  e.button.button = sdlButton(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  // Clicks land at the last injected or warped point; injectMouseMove first to click elsewhere.
  e.button.x = g_injectX;
  e.button.y = g_injectY;
  push(e);
}

void injectWheel(int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = dy;
  // NORMAL, so handle adds dy unchanged.
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(e);
}

void injectFocus(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
}

void injectQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
}

// The virtual pad ------------------------------------------------------------------------

namespace {
SDL_Joystick* g_virtualPad = nullptr;
int g_virtualPadIndex = -1;

// Ties the pad:: numbers to SDL's, so tests pass them straight to the virtual joystick and its
// events come back through padKey.
static_assert(pad::A == SDL_CONTROLLER_BUTTON_A && pad::BACK == SDL_CONTROLLER_BUTTON_BACK &&
              pad::START == SDL_CONTROLLER_BUTTON_START &&
              pad::LEFT == SDL_CONTROLLER_BUTTON_DPAD_LEFT && pad::LEFT_Y == SDL_CONTROLLER_AXIS_LEFTY);

// The pad's events are made as it is polled, and reach the queue with the next pump.
void pumpVirtualPad() {
  // The virtual pad's changes become events only when joysticks are updated; the pump then moves
  // them into the queue for drain.
  SDL_JoystickUpdate();
  SDL_PumpEvents();
}
}  // namespace

bool attachVirtualPad() {
  // A second call leaves the attached pad as it is.
  if (g_virtualPad) return true;
  // A headless window never has the keyboard's focus, and SDL holds back a pad's events
  // from a window without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // One bit for each button index below the maximum, so every button is enabled; the axis mask
  // works the same way.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Test pad";
  // Gives a device index; the controller is opened by padAdded when its added event is drained,
  // apart from the raw joystick opened here.
  g_virtualPadIndex = SDL_JoystickAttachVirtualEx(&desc);
  if (g_virtualPadIndex < 0) return false;
  // The raw joystick handle is used only to set the pad's buttons and axes.
  g_virtualPad = SDL_JoystickOpen(g_virtualPadIndex);
  // Pumps so the added event is queued and the next drain opens the pad.
  pumpVirtualPad();
  return g_virtualPad != nullptr;
}

void pressVirtualPad(int button, bool down) {
  if (!g_virtualPad) return;
  SDL_JoystickSetVirtualButton(g_virtualPad, button, down ? SDL_PRESSED : SDL_RELEASED);
  pumpVirtualPad();
}

void moveVirtualPadStick(int axis, int value) {
  if (!g_virtualPad) return;
  // Clamped to Sint16 so 40000 becomes 32767 instead of wrapping round.
  SDL_JoystickSetVirtualAxis(g_virtualPad, axis, static_cast<Sint16>(std::clamp(value, -32768, 32767)));
  pumpVirtualPad();
}

void detachVirtualPad() {
  if (!g_virtualPad) return;
  SDL_JoystickClose(g_virtualPad);
  g_virtualPad = nullptr;
  // Closed before it is detached; the pump queues the removal event so padRemoved lets go of
  // whatever was held.
  SDL_JoystickDetachVirtual(g_virtualPadIndex);
  g_virtualPadIndex = -1;
  SDL_PumpEvents();
}

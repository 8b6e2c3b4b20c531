#pragma once

namespace tavrel {

// The one mapping between the keyboard's SDL scancodes (plain USB usage
// numbers, stable across SDL versions) and the game's DirectInput key codes.

// The key code for an SDL scancode; 0 for a key the game does not know.
int KeyCodeFromScancode(int scancode);

// The SDL scancode that produces `code`; -1 when no key does. Where two keys
// give the same code, the usual one is returned.
int ScancodeFromKeyCode(int code);

}  // namespace tavrel

#pragma once
// Window-level key handlers see keys as virtual-key numbers (Escape 27,
// F9 120, the letter I 73), the numbers the windows' handlers test.

#include <QKeyEvent>

using TKey = unsigned short;

constexpr TKey VK_BACK = 8;
constexpr TKey VK_TAB = 9;
constexpr TKey VK_RETURN = 13;
constexpr TKey VK_ESCAPE = 27;
constexpr TKey VK_SPACE = 32;
constexpr TKey VK_PRIOR = 33;
constexpr TKey VK_NEXT = 34;
constexpr TKey VK_END = 35;
constexpr TKey VK_HOME = 36;
constexpr TKey VK_LEFT = 37;
constexpr TKey VK_UP = 38;
constexpr TKey VK_RIGHT = 39;
constexpr TKey VK_DOWN = 40;
constexpr TKey VK_INSERT = 45;
constexpr TKey VK_DELETE = 46;
constexpr TKey VK_ADD = 107;  // the plus of the numeric pad
constexpr TKey VK_SUBTRACT = 109;  // the minus of the numeric pad
constexpr TKey VK_F1 = 112;
constexpr TKey VK_F9 = 120;
constexpr TKey VK_F12 = 123;

// The virtual-key number of a Qt key, or 0 for a key that has none here.
TKey virtual_key_of(int qt_key);
// The same for a key event: the numeric pad's plus is VK_ADD (its minus
// VK_SUBTRACT), Shift+Tab
// (Qt's back tab) is VK_TAB.
TKey virtual_key_of(const QKeyEvent& event);

// The pressed modifiers of a key event, as the key handlers test them.
struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    static TShiftState of(Qt::KeyboardModifiers modifiers)
    {
        return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                modifiers.testFlag(Qt::AltModifier)};
    }
};

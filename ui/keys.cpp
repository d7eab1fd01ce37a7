/*
 * Turns Qt key codes into virtual-key numbers. Letters, digits and function keys are found by
 * their offset from the first key of their range, and the other named keys come from a table. The
 * event overload first handles the numeric pad's plus and minus and back tab, then falls back to
 * the code.
 */
#include "ui/keys.h"

TKey virtual_key_of(int qt_key)
{
    // Qt's letter codes are the capital letters' character codes, so Key_C, two past Key_A, gives
    // 'C', 67.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<TKey>('A' + (qt_key - Qt::Key_A));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<TKey>('0' + (qt_key - Qt::Key_0));
    // F9 is eight past F1, so it gives 112 + 8 = 120.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<TKey>(VK_F1 + (qt_key - Qt::Key_F1));
    switch (qt_key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

TKey virtual_key_of(const QKeyEvent& event)
{
    // Tested before the fallback, because Key_Plus and Key_Minus are not in the table and would
    // give 0.
    if (event.key() == Qt::Key_Plus && event.modifiers().testFlag(Qt::KeypadModifier))
        return VK_ADD;
    if (event.key() == Qt::Key_Minus && event.modifiers().testFlag(Qt::KeypadModifier))
        return VK_SUBTRACT;
    if (event.key() == Qt::Key_Backtab)
        return VK_TAB;
    return virtual_key_of(event.key());
}

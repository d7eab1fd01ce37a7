#pragma once
// The rule that every size edit of the settings windows shares: a whole
// number, a decimal with a point, or a fraction with an optional whole part
// (3/4, 1 1/2), blanks around it ignored, not below zero by more than 1e-6.
// An empty text is refused. The check itself needs no widget;
// check_size_edit shows its refusal and hands the focus back to the edit.

#include <functional>
#include <string_view>

class QLineEdit;

enum class t_size_text_fault { none, not_a_number, negative };

// How a negative value is refused: "greater or equal to zero" or, where a
// window asks for it, "greater than zero". 0 passes either way.
enum class t_negative_size_wording { at_least_zero, above_zero };

t_size_text_fault size_text_fault(std::u16string_view text);

// The UI text that refuses the fault; null for none.
const char* size_fault_message(t_size_text_fault fault, t_negative_size_wording wording);

// Whether the edit's text passes; a refused text shows its message in an
// error box with an OK button, and the edit takes the focus.
bool check_size_edit(QLineEdit* edit, t_negative_size_wording wording);

// Runs on_exit after the focus has left the edit for another control of its
// window, once no mouse button is held any more (so the click that moved
// the focus ends first). A move to a button that closes the window (one
// with a modal result: OK checks every edit itself, Cancel drops them) or
// to another window does not count, nor does a window that is no longer
// the active one when the turn comes.
void on_edit_exit(QLineEdit* edit, std::function<void()> on_exit);

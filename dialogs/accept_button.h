#pragma once
// The Accept/Undo tool button of the results toolbar shows where accepting
// the results into the stock stands.

class QToolButton;

// What the results allow: nothing to accept, results that can be accepted,
// results accepted (the button then undoes the accept).
inline constexpr int accept_state_no_results = 0;
inline constexpr int accept_state_can_accept = 1;
inline constexpr int accept_state_accepted = 2;

// 0: disabled, Accept caption, hint and picture; 1: enabled, Accept; 2:
// enabled, Undo caption, hint and picture. Any other state leaves the
// button as it was.
void update_accept_button(QToolButton* button, int accept_state);

#pragma once
// How a window or a message dialog was closed. The values are the ones the
// windows have always used, and a window may close with a number of its own
// beyond them (for example 100), written TModalResult(100).

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// What the close handler of a window leaves to happen: nothing (the window
// stays), hide it, or delete it once the event has been handled.
enum TCloseAction { caNone, caHide, caFree };

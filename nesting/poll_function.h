#pragma once

// The run's poll function: no arguments and no user data; it may ask the
// optimiser to stop. It may be null, and during an evaluation it is called
// on worker threads, several at once.
using t_poll_function = void (*)();

inline void call_poll(t_poll_function poll)
{
    if (poll)
        poll();
}

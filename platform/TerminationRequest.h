#pragma once

#include <functional>

// A request to terminate (SIGTERM: the session ending, kill) calls the handler from the event loop,
// once no modal run is active (see WhenNoModalRun): a request made while a box or dialog is open is
// kept until it has closed. Requests made while one waits are the same request. The first call
// installs the signal handler; an empty handler lets requests pass unanswered.
void HandleTerminationRequests(std::function<void()> handler);

#pragma once
// The objects of a download line: its NNTP client (with implicit TLS on ports 563 and 443) and
// the message object its article worker reads into, in the line's slot of the run's state.
#include "engine/EngineRun.h"
#include "engine/NntpClient.h"

// Frees the twenty line clients (closing without QUIT; a client still in use is aborted and
// freed by its last user).
void FreeAllLineConnections(TEngineRun& run);
// Recreates line n's objects for the run's EnginePort and returns the new client (configured,
// not connected); lines outside 1..20 change nothing and give an empty pointer. Used by the run
// on the main thread and by the line's reconnect job on its own thread.
TNntpClientPtr CreateLineConnection(TEngineRun& run, int line);
// Disconnects every existing line client (QUIT while connected) and flags its line for
// reconnecting; lines without a client keep their flag.
void DisconnectAllLines(TEngineRun& run);

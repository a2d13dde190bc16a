#pragma once

// The servers a start of the main program brought up (the communication
// server, the monitor server) end with it, unless another program of the
// session still works with them.
namespace StartedServers {

// Ends, monitor server first (it is a client of the communication server),
// each server this process started that still runs and that no other
// program of the session (another main program, the stand-alone plug-in,
// the brightness tool, a monitor server left running) uses.
void endUnused();

} // namespace StartedServers

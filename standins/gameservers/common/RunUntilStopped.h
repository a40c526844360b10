#pragma once
// The main loop of a stand-in game server's executable: starts the server and serves until
// SIGINT or SIGTERM, then stops it. The stop signals are blocked before the server starts its
// threads (which inherit the mask), so that only this wait takes them.

#include <pthread.h>

#include <csignal>
#include <iostream>
#include <string>

namespace gameservers {

// `server` has Start() (false when it cannot listen) and Stop(). Returns the exit code.
template <class Server>
int RunUntilStopped(const std::string& program, Server& server) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (!server.Start())
        return 1;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << program << ": stopping\n";
    server.Stop();
    return 0;
}

}  // namespace gameservers

// server: the game's account server and score server on 127.0.0.1, for playing and testing on
// one machine. It has no login: never offer it to the public.
//
//     server [--port N] [--db FILE] [--settings FILE]
//
// Once it listens it prints "listening on http://127.0.0.1:PORT". It logs a line per request to
// standard error, and stops on SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "server.h"

// Only a fault in the table of options could escape before the try, and it ought to abort.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace sugarvane::serving;

    CLI::App app{
        "The game's account server and score server, on 127.0.0.1 for playing and testing. It "
        "has no login: anyone who reaches it may change any account, so never offer it to the "
        "public."};
    int port = 0;
    app.add_option("--port", port, "the port; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    std::string database = "server.sqlite";
    app.add_option("--db", database, "the database, made when it does not exist")
        ->capture_default_str();
    std::string settings = ShippedSettings().string();
    app.add_option("--settings", settings,
                   "the game's settings, for its package id and its score key")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The signals wait for one thread, which stops the server; the pool's threads inherit the
    // mask.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    signal(SIGPIPE, SIG_IGN);

    try {
        ServerSetup setup;
        setup.database = database;
        setup.settings = ReadSettings(settings);
        Server server(std::move(setup));
        port = server.Bind(port);
        std::thread waiter([&server, stopping] {
            int caught = 0;
            sigwait(&stopping, &caught);
            server.Stop();
        });
        std::printf("listening on http://127.0.0.1:%d\n", port);
        std::fflush(stdout);
        server.Run();
        // The waiter may still wait, when the server stopped by itself. Every thread blocks
        // SIGTERM, so it ends only the waiter's sigwait.
        // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread)
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
    } catch (const std::exception& fault) {
        std::cerr << "server: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}

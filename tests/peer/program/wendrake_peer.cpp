// wendrake_peer: the local stand-in for the SDK's server, for playing the game without the network.
//   wendrake_peer [--address A] [--port P] [--package ID] [--items FILE] [--clear-replies]
// FILE: a JSON object of function id -> strategy item ({"group_id", "plan_id", "configs": [...]}).
// Runs until interrupted.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "peer/SdkPeer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    peer::SdkPeer::Options options;
    options.port = 18613;
    std::string itemsFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--address" && hasValue) {
            options.address = argv[++i];
        } else if (arg == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
        } else if (arg == "--package" && hasValue) {
            options.packageName = argv[++i];
        } else if (arg == "--items" && hasValue) {
            itemsFile = argv[++i];
        } else if (arg == "--clear-replies") {
            options.wrapReplies = false;
        } else {
            std::fprintf(stderr, "usage: wendrake_peer [--address A] [--port P] [--package ID] [--items FILE] [--clear-replies]\n");
            return 2;
        }
    }
    peer::SdkPeer server(options);
    if (!server.ok()) {
        std::fprintf(stderr, "wendrake_peer: cannot listen on %s:%d\n", options.address.c_str(), options.port);
        return 1;
    }
    if (!itemsFile.empty()) {
        std::ifstream in(itemsFile);
        std::stringstream text;
        text << in.rdbuf();
        engine::json::ParseResult parsed = engine::json::Parse(text.str());
        if (!parsed.ok || !parsed.value.is_object()) {
            std::fprintf(stderr, "wendrake_peer: %s is not a JSON object\n", itemsFile.c_str());
            return 2;
        }
        for (const auto& [id, item] : parsed.value.items()) server.SetItem(std::atoi(id.c_str()), item);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("wendrake_peer: listening on %s\n", server.url().c_str());
    std::fflush(stdout);
    while (stopRequested == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}

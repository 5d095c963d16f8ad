// lexitro-devserver: a local stand-in for the game maker's server, for play and tests. Listens on
// loopback only and prints its port alone on the first line of standard output.
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "DevServer.h"
#include "HeadFirstServer.h"
#include "engine/OutsideJson.h"

namespace {

// Returns the exit code 2 for a malformed command line; the other failures in main exit with 1.
int Usage() {
  std::fprintf(
      stderr,
      "usage: lexitro-devserver [--port N] [--data FILE] [--config FILE] [--audience FILE]\n"
      "                         [--allow-origin ORIGIN]...\n"
      "  --port N         the loopback port to listen on; 0 picks a free one (default 8787)\n"
      "  --data FILE      the SQLite file of the registered players (default lexitro-devserver.db)\n"
      "  --config FILE    a JSON object served at /remote-config (default {})\n"
      "  --audience FILE  the JSON answer of the audience settings (default {\"interstitials\":[]})\n"
      "  --allow-origin ORIGIN  answers cross-origin requests of that page's origin, e.g.\n"
      "                   http://127.0.0.1:8080 (the control interface /_dev stays same-origin)\n");
  return 2;
}

// The JSON text of a file, checked; empty with a message on stderr when it cannot be used.
std::string ReadJsonFile(const std::string& path, bool mustBeObject) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "lexitro-devserver: cannot read %s\n", path.c_str());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Parsing is just a check: the caller gets the file's own text, with its spacing and key order.
  // Empty marks failure, which is unambiguous because an empty text is no JSON.
  const auto json = engine::ParseOutsideJson(text.str());
  if (!json || (mustBeObject && !json->is_object())) {
    std::fprintf(stderr, "lexitro-devserver: %s is not %s\n", path.c_str(),
                 mustBeObject ? "a JSON object" : "JSON");
    return {};
  }
  return text.str();
}

}  // namespace

// Options are read and the player file opened before the port is bound, so a bad argument or file
// ends the program before a port is printed.
int main(int argc, char** argv) {
  int port = 8787;
  std::string dataFile = "lexitro-devserver.db";
  devserver::DevServerConfig config;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options come in pairs, so a name without a value after it ends in the usage text, as an
    // unknown option does. A repeated option replaces the earlier value, except --allow-origin,
    // which adds to the list.
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--port") {
      try {
        std::size_t used = 0;
        port = std::stoi(value, &used);
        // stoi stops at the first character that is no digit: "80x" gives 80 with 2 of 3
        // characters used and is refused. Text without a number, or too large for an int, throws
        // instead.
        if (used != value.size() || port < 0 || port > 65535) return Usage();
      } catch (const std::exception&) {
        return Usage();
      }
    } else if (arg == "--data") {
      if (value.empty()) {
        std::fprintf(stderr, "lexitro-devserver: --data needs a file name (an empty one keeps no player)\n");
        return 1;
      }
      dataFile = value;
    } else if (arg == "--config") {
      config.remoteConfig = ReadJsonFile(value, true);
      if (config.remoteConfig.empty()) return 1;
    } else if (arg == "--audience") {
      config.audience = ReadJsonFile(value, false);
      if (config.audience.empty()) return 1;
    } else if (arg == "--allow-origin") {
      if (!devserver::IsOrigin(value)) {
        std::fprintf(stderr, "lexitro-devserver: --allow-origin %s is not an origin (http://host[:port])\n",
                     value.c_str());
        return 1;
      }
      config.allowedOrigins.push_back(value);
    } else {
      return Usage();
    }
  }

  // Declared outside the try blocks because the routes keep a reference to it.
  std::unique_ptr<devserver::PlayerDatabase> players;
  try {
    players = std::make_unique<devserver::PlayerDatabase>(dataFile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexitro-devserver: --data %s cannot keep the players: %s\n", dataFile.c_str(),
                 e.what());
    return 1;
  }
  try {
    devserver::DevServer routes(config, *players);
    // Declared after routes, so it is destroyed first: its destructor joins the workers before the
    // handler they call into goes away.
    devserver::HeadFirstServer server;
    routes.Install(server);
    const std::string host = "127.0.0.1";
    // Port 0 becomes the port the system chose, so bound, not port, is what gets printed.
    const int bound = server.Bind(host, port);
    if (bound <= 0) {
      std::fprintf(stderr, "lexitro-devserver: cannot listen on %s:%d\n", host.c_str(), port);
      return 1;
    }
    // endl flushes, so a program reading this through a pipe has the port before the next call
    // blocks. Clients may connect already; they wait in the backlog until accepting starts.
    std::cout << bound << std::endl;
    std::fprintf(stderr, "lexitro-devserver: http://%s:%d (players in %s)\n", host.c_str(), bound,
                 dataFile.c_str());
    return server.listen_after_bind() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexitro-devserver: %s\n", e.what());
    return 1;
  }
}

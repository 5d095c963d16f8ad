// The game's one HTTP client, whichever platform's client it is (curl on the desktop, fetch() in a page).
#include <memory>
#include <utility>

#include "engine/HttpClient.h"
#include "engine/MainThreadDispatcher.h"

namespace engine {

namespace {
std::shared_ptr<HttpClient> g_http;
}  // namespace

void SetHttp(std::shared_ptr<HttpClient> client) { g_http = std::move(client); }

HttpClient* CurrentHttp() { return g_http.get(); }

void HttpSend(HttpRequest request, HttpClient::Callback done) {
  if (g_http) {
    g_http->Send(std::move(request), std::move(done));
    return;
  }
  MainThreadDispatcher::Instance().Enqueue([done = std::move(done)] {
    HttpResponse offline;
    offline.error = "no network client";
    if (done) done(offline);
  });
}

}  // namespace engine

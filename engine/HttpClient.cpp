/*
 * Runs HTTP requests through curl's multi interface on one worker thread. Send checks a request,
 * queues it as a Transfer under the mutex and wakes the worker; Run starts queued transfers, lets
 * curl move them along and passes finished ones to Finish, which queues the callback on the
 * dispatcher. A refused request skips the worker but takes the same way back. The mutex guards the
 * queue, the count and the stop flag, while the handles in the active map belong to the worker
 * until the destructor has joined it.
 */
#include "engine/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"

namespace engine {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Never below 1, because curl reads a timeout of 0 as its own default or as no limit: 2.5 s gives
// 2500, 0.0004 s gives 1.
long Milliseconds(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// curl allocates the part, so it is copied and then released with curl_free. A part the URL lacks
// comes back empty.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string text(value);
  curl_free(value);
  return text;
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

bool IsToken(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// A line break in a value would end the header line and turn the rest into another header.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Why a request cannot be sent as it stands; empty when it can.
std::string RequestProblem(const HttpRequest& request) {
  std::string why;
  if (!HttpUrlAllowed(request.url, &why)) return why;
  if (!IsToken(request.method)) return "not a request method: " + request.method;
  for (const auto& [name, value] : request.headers) {
    if (!IsToken(name) || HasLineBreak(value)) return "malformed request header " + name;
  }
  return {};
}

// One request on its way: everything curl points into lives here until the transfer ends.
struct Transfer {
  HttpRequest request;
  HttpClient::Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string received;
  std::size_t cap = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  // curl keeps pointers to this object and its members, so it must stay at one address; ownership
  // moves by unique_ptr instead.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle still points at the header list, so it goes first. It must already be out of
    // the multi handle.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  // curl treats any return other than the byte count as a failure. With a cap of 100 and 90
  // received, a chunk of 10 fits and one of 11 is refused whole.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (t->received.size() + bytes > t->cap) {
      t->tooLarge = true;
      return 0;  // curl stops the transfer
    }
    t->received.append(data, bytes);
    return bytes;
  }

  bool Prepare(const HttpOptions& options) {
    easy = curl_easy_init();
    if (!easy) return false;
    cap = options.maxResponseBytes;
    bool ok = true;
    // curl_easy_setopt is variadic, so each value must arrive in the exact type its option
    // expects, hence 1L and the curl_off_t casts. After one failure the remaining options are
    // skipped.
    auto set = [&](CURLoption option, auto value) {
      ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    set(CURLOPT_USERAGENT, "lexitro");
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);

    if (request.method == "GET" && request.body.empty()) {
      set(CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
      set(CURLOPT_NOBODY, 1L);
    } else {
      // Post fields make curl send POST, so other methods put their own name over it: a GET with a
      // body lands here too.
      if (request.method != "POST") set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // An empty POST still sets size 0, or curl would try to read a body from its read callback.
      // The explicit size also lets a body contain zero bytes.
      if (request.method == "POST" || !request.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.c_str());
      }
    }
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
      typed = typed || Lower(name) == "content-type";
    }
    // Only the headers asked for: curl would add a form type to a body, and a "100-continue" round
    // trip before it.
    if (!typed) headers = curl_slist_append(headers, "Content-Type:");
    headers = curl_slist_append(headers, "Expect:");
    set(CURLOPT_HTTPHEADER, headers);
    return ok && headers != nullptr;
  }

  // Any complete answer counts as success here, so a 404 gives status 404, its body and no error.
  // After a failure the partial body is left out.
  HttpResponse Result(CURLcode code) const {
    HttpResponse response;
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = status;
      response.body = received;
      return response;
    }
    // curl itself refuses an answer whose announced length is over the cap; tooLarge covers one
    // that outgrows it while arriving.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = "response larger than " + std::to_string(cap) + " bytes";
    } else {
      response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    }
    return response;
  }
};

}  // namespace

bool HttpUrlAllowed(const std::string& url, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  GlobalInit();
  CURLU* parsed = curl_url();
  if (!parsed) return refuse("out of memory");
  const bool valid = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  const std::string scheme = valid ? Lower(UrlPart(parsed, CURLUPART_SCHEME)) : "";
  const std::string host = valid ? Lower(UrlPart(parsed, CURLUPART_HOST)) : "";
  curl_url_cleanup(parsed);
  if (!valid || host.empty()) return refuse("not a valid address");
  if (scheme == "https") return true;
  if (scheme != "http") return refuse("only http and https addresses are allowed");
  if (!IsLoopbackHost(host)) return refuse("plain http is allowed to loopback addresses only");
  return true;
}

struct HttpClient::Impl {
  HttpOptions options;
  // Must outlive the client, since the worker posts to it until joined.
  MainThreadDispatcher& dispatcher;
  // Read on the main thread by queued results; cleared when the client goes, so none of them runs.
  std::shared_ptr<std::atomic<bool>> live = std::make_shared<std::atomic<bool>>(true);

  mutable std::mutex mutex;
  mutable std::condition_variable idle;
  std::deque<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
  std::size_t inFlight = 0;                        // guarded by mutex
  bool stopping = false;                           // guarded by mutex

  CURLM* multi = nullptr;
  // Keyed by easy handle, because that is how curl's messages name a finished transfer.
  std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread worker;

  Impl(HttpOptions opts, MainThreadDispatcher& queue) : options(opts), dispatcher(queue) {
    GlobalInit();
    multi = curl_multi_init();
    if (multi) worker = std::thread([this] { Run(); });
  }

  // The order matters: silence queued results, stop and join the worker, and only then touch its
  // handles. Each easy handle leaves the multi handle before it is freed, and the multi handle
  // goes last.
  ~Impl() {
    live->store(false);
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    if (multi) curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    if (multi) curl_multi_cleanup(multi);
  }

  void Post(HttpClient::Callback done, HttpResponse response) {
    // The lambda holds its own share of the flag, so it can still check it after Impl is gone.
    dispatcher.Enqueue([flag = live, done = std::move(done), response = std::move(response)] {
      if (flag->load() && done) done(response);
    });
  }

  // The result is queued before the count drops, so whoever sees zero in flight knows that the
  // dispatcher already has every result.
  void Finish(std::unique_ptr<Transfer> transfer, HttpResponse response) {
    Post(std::move(transfer->done), std::move(response));
    transfer.reset();
    std::lock_guard lock(mutex);
    --inFlight;
    idle.notify_all();
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    if (!transfer->Prepare(options) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
      HttpResponse failed;
      failed.error = "the request could not be set up";
      // A failed start also goes through Finish, or the count would never return to zero.
      Finish(std::move(transfer), std::move(failed));
      return;
    }
    CURL* easy = transfer->easy;
    active.emplace(easy, std::move(transfer));
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Both values are copied first: the message is no longer valid once its handle is removed.
      CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, easy);
      auto found = active.find(easy);
      if (found == active.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      active.erase(found);
      HttpResponse response = transfer->Result(code);
      Finish(std::move(transfer), std::move(response));
    }
  }

  void Run() {
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        // Swapping keeps the lock short, and Start must run without it because Finish takes the
        // same mutex.
        fresh.swap(incoming);
      }
      for (auto& transfer : fresh) Start(std::move(transfer));
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectFinished();
      // Sleeps up to a second, less when a socket or curl timer is due. A wakeup sent before the
      // poll begins still ends it at once, so a request queued after the swap is not held up.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};

HttpClient::HttpClient(HttpOptions options) : HttpClient(options, MainThreadDispatcher::Instance()) {}

HttpClient::HttpClient(HttpOptions options, MainThreadDispatcher& dispatcher)
    : options_(options), impl_(std::make_unique<Impl>(options, dispatcher)) {
  if (!impl_->multi) Log::Error("HTTP: the network library could not start");
}

// Defined here because unique_ptr needs the complete Impl to delete it.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback done) {
  std::string problem = impl_->multi ? RequestProblem(request) : "the network library could not start";
  if (!problem.empty()) {
    HttpResponse refused;
    refused.error = std::move(problem);
    // Refusals go through the dispatcher too, so the callback never runs inside Send; they are not
    // counted as in flight.
    impl_->Post(std::move(done), std::move(refused));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.push_back(std::move(transfer));
    // Counted under the same lock as the push, so the worker cannot finish the request and lower
    // the count first.
    ++impl_->inFlight;
  }
  curl_multi_wakeup(impl_->multi);
}

std::size_t HttpClient::InFlight() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->inFlight;
}

std::size_t HttpClient::WaitIdle(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  // Returns at once when the count is already zero. Callbacks may still be waiting in the
  // dispatcher afterwards.
  impl_->idle.wait_for(lock, timeout, [this] { return impl_->inFlight == 0; });
  return impl_->inFlight;
}

}  // namespace engine

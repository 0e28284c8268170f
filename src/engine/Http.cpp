/*
 * Carries out web requests on a thread of its own and hands the answers back through the stage.
 * send() files the callback under a new id and queues a transfer; the worker adds it to curl's
 * multi handle, drives it and posts the response, and the posted step looks the callback up again
 * by id. The callbacks stay with the main thread and need no lock, while the queue and the count
 * of unfinished transfers are shared under one.
 */
#include "engine/Http.h"

#include "base/Lifetime.h"
#include "engine/Stage.h"

#include <curl/curl.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace simmer::http {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kMostConnectionsToOneHost = 6;
constexpr int kLongestSleepMilliseconds = 60'000;

Outcome outcomeOf(CURLcode result, long status)
{
    switch (result) {
    case CURLE_OK:
        // Only the 2xx range is a success: 204 is Ok, while 304 and 404 are Failed.
        return status / 100 == 2 ? Outcome::Ok : Outcome::Failed;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return Outcome::NoConnection;
    default:
        return Outcome::Failed;
    }
}

/// One request on its way.
class Transfer {
public:
    Transfer(unsigned id, Request request) : id_(id), request_(std::move(request))
    {
        curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        // Curl keeps pointers to the body and the header list instead of copying them, so both
        // live in the transfer until its handle is gone.
        if (const auto& body = request_.body) {
            headers_ = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
            curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
            curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body->empty() ? "" : asText(*body).data());
        }
    }
    ~Transfer()
    {
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }
    // Curl holds this object's address for receive(), so it must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    unsigned id() const { return id_; }
    CURL* handle() const { return handle_; }

    Response finish(CURLcode result)
    {
        Response response;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
        response.outcome = outcomeOf(result, response.status);
        // The body is handed over on success only; an error page or a partial answer is dropped.
        if (response.outcome == Outcome::Ok)
            response.body = std::move(received_);
        return response;
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort, which outcomeOf() turns into Failed.
        // The subtraction cannot wrap, since what was received never exceeds the limit.
        if (size > transfer.request_.largestAnswer - transfer.received_.size())
            return 0;
        transfer.received_.insert(transfer.received_.end(), data, data + size);
        return size;
    }

    unsigned id_;
    Request request_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    Bytes received_;
};

/// The callbacks, which never leave the main thread.
struct Callers {
    std::map<unsigned, std::function<void(Response)>> waiting;
    unsigned lastId = 0;
};

/// The thread that moves the bytes. It sleeps while there are none to move.
class Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnectionsToOneHost);
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    ~Worker()
    {
        // The stop is requested before the wakeup, so the thread sees it when its poll returns.
        // Only after the join may this thread touch running_, whose handles have to leave the
        // multi handle before either is cleaned up.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void start(unsigned id, Request request)
    {
        const std::scoped_lock guard(lock_);
        queued_.push_back(std::make_unique<Transfer>(id, std::move(request)));
        ++unfinished_;
        // A wakeup sent while the worker is not polling makes its next poll return at once, so a
        // request queued just after startQueued() does not wait out the sleep.
        curl_multi_wakeup(multi_);
    }

    void waitUntilIdle()
    {
        std::unique_lock guard(lock_);
        finished_.wait(guard, [this] { return unfinished_ == 0; });
    }

private:
    void run(const std::stop_token& stop)
    {
        // A peer that hangs up must not end the process, and other signals are the main thread's business.
        sigset_t signals;
        sigfillset(&signals);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        while (!stop.stop_requested()) {
            startQueued();
            int count = 0;
            curl_multi_perform(multi_, &count);
            // Both values are read before finish() removes the handle, because the removal
            // invalidates the message.
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
                finish(message->easy_handle, message->data.result);
            curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    void startQueued()
    {
        const std::scoped_lock guard(lock_);
        for (auto& transfer : std::exchange(queued_, {})) {
            curl_multi_add_handle(multi_, transfer->handle());
            running_.emplace(transfer->handle(), std::move(transfer));
        }
    }

    void finish(CURL* handle, CURLcode result)
    {
        curl_multi_remove_handle(multi_, handle);
        const auto transfer = std::move(running_.extract(handle).mapped());
        // Posted before the count goes down, so when waitUntilIdle() returns, the answers are
        // already with the stage. The callback leaves the map before it runs: isBusy() no longer
        // counts it, and it may send again.
        stage_.post([id = transfer->id(), response = transfer->finish(result)]() mutable {
            if (const auto done = std::move(immortal<Callers>().waiting.extract(id).mapped()))
                done(std::move(response));
        });
        const std::scoped_lock guard(lock_);
        --unfinished_;
        finished_.notify_all();
    }

    Stage& stage_ = Stage::get();
    CURLM* multi_ = nullptr;
    // Belongs to the worker thread until that has been joined, hence no lock.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;

    std::mutex lock_;
    std::condition_variable finished_;
    std::vector<std::unique_ptr<Transfer>> queued_;
    // Counts from start() to the end of finish(), so queued transfers are included.
    int unfinished_ = 0;

    std::jthread thread_;
};

Worker& worker()
{
    // Not immortal: its thread has to stop before the libraries it calls shut down.
    static Worker instance;
    return instance;
}

} // namespace

void send(Request request, std::function<void(Response)> done)
{
    auto& callers = immortal<Callers>();
    const unsigned id = ++callers.lastId;
    // Filed before the worker hears of the request, so the answer finds its callback.
    callers.waiting.emplace(id, std::move(done));
    worker().start(id, std::move(request));
}

bool isBusy()
{
    return !immortal<Callers>().waiting.empty();
}

void waitForAnswers()
{
    // Without open requests this returns without starting the worker. If transfers have ended and
    // only their callbacks are due, the wait ends at once.
    if (isBusy())
        worker().waitUntilIdle();
}

std::string percentEncode(const std::string& text)
{
    // The explicit length keeps embedded zero bytes. For empty text the length 0 makes curl
    // measure the string itself, which gives an empty result too.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

} // namespace simmer::http

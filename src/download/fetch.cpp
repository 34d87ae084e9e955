/*
 * Fetches one HTTPS body into memory with libcurl, which is loaded at run time. fetch() sets the
 * rules on a transfer, perform() drives it until it ends or a stop is requested, and Body gathers
 * the bytes up to a limit. Each failure, a status other than 200 included, leaves fetch() as an
 * exception, so a partial body is never returned.
 */
#include "download/fetch.hpp"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "linking/shared_library.hpp"

namespace pellix::download {
namespace {

constexpr long mostRedirects = 5;
constexpr long statusOk = 200;
constexpr int pollMilliseconds = 1000;

// The library has to stay the first member: members are initialised in order, and each pointer
// below is looked up in it. decltype takes the types from the curl header without linking to the
// functions.
struct CurlLibrary {
    linking::SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_cleanup) easyCleanup = library["curl_easy_cleanup"];
    decltype(&curl_easy_getinfo) easyGetinfo = library["curl_easy_getinfo"];
    decltype(&curl_easy_init) easyInit = library["curl_easy_init"];
    decltype(&curl_easy_setopt) easySetopt = library["curl_easy_setopt"];
    decltype(&curl_easy_strerror) easyStrerror = library["curl_easy_strerror"];
    decltype(&curl_multi_add_handle) multiAddHandle = library["curl_multi_add_handle"];
    decltype(&curl_multi_cleanup) multiCleanup = library["curl_multi_cleanup"];
    decltype(&curl_multi_info_read) multiInfoRead = library["curl_multi_info_read"];
    decltype(&curl_multi_init) multiInit = library["curl_multi_init"];
    decltype(&curl_multi_perform) multiPerform = library["curl_multi_perform"];
    decltype(&curl_multi_poll) multiPoll = library["curl_multi_poll"];
    decltype(&curl_multi_remove_handle) multiRemoveHandle = library["curl_multi_remove_handle"];
    decltype(&curl_multi_wakeup) multiWakeup = library["curl_multi_wakeup"];
};

// Loaded at the first call. Fetches may run on several threads, and the language lets only one of
// them initialise a static local while the others wait.
const CurlLibrary& curl() {
    static const CurlLibrary loaded;
    return loaded;
}

struct Body {
    std::size_t mostBytes = 0;
    std::string bytes;

    static std::size_t receive(const char* data, std::size_t /*one*/, std::size_t length, void* self) {
        Body& body = *static_cast<Body*>(self);
        // The bytes held never exceed mostBytes, so the subtraction cannot wrap. With a limit of
        // 100 and 90 held, a piece of 10 is taken and one of 11 ends the transfer with
        // CURLE_WRITE_ERROR. Adding the lengths instead could overflow.
        if (length > body.mostBytes - body.bytes.size()) return CURL_WRITEFUNC_ERROR;
        body.bytes.append(data, length);
        return length;
    }
};

/// A safeguard that cannot be set must not be passed over.
void set(CURL* transfer, CURLoption option, auto value) {
    const CURLcode result = curl().easySetopt(transfer, option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl().easyStrerror(result));
}

// There is no limit on the total time, only on stalls: with the default rules, 20 seconds to
// connect, and later 20 seconds at under one byte a second. A large package on a slow line can
// therefore still arrive.
void applyRules(CURL* transfer, const FetchRules& rules) {
    set(transfer, CURLOPT_PROTOCOLS_STR, "https");
    set(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    set(transfer, CURLOPT_MAXREDIRS, mostRedirects);
    set(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    set(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // The path is cleared along with setting the file, or certificates from the system's directory
    // could still be accepted beside the given ones.
    if (!rules.caFile.empty()) {
        set(transfer, CURLOPT_CAINFO, rules.caFile.c_str());
        set(transfer, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(rules.longestStall.count()));
    set(transfer, CURLOPT_LOW_SPEED_TIME, static_cast<long>(rules.longestStall.count()));
    set(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Or an abandoned transfer would wait for a name server that does not answer.
    set(transfer, CURLOPT_QUICK_EXIT, 1L);
}

/// Like `curl_easy_perform`, but ends the moment that it is asked to.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl().multiInit(),
                                                                      curl().multiCleanup);
    if (curl().multiAddHandle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    // Ends a poll in progress at once, from whichever thread requests the stop. It is declared
    // after the multi handle and so destroyed before it, and its destructor waits for a running
    // callback, so no wake-up reaches a handle already cleaned up.
    const std::stop_callback wake(stop, [&] { curl().multiWakeup(multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl().multiPerform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl().multiPoll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    // A transfer that was stopped early has left no message and is reported as aborted. The result
    // is copied before the handle is removed, since the message does not outlive that.
    const CURLMsg* outcome = curl().multiInfoRead(multi.get(), &running);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl().multiRemoveHandle(multi.get(), transfer);
    return result;
}

}  // namespace

std::string fetch(const std::string& address, const FetchRules& rules, const std::stop_token& stop) {
    // The body and the error buffer are declared before the transfer, which keeps pointers to both
    // and so has to be destroyed first.
    Body body{rules.mostBytes};
    std::array<char, CURL_ERROR_SIZE> reason{};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl().easyInit(), curl().easyCleanup);
    applyRules(transfer.get(), rules);
    set(transfer.get(), CURLOPT_URL, address.c_str());
    set(transfer.get(), CURLOPT_ERRORBUFFER, reason.data());
    set(transfer.get(), CURLOPT_WRITEFUNCTION, &Body::receive);
    set(transfer.get(), CURLOPT_WRITEDATA, &body);
    // Signals belong to the main thread.
    set(transfer.get(), CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = perform(transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("the package is too large");
    if (result == CURLE_UNSUPPORTED_PROTOCOL) throw std::runtime_error("only HTTPS is allowed");
    // libcurl leaves the buffer empty when it has no details, and then the general text for the
    // code serves.
    if (result != CURLE_OK)
        throw std::runtime_error(reason[0] != '\0' ? reason.data() : curl().easyStrerror(result));
    long status = 0;
    curl().easyGetinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != statusOk) throw std::runtime_error("the server answered " + std::to_string(status));
    // A member is not moved on return by itself, so without std::move the whole body would be
    // copied.
    return std::move(body.bytes);
}

}  // namespace pellix::download

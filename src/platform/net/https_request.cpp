/*
 * Carries out one libcurl transfer on the calling thread and turns its ending into either bytes or
 * an error text. httpsGet prepares the handle with configure, drives it with perform, and judges
 * first the transfer and then the HTTP status. Meanwhile receive collects the data in a Body owned
 * by httpsGet. libcurl keeps plain pointers to that Body and to the error buffer, so both are
 * declared before the handle and outlive it.
 */
#include "platform/net/https_request.hpp"

#include <curl/curl.h>

#include <array>

namespace kelvarn {
namespace {

constexpr long maxRedirects = 5;
constexpr long connectSeconds = 15;
constexpr long statusOk = 200;
constexpr int pollMilliseconds = 1000;

struct CurlDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// bytes never grows beyond maxBytes, so the subtraction in receive cannot wrap around.
struct Body {
    std::size_t maxBytes;
    std::string bytes;
};

// The length that the server announces may be missing or false, so the cap is kept here.
std::size_t receive(char* data, std::size_t /*size*/, std::size_t length, void* target) {
    Body& body = *static_cast<Body*>(target);
    // With a cap of 100 and 90 bytes held, a block of 10 fits and one of 11 does not. Taking fewer
    // bytes than were offered makes libcurl end with CURLE_WRITE_ERROR, which httpsGet reports as
    // a file too large.
    if (length > body.maxBytes - body.bytes.size())
        return 0;
    body.bytes.append(data, length);
    return length;
}

/// False if libcurl lacks any of the options, since some of them are what makes the request safe.
bool configure(CURL* easy, const std::string& address, const HttpsDownloader::Options& options, Body& body) {
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive here as long, not
    // int.
    const auto set = [easy](CURLoption option, auto value) {
        return curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    if (!options.caFile.empty()) {
        // Not among the options that must hold: only some builds know a folder of certificates.
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        if (!set(CURLOPT_CAINFO, options.caFile.c_str()))
            return false;
    }
    return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "https") &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, "https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, maxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_CONNECTTIMEOUT, connectSeconds) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count())) &&
           set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, receive) && set(CURLOPT_WRITEDATA, &body);
}

/// curl_easy_perform, but one that can be woken and told to stop.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // Declared after `multi`, so it is destroyed first and cannot wake a handle that is gone. If
    // the stop came earlier, the callback runs right here.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    // A wakeup that comes between the check and the poll is not lost: it makes the next poll
    // return at once.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);

    int queued = 0;
    // A stopped transfer has left no message, hence the substitute code. The message must be read
    // before the handle is removed, which invalidates it.
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
    const CURLcode outcome = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return outcome;
}

} // namespace

Downloader::Result httpsGet(const std::string& address, const HttpsDownloader::Options& options,
                            const std::stop_token& stop) {
    // A static local is initialised once even if several downloads start together; the others wait
    // for it.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Body body{options.maxBytes};
    std::array<char, CURL_ERROR_SIZE> detail{};
    const std::unique_ptr<CURL, CurlDeleter> easy(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!easy || !configure(easy.get(), address, options, body))
        return {.error = "libcurl cannot make the request"};
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, detail.data());

    const CURLcode outcome = perform(easy.get(), stop);
    if (outcome == CURLE_WRITE_ERROR)
        return {.error = "the file is larger than " + std::to_string(options.maxBytes) + " bytes"};
    // The buffer starts zeroed, so an empty first character means that libcurl gave no detail.
    if (outcome != CURLE_OK)
        return {.error = detail.front() ? detail.data() : curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // After redirects this is the status of the last answer. Even a 204 counts as an error.
    if (status != statusOk)
        return {.error = "the server answered " + std::to_string(status)};
    return {.bytes = std::move(body.bytes)};
}

} // namespace kelvarn

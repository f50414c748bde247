// One GET through libcurl: https only, redirects included, with the certificate and its host name checked.
#pragma once

#include "platform/net/https_downloader.hpp"

#include <stop_token>

namespace kelvarn {

/// Blocks until the download has ended, or `stop` is asked for.
Downloader::Result httpsGet(const std::string& address, const HttpsDownloader::Options& options,
                            const std::stop_token& stop);

} // namespace kelvarn

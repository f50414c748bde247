// A real HTTPS server on loopback, with a certificate made on the spot, which answers as a test tells it to.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kelvarn {

class HttpsServer {
public:
    /// `certified` is the name in its certificate.
    explicit HttpsServer(const std::string& certified = "IP:127.0.0.1");
    ~HttpsServer();

    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
    /// In PEM.
    const std::string& certificate() const { return certificate_; }
    int requestCount() const { return requestCount_; }

    /// `response` is sent as it stands. Any other path gets a 404.
    void answer(const std::string& path, std::string response);
    /// While it is held, the server reads requests but does not answer them.
    void hold(bool held);

private:
    void certify(const std::string& certified);
    void serve(int connection);

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls_;
    std::string certificate_;
    int listener_;
    int port_ = 0;
    std::atomic<int> requestCount_ = 0;
    std::atomic<bool> held_ = false;
    std::mutex answering_;
    std::map<std::string, std::string> responses_;
    std::thread thread_;
};

std::string fileResponse(const std::string& bytes);
std::string redirectTo(const std::string& address);

} // namespace kelvarn

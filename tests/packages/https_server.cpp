/*
 * Serves canned answers over HTTPS on the loopback interface, with a self-signed certificate made
 * at construction. A single thread takes one connection at a time, reads one request, sends the
 * bytes stored for its path and closes. Tests change the answers and the hold from their own
 * thread meanwhile: a mutex guards the answers, and the held flag is waited on and notified.
 */
#include "https_server.hpp"

#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <sstream>
#include <stdexcept>

namespace kelvarn {
namespace {

template <class Object, class Free>
auto owned(Object* object, Free free) {
    return std::unique_ptr<Object, Free>(object, free);
}

} // namespace

HttpsServer::HttpsServer(const std::string& certified)
    : tls_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Applies to the whole process. Without it, writing to a client that has already hung up could
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    certify(certified);
    // The port is left at 0, so the system picks a free one, and getsockname writes it back here
    // for port_.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    // Started last, when the certificate and the listener are ready. The loop ends once accept
    // fails, and its last clause closes the connection even when serve returns early.
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection))
            serve(connection);
    });
}

HttpsServer::~HttpsServer() {
    // The hold must go first, since a thread waiting in serve could not be joined. Shutting the
    // listener down then wakes accept, and the descriptor is closed after the thread has stopped
    // using it.
    hold(false);
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void HttpsServer::answer(const std::string& path, std::string response) {
    const std::scoped_lock lock(answering_);
    responses_[path] = std::move(response);
}

void HttpsServer::hold(bool held) {
    held_ = held;
    held_.notify_all();
}

void HttpsServer::certify(const std::string& certified) {
    constexpr long day = 24L * 60 * 60;
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -day);
    X509_gmtime_adj(X509_getm_notAfter(x509), day);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same, so the certificate vouches for itself and a client can be
    // given it as its CA. The subject must be set before this.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const auto names = owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, certified.c_str()),
                             X509_EXTENSION_free);
    X509_add_ext(x509, names.get(), -1);
    // The signature covers the fields above, so it has to come after them.
    X509_sign(x509, key.get(), EVP_sha256());
    SSL_CTX_use_certificate(tls_.get(), x509);
    SSL_CTX_use_PrivateKey(tls_.get(), key.get());

    const auto pem = owned(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(pem.get(), x509);
    certificate_.resize(BIO_ctrl_pending(pem.get()));
    BIO_read(pem.get(), certificate_.data(), static_cast<int>(certificate_.size()));
}

void HttpsServer::serve(int connection) {
    const auto tls = owned(SSL_new(tls_.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    // Zero-filled and read up to one byte less than its size, so the request is always a
    // terminated string.
    std::array<char, 4096> request{};
    if (SSL_accept(tls.get()) <= 0 || SSL_read(tls.get(), request.data(), request.size() - 1) <= 0)
        return;
    // Counted before the wait, so a held request already shows.
    ++requestCount_;
    held_.wait(true);

    std::string method;
    std::string path;
    std::istringstream(request.data()) >> method >> path;
    const std::scoped_lock lock(answering_);
    // Keeps an answer that is there and stores a 404 for an unknown path, which a later call of
    // answer replaces.
    const std::string& response =
        responses_.try_emplace(path, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n").first->second;
    SSL_write(tls.get(), response.data(), static_cast<int>(response.size()));
    SSL_shutdown(tls.get());
}

std::string fileResponse(const std::string& bytes) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\n\r\n" + bytes;
}

std::string redirectTo(const std::string& address) {
    return "HTTP/1.0 302 Found\r\nContent-Length: 0\r\nLocation: " + address + "\r\n\r\n";
}

} // namespace kelvarn

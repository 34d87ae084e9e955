/*
 * Serves one handler over TLS on a free loopback port for as long as the object lives. The
 * constructor makes a key, a self-signed certificate, the server, its port and its thread in that
 * order, as each needs the one before, and returns once the server is running. A client reaches it
 * through address() and can verify it against certificatePem().
 */
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace pellix::download {

/// A real HTTPS server on loopback, with a new certificate of its own for `localhost`.
class LevelServer {
public:
    explicit LevelServer(const httplib::Server::Handler& handler)
        : key_(EVP_EC_gen("P-256"), EVP_PKEY_free),
          certificate_(selfSigned(key_.get()), X509_free),
          server_(certificate_.get(), key_.get()),
          port_(server_.Get(".*", handler).bind_to_any_port("127.0.0.1")),
          thread_([this] { server_.listen_after_bind(); }) {
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Ends listen_after_bind(), so that thread_, declared last and destroyed first, can join
    // before the server goes.
    ~LevelServer() { server_.stop(); }

    std::string address(const std::string& schemeAndHost = "https://localhost") const {
        return schemeAndHost + ':' + std::to_string(port_);
    }

    std::string certificatePem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(pem.get(), certificate_.get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(pem.get(), &text);
        // The text lies in the BIO's own memory, so it is copied before pem frees it.
        return {text, text + length};
    }

private:
    static X509* selfSigned(EVP_PKEY* key) {
        constexpr long hour = 3600;
        X509* certificate = X509_new();
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -hour);
        X509_gmtime_adj(X509_getm_notAfter(certificate), hour);
        X509_set_pubkey(certificate, key);
        // The signature covers the fields set above, so signing comes last.
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> certificate_;
    httplib::SSLServer server_;
    int port_;
    std::jthread thread_;
};

}  // namespace pellix::download

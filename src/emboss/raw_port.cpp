// The raw port (AppSocket, 9100): connect, write every byte, close our side,
// and wait for the embosser to close its own, which it does once it has
// taken the job. A reset or a silence that leaves bytes unsent is a failure.
#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "emboss/embosser.h"
#include "text/utf8.h"

namespace morisora::emboss {
namespace {

class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::u16string u(std::string_view s) {
    return text::fromUtf8(s);
}

// Waits for `events`; false on timeout.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

}  // namespace

EmbossError::EmbossError(std::u16string message)
    : std::runtime_error("emboss error"), message_(std::move(message)) {}

RawPortEmbosser::RawPortEmbosser(std::string host, uint16_t port, std::chrono::milliseconds timeout)
    : host_(std::move(host)), port_(port), timeout_(timeout) {}

void RawPortEmbosser::emboss(std::string_view brf, std::string_view) {
    const std::u16string where = u(host_) + u":" + u(std::to_string(port_));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int gai = ::getaddrinfo(host_.c_str(), std::to_string(port_).c_str(), &hints, &found);
    if (gai != 0)
        throw EmbossError(u"点字プリンタ " + u(host_) + u" が見つかりません。\n" +
                          u(::gai_strerror(gai)));
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);

    int fd = -1;
    int lastError = ETIMEDOUT;
    for (const addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        const int s =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            lastError = errno;
            continue;
        }
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            fd = s;
            break;
        }
        if (errno == EINPROGRESS) {
            if (waitFor(s, POLLOUT, timeout_)) {
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error == 0) {
                    fd = s;
                    break;
                }
                lastError = error;
            } else {
                lastError = ETIMEDOUT;
            }
        } else {
            lastError = errno;
        }
        ::close(s);
    }
    if (fd < 0)
        throw EmbossError(u"点字プリンタ " + where + u" に接続できません。\n" +
                          u(std::strerror(lastError)));
    Socket socket(fd);

    auto broken = [&](size_t sent, int error) {
        return EmbossError(u"点字プリンタ " + where + u" への送信が途中で切れました（" +
                           u(std::to_string(sent)) + u" / " + u(std::to_string(brf.size())) +
                           u" バイト）。\n" + u(std::strerror(error)));
    };
    size_t sent = 0;
    while (sent < brf.size()) {
        if (!waitFor(fd, POLLOUT, timeout_)) throw broken(sent, ETIMEDOUT);
        const ssize_t n = ::send(fd, brf.data() + sent, brf.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            throw broken(sent, errno);
        }
        sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);

    // The embosser closes once it has the job; until then it may talk back.
    char discard[512];
    for (;;) {
        if (!waitFor(fd, POLLIN, timeout_)) {
            // Silent but open: what matters is that it took every byte.
            int unsent = 0;
            if (::ioctl(fd, SIOCOUTQ, &unsent) == 0 && unsent > 0)
                throw broken(brf.size() - static_cast<size_t>(unsent), ETIMEDOUT);
            return;
        }
        const ssize_t n = ::recv(fd, discard, sizeof discard, 0);
        if (n == 0) return;
        if (n < 0 && errno != EAGAIN && errno != EINTR) throw broken(brf.size(), errno);
    }
}

}  // namespace morisora::emboss

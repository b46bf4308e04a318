#include "emboss/embosser.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "text/utf8.h"

namespace morisora::emboss {
namespace {

using namespace std::chrono_literals;

// A raw-port embosser of the test's own on 127.0.0.1: takes one connection,
// keeps what it reads, and behaves as told.
class Listener {
  public:
    enum class Behaviour { ReadAll, ResetAfter, Stall };

    explicit Listener(Behaviour behaviour, size_t readBeforeReset = 0)
        : behaviour_(behaviour), limit_(readBeforeReset) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t length = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        if (behaviour == Behaviour::Stall) {
            // A small window, so that the sender soon has to wait.
            int size = 4096;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        }
        EXPECT_EQ(::listen(fd_, 1), 0);
        thread_ = std::thread([this] { serve(); });
    }
    ~Listener() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    uint16_t port() const { return port_; }
    // What it read, once the connection has ended.
    std::string received() {
        if (thread_.joinable()) thread_.join();
        return received_;
    }

  private:
    void serve() {
        pollfd p{fd_, POLLIN, 0};
        // Bounded: a test that never connects ends the listener within 10 s.
        for (int i = 0; i < 100 && !stop_; ++i)
            if (::poll(&p, 1, 100) > 0) break;
        if (!(p.revents & POLLIN)) return;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buffer[65536];
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            if (behaviour_ == Behaviour::Stall) {
                std::this_thread::sleep_for(10ms);
                if (stop_) break;
                continue;
            }
            const size_t want = behaviour_ == Behaviour::ResetAfter
                                    ? std::min(sizeof buffer, limit_ - received_.size())
                                    : sizeof buffer;
            if (want == 0) break;
            const ssize_t n = ::recv(c, buffer, want, 0);
            if (n <= 0) break;
            received_.append(buffer, static_cast<size_t>(n));
        }
        if (behaviour_ == Behaviour::ResetAfter) {
            linger hard{1, 0};  // close with a reset
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        ::close(c);
    }

    Behaviour behaviour_;
    size_t limit_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_ = false;
    std::string received_;
    std::thread thread_;
};

std::string brfOf(size_t size) {
    std::string s;
    s.reserve(size);
    for (size_t i = 0; s.size() < size; ++i) s += (i % 33 == 32) ? std::string("\r\n") : "A#B";
    s.resize(size);
    return s;
}

std::string failureOf(Embosser& embosser, std::string_view brf) {
    try {
        embosser.emboss(brf, "test");
    } catch (const EmbossError& e) {
        return text::toUtf8(e.message());
    }
    return "(embossed without complaint)";
}

TEST(RawPort, TheEmbosserGetsEveryByteUnaltered) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{5000}, size_t{3} << 20}) {
        Listener listener(Listener::Behaviour::ReadAll);
        const std::string brf = brfOf(size) + "\f\r\n";
        RawPortEmbosser embosser("127.0.0.1", listener.port(), 5s);
        embosser.emboss(brf, "doc");
        EXPECT_EQ(listener.received(), brf) << size;
    }
}

TEST(RawPort, ConnectionRefusedIsReported) {
    // A bound port nobody listens on.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    RawPortEmbosser embosser("127.0.0.1", ntohs(a.sin_port), 2s);
    const std::string message = failureOf(embosser, "A\r\n");
    ::close(fd);
    EXPECT_EQ(message.rfind("点字プリンタ 127.0.0.1:" + std::to_string(ntohs(a.sin_port)) +
                                " に接続できません。\n",
                            0),
              0u)
        << message;
}

TEST(RawPort, UnknownHostIsReported) {
    RawPortEmbosser embosser("no-such-embosser.invalid", kRawPort, 2s);
    EXPECT_EQ(failureOf(embosser, "A")
                  .rfind("点字プリンタ no-such-embosser.invalid が見つかりません。", 0),
              0u);
}

TEST(RawPort, AConnectionBrokenMidJobIsReported) {
    for (size_t size : {size_t{2000}, size_t{8} << 20}) {
        Listener listener(Listener::Behaviour::ResetAfter, 1000);
        RawPortEmbosser embosser("127.0.0.1", listener.port(), 5s);
        const std::string message = failureOf(embosser, brfOf(size));
        EXPECT_NE(message.find("への送信が途中で切れました"), std::string::npos)
            << size << ": " << message;
        EXPECT_EQ(listener.received().size(), 1000u);
    }
}

TEST(RawPort, AnEmbosserThatStopsReadingTimesOut) {
    Listener listener(Listener::Behaviour::Stall);
    RawPortEmbosser embosser("127.0.0.1", listener.port(), 300ms);
    EXPECT_NE(failureOf(embosser, brfOf(16u << 20)).find("への送信が途中で切れました"),
              std::string::npos);
}

// Against a real cupsd, which tests/emboss/cupsd.sh starts and stops; the
// queue's device is the socket backend on a raw-port listener of our own.
// Skipped when the script did not start this binary.
class Cups : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* lpadmin = std::getenv("MORISORA_TEST_LPADMIN");
        if (!lpadmin) GTEST_SKIP() << "no test cupsd (run by tests/emboss/cupsd.sh)";
        lpadmin_ = lpadmin;
    }
    void addQueue(const std::string& name, uint16_t port) {
        const std::string command = "'" + lpadmin_ + "' -p " + name +
                                    " -E -v socket://127.0.0.1:" + std::to_string(port) +
                                    " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::string queue = "morisora-test-embosser";

  private:
    std::string lpadmin_;
};

TEST_F(Cups, ListsTheQueueAndSendsARawJobUnaltered) {
    Listener embosser(Listener::Behaviour::ReadAll);
    addQueue(queue, embosser.port());
    const auto queues = cupsQueues();
    EXPECT_NE(std::find(queues.begin(), queues.end(), queue), queues.end());
    const std::string brf = brfOf(200000) + "\f#A\r\n";
    CupsEmbosser cups(queue);
    cups.emboss(brf, "document.brf");
    const std::string received = embosser.received();
    EXPECT_EQ(received.size(), brf.size());
    EXPECT_TRUE(received == brf);
}

TEST_F(Cups, NoSuchQueueIsReported) {
    CupsEmbosser embosser("no-such-queue");
    EXPECT_EQ(failureOf(embosser, "A").rfind("プリンタ no-such-queue が見つかりません。", 0), 0u);
}

TEST_F(Cups, AStoppedServerIsReported) {
    const char* server = std::getenv("CUPS_SERVER");
    ASSERT_NE(server, nullptr);
    const std::string saved = server;
    ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    cupsSetServer(nullptr);
    CupsEmbosser embosser(queue);
    const std::string message = failureOf(embosser, "A");
    EXPECT_EQ(message.rfind("プリンタ " + queue + " が見つかりません。", 0), 0u) << message;
    EXPECT_TRUE(cupsQueues().empty());
    ::setenv("CUPS_SERVER", saved.c_str(), 1);
    cupsSetServer(nullptr);
}

}  // namespace
}  // namespace morisora::emboss

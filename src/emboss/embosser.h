#pragma once
// Sending a BRF, unaltered, to a braille embosser: straight to a network
// embosser's raw port, or as a raw job to a CUPS queue. Every failure is
// thrown; returning means the embosser (or the queue) has taken all of it.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morisora::emboss {

inline constexpr uint16_t kRawPort = 9100;

class EmbossError : public std::runtime_error {
  public:
    explicit EmbossError(std::u16string message);
    const std::u16string& message() const { return message_; }

  private:
    std::u16string message_;
};

class Embosser {
  public:
    virtual ~Embosser() = default;
    // `title` names the job where the transport has jobs (UTF-8).
    virtual void emboss(std::string_view brf, std::string_view title) = 0;
};

class RawPortEmbosser : public Embosser {
  public:
    // `timeout` bounds each wait: connecting, each write, the embosser's close.
    RawPortEmbosser(std::string host, uint16_t port = kRawPort,
                    std::chrono::milliseconds timeout = std::chrono::seconds(20));
    void emboss(std::string_view brf, std::string_view title) override;

  private:
    std::string host_;
    uint16_t port_;
    std::chrono::milliseconds timeout_;
};

class CupsEmbosser : public Embosser {
  public:
    explicit CupsEmbosser(std::string queue);
    void emboss(std::string_view brf, std::string_view title) override;

  private:
    std::string queue_;
};

// The queues of the CUPS server the environment names (CUPS_SERVER, or the
// local one), in the order CUPS gives them; empty when there is no server.
std::vector<std::string> cupsQueues();

}  // namespace morisora::emboss

#pragma once
// Stands in for the emboss dialog, the CUPS queue list and the transport:
// answers the dialog from a queue and keeps what each job would have sent.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "braille/emboss_dialog.h"

namespace morisora::testing {

class ScriptedEmbosser : public braille::EmbossBackend {
  public:
    ScriptedEmbosser() { braille::setEmbossBackend(this); }
    ~ScriptedEmbosser() override { braille::setEmbossBackend(nullptr); }

    QStringList queueNames;
    // The next dialog chooses this target; nothing queued cancels it.
    void choose(const braille::EmbossTarget& target) { choices_.push_back(target); }
    // The next job fails with this message.
    void failWith(const std::u16string& message) { failure_ = message; }
    bool allAnswered() const { return choices_.empty(); }

    struct Job {
        braille::EmbossTarget target;
        std::string bytes;
        std::string title;
    };
    std::vector<Job> jobs;
    std::vector<QStringList> dialogsShown;  // the queues each dialog listed

    QStringList queues() override { return queueNames; }
    std::optional<braille::EmbossTarget> chooseTarget(const QStringList& queues,
                                                      const braille::EmbossTarget&) override {
        dialogsShown.push_back(queues);
        if (choices_.empty()) return std::nullopt;
        const auto t = choices_.front();
        choices_.pop_front();
        return t;
    }
    std::unique_ptr<emboss::Embosser> embosser(const braille::EmbossTarget& target) override {
        return std::make_unique<Recorder>(*this, target);
    }

  private:
    class Recorder : public emboss::Embosser {
      public:
        Recorder(ScriptedEmbosser& owner, braille::EmbossTarget target)
            : owner_(owner), target_(std::move(target)) {}
        void emboss(std::string_view brf, std::string_view title) override {
            if (!owner_.failure_.empty()) {
                const auto message = owner_.failure_;
                owner_.failure_.clear();
                throw emboss::EmbossError(message);
            }
            owner_.jobs.push_back({target_, std::string(brf), std::string(title)});
        }

      private:
        ScriptedEmbosser& owner_;
        braille::EmbossTarget target_;
    };

    std::deque<braille::EmbossTarget> choices_;
    std::u16string failure_;
};

}  // namespace morisora::testing

#pragma once
// Answers message boxes from a queue and records every box shown. A box
// with no answer queued fails the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <deque>
#include <vector>

#include "platform/message_box.h"

namespace morisora::testing {

class ScriptedMessageBoxes : public platform::MessageBoxBackend {
  public:
    ScriptedMessageBoxes() { platform::setMessageBoxBackend(this); }
    ~ScriptedMessageBoxes() override { platform::setMessageBoxBackend(nullptr); }

    void answer(platform::MsgAnswer a) { answers_.push_back(a); }
    bool allAnswered() const { return answers_.empty(); }

    const std::vector<platform::MessageBoxRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }
    // Each box then also takes the keyboard for a moment, as a real one
    // does: a window of its own is activated and closed again.
    void takeTheKeyboard(bool on) { takeTheKeyboard_ = on; }

    platform::MsgAnswer ask(const platform::MessageBoxRequest& box) override {
        shown_.push_back(box);
        if (takeTheKeyboard_) {
            QDialog stand(QApplication::activeWindow());
            stand.setWindowTitle(box.title);
            stand.show();
            stand.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&stand)) << "the box never took the keyboard";
        }
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected message box: " << box.text.toStdString();
            return box.buttons == platform::MsgButtons::Ok ? platform::MsgAnswer::Ok
                                                           : platform::MsgAnswer::Cancel;
        }
        const platform::MsgAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }

  private:
    std::deque<platform::MsgAnswer> answers_;
    std::vector<platform::MessageBoxRequest> shown_;
    bool takeTheKeyboard_ = false;
};

}  // namespace morisora::testing

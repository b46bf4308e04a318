#pragma once
// Stands in for the Qt dialogs of the common dialog: records what each
// dialog was shown with and answers from a queue. A dialog with no answer
// queued fails the test (and is cancelled).
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/common_dialog.h"

namespace morisora::testing {

enum class DialogKind { Open, Save, Color, Font, Print, PrintSetup };

struct DialogCall {
    DialogKind kind;
    platform::FileDialogSetup file;  // open and save
    QColor color;
    platform::FontValues font;
    int32_t flags = 0;
};

class ScriptedCommonDialog : public platform::CommonDialogBackend {
  public:
    ScriptedCommonDialog() { platform::setCommonDialogBackend(this); }
    ~ScriptedCommonDialog() override { platform::setCommonDialogBackend(nullptr); }

    void chooseFile(const QString& path, bool readOnly = false) {
        replies_.push_back({true, path, readOnly, {}, {}});
    }
    void chooseColor(const QColor& c) { replies_.push_back({true, {}, false, c, {}}); }
    void chooseFont(const platform::FontValues& f) { replies_.push_back({true, {}, false, {}, f}); }
    void confirm() { replies_.push_back({true, {}, false, {}, {}}); }
    void cancel() { replies_.push_back({false, {}, false, {}, {}}); }
    // The next dialog fails on the way with an exception of its own.
    void fail() { replies_.push_back({false, {}, false, {}, {}, true}); }
    bool allAnswered() const { return replies_.empty(); }

    const std::vector<DialogCall>& calls() const { return calls_; }

    std::optional<platform::OpenDialogResult> showOpen(
        const platform::FileDialogSetup& s) override {
        calls_.push_back({DialogKind::Open, s, {}, {}, s.flags});
        Reply r = next();
        if (!r.ok) return std::nullopt;
        return platform::OpenDialogResult{r.fileName, r.readOnly};
    }
    std::optional<QString> showSave(const platform::FileDialogSetup& s) override {
        calls_.push_back({DialogKind::Save, s, {}, {}, s.flags});
        Reply r = next();
        if (!r.ok) return std::nullopt;
        return r.fileName;
    }
    std::optional<QColor> showColor(const QColor& initial, int32_t flags) override {
        calls_.push_back({DialogKind::Color, {}, initial, {}, flags});
        Reply r = next();
        if (!r.ok) return std::nullopt;
        return r.color;
    }
    std::optional<platform::FontValues> showFont(const platform::FontValues& initial,
                                                 int32_t flags) override {
        calls_.push_back({DialogKind::Font, {}, {}, initial, flags});
        Reply r = next();
        if (!r.ok) return std::nullopt;
        return r.font;
    }
    bool showPrint(platform::PrintValues& values) override {
        calls_.push_back({DialogKind::Print, {}, {}, {}, values.flags});
        return next().ok;
    }
    bool showPrintSetup(int32_t flags) override {
        calls_.push_back({DialogKind::PrintSetup, {}, {}, {}, flags});
        return next().ok;
    }

  private:
    struct Reply {
        bool ok;
        QString fileName;
        bool readOnly;
        QColor color;
        platform::FontValues font;
        bool throws = false;
    };
    Reply next() {
        if (replies_.empty()) {
            ADD_FAILURE() << "unexpected common dialog";
            return {false, {}, false, {}, {}};
        }
        Reply r = replies_.front();
        replies_.pop_front();
        if (r.throws) throw std::runtime_error("the dialog failed");
        return r;
    }
    std::deque<Reply> replies_;
    std::vector<DialogCall> calls_;
};

}  // namespace morisora::testing

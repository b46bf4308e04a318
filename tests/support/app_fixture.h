#pragma once
// Starts the application as main() does, with scripted message boxes and a
// scripted common dialog, in a fresh temporary folder; tears it all down
// again without asking anything.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "editor/frmEdit.h"
#include "platform/application.h"
#include "platform/loaded_windows.h"
#include "scripted_common_dialog.h"
#include "scripted_message_boxes.h"

namespace morisora::testing {

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        mdlEdit::resetGlobals();
        platform::setEndApplicationHook([this] { ended = true; });
        frame = frmMain::load();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    void TearDown() override {
        EXPECT_TRUE(boxes.allAnswered()) << "message box answers left over";
        EXPECT_TRUE(dialogs.allAnswered()) << "common dialog answers left over";
        platform::setEndApplicationHook([] {});
        platform::endApplication();
        settle();
        platform::setEndApplicationHook({});
    }

    static void resetGlobals() {
        using namespace mdlEdit;
        mdlEdit::resetGlobals();
        gCharsPerLine = 0;  // start-up must set these
        gLinesPerPage = 0;
    }

    // Lets closed windows go, as the event loop would.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static frmEdit* editor() { return platform::LoadedWindows::instance().find<frmEdit>(); }

    // The first loaded window of that form name, as the loaded-window list
    // names it.
    static QWidget* loadedForm(const QString& formName) {
        const auto& loaded = platform::LoadedWindows::instance();
        for (int i = 0; i < loaded.count(); ++i)
            if (loaded.formName(i) == formName) return loaded.at(i);
        return nullptr;
    }

    static QStringList loadedNames() {
        QStringList names;
        const auto& loaded = platform::LoadedWindows::instance();
        for (int i = 0; i < loaded.count(); ++i) names << loaded.formName(i);
        return names;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Closes the start-up editor (it is unmodified) and opens a file from
    // the frame's menu.
    void openFromFrame(const QString& file, bool readOnly = false) {
        if (editor()) {
            editor()->close();
            settle();
        }
        dialogs.chooseFile(file, readOnly);
        frame->mnuOpen->trigger();
    }

    ScriptedMessageBoxes boxes;
    ScriptedCommonDialog dialogs;
    QTemporaryDir dir;
    frmMain* frame = nullptr;
    bool ended = false;
};

}  // namespace morisora::testing

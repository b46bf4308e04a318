#include "platform/common_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/qt_common_dialog.h"
#include "support/scripted_common_dialog.h"
#include "support/scripted_message_boxes.h"

namespace morisora::platform {
namespace {

using morisora::testing::DialogKind;
using morisora::testing::ScriptedCommonDialog;
using morisora::testing::ScriptedMessageBoxes;

TEST(CommonDialogTest, KeepsItsValuesFromOneUseToTheNext) {
    ScriptedCommonDialog backend;
    CommonDialog dialog;
    dialog.Filter = QStringLiteral("a|*.a");
    dialog.DialogTitle = QStringLiteral("t");
    backend.chooseFile(QStringLiteral("/x/one.txt"), /*readOnly=*/true);
    EXPECT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/x/one.txt"));
    EXPECT_EQ(dialog.Flags & cdl::OFNReadOnly, cdl::OFNReadOnly);

    backend.chooseFile(QStringLiteral("/x/two.txt"));
    EXPECT_TRUE(dialog.ShowSave());
    ASSERT_EQ(backend.calls().size(), 2u);
    EXPECT_EQ(backend.calls()[1].file.fileName, QStringLiteral("/x/one.txt"));
    EXPECT_EQ(backend.calls()[1].file.filter, QStringLiteral("a|*.a"));

    backend.chooseColor(Qt::red);
    EXPECT_TRUE(dialog.ShowColor());
    backend.cancel();
    EXPECT_FALSE(dialog.ShowColor());
    EXPECT_EQ(backend.calls()[3].color, QColor(Qt::red));
    EXPECT_EQ(dialog.Color, QColor(Qt::red));

    backend.chooseFont({QStringLiteral("IPAGothic"), 12, true, false});
    EXPECT_TRUE(dialog.ShowFont());
    EXPECT_EQ(dialog.FontName, QStringLiteral("IPAGothic"));
    EXPECT_EQ(dialog.FontSize, 12);
    EXPECT_TRUE(dialog.FontBold);
}

TEST(CommonDialogTest, CancelIsAnErrorOnlyInCancelErrorMode) {
    ScriptedCommonDialog backend;
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("kept");
    backend.cancel();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, QStringLiteral("kept"));
    dialog.CancelError = true;
    backend.cancel();
    EXPECT_THROW(dialog.ShowOpen(), DialogCancelled);
    EXPECT_EQ(dialog.FileName, QStringLiteral("kept"));
}

TEST(CommonDialogTest, PrinterShowsTheSetupFormWhenTheFlagsAskForIt) {
    ScriptedCommonDialog backend;
    CommonDialog dialog;
    dialog.Flags = cdl::PDPrintSetup;
    backend.cancel();
    EXPECT_FALSE(dialog.ShowPrinter());
    dialog.Flags = 1310724;
    dialog.CancelError = true;
    backend.confirm();
    EXPECT_TRUE(dialog.ShowPrinter());
    ASSERT_EQ(backend.calls().size(), 2u);
    EXPECT_EQ(backend.calls()[0].kind, DialogKind::PrintSetup);
    EXPECT_EQ(backend.calls()[1].kind, DialogKind::Print);
    EXPECT_EQ(backend.calls()[1].flags, 1310724);
}

TEST(CommonDialogTest, FilterBecomesQtNameFilters) {
    EXPECT_EQ(
        qtNameFilters(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.ini)|*.txt;*.ini|すべてのﾌｧｲﾙ(*.*)|*.*")),
        (QStringList{QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.ini) (*.txt *.ini)"),
                     QStringLiteral("すべてのﾌｧｲﾙ(*.*) (*.*)")}));
    EXPECT_EQ(qtNameFilters(QString()), QStringList());
    EXPECT_EQ(qtNameFilters(QStringLiteral("odd|*.a|left over")), QStringList{"odd (*.a)"});
}

// The Qt dialogs themselves, driven without a running dialog loop.
class QtFileDialogTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    FileDialogSetup setup(int32_t flags, const QString& file) const {
        return {QStringLiteral("title"), QStringLiteral("テキスト|*.txt|すべて|*.*"), file, flags};
    }
    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
};

TEST_F(QtFileDialogTest, OpenOffersTheReadOnlyBoxAndTakesANameThatDoesNotExist) {
    FileDialog open(FileDialog::Mode::Open, setup(0, path("not-there.txt")));
    ASSERT_NE(open.readOnlyBox(), nullptr);
    EXPECT_FALSE(open.readOnlyBox()->isChecked());
    EXPECT_EQ(open.windowTitle(), QStringLiteral("title"));
    EXPECT_EQ(open.nameFilters().size(), 2);
    open.accept();
    EXPECT_EQ(open.result(), QDialog::Accepted);
    EXPECT_EQ(open.chosenFile(), path("not-there.txt"));

    FileDialog ticked(FileDialog::Mode::Open, setup(cdl::OFNReadOnly, {}));
    EXPECT_TRUE(ticked.readOnlyBox()->isChecked());
    FileDialog hidden(FileDialog::Mode::Open, setup(cdl::OFNHideReadOnly, {}));
    EXPECT_EQ(hidden.readOnlyBox(), nullptr);
}

TEST_F(QtFileDialogTest, SaveRefusesAMissingFolderAndAsksBeforeOverwriting) {
    const int32_t flags = 2054;
    FileDialog missing(FileDialog::Mode::Save, setup(flags, {}));
    EXPECT_EQ(missing.readOnlyBox(), nullptr);
    auto* typed = missing.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(typed, nullptr);
    typed->setText(path("nope/x.txt"));
    EXPECT_EQ(missing.chosenFile(), path("nope/x.txt"));
    boxes.answer(MsgAnswer::Ok);
    missing.accept();
    EXPECT_NE(missing.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Warning);

    QFile existing(path("there.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialog overwrite(FileDialog::Mode::Save, setup(flags, path("there.txt")));
    boxes.answer(MsgAnswer::No);
    overwrite.accept();
    EXPECT_NE(overwrite.result(), QDialog::Accepted);
    boxes.answer(MsgAnswer::Yes);
    overwrite.accept();
    EXPECT_EQ(overwrite.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.shown().back().defaultButton, MsgAnswer::No);

    // Without the flag nothing is asked.
    FileDialog quiet(FileDialog::Mode::Save, setup(0, path("there.txt")));
    quiet.accept();
    EXPECT_EQ(quiet.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace morisora::platform

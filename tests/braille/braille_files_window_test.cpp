// The braille window's braille files: export, embossing, opening a file,
// and back into kana in the editor.
#include <QFile>

#include "braille/braille_file_commands.h"
#include "braille_fixture.h"
#include "support/scripted_embosser.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

class BrailleFilesTest : public BrailleTest {
  protected:
    static QByteArray contentOf(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The window's document as the drawing sees it.
    static std::vector<std::u16string> document() {
        auto lines = tenji()->lstCompText;
        lines.resize(static_cast<size_t>(mdlEdit::gBrailleLineCount));
        return lines;
    }
    ScriptedEmbosser embosser;
};

TEST_F(BrailleFilesTest, ExportWritesTheChosenTypeByItsExtension) {
    convert(QStringLiteral("あい　う\r\nい"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"doc.brf", "AB C\r\nB\r\n"},
        {"doc.txt", "⠁⠃⠀⠉\n⠃\n"},
        {"typed-no-extension", "AB C\r\nB\r\n"},  // saved as .brf
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.chooseFile(path(c.name));
        tenji()->mnuExport->trigger();
        const QString written =
            QString(c.name).contains('.') ? path(c.name) : path(c.name) + ".brf";
        EXPECT_EQ(contentOf(written), c.bytes);
    }
    const auto& call = dialogs.calls().back();
    EXPECT_EQ(call.kind, DialogKind::Save);
    EXPECT_EQ(call.file.filter, braille::kBrailleFileFilter);
    EXPECT_EQ(call.file.title, QStringLiteral("点字ファイルに書き出す"));
    EXPECT_TRUE(call.flags & platform::cdl::OFNOverwritePrompt);

    dialogs.chooseFile(path("doc.pef"));
    tenji()->mnuExport->trigger();
    const QByteArray pef = contentOf(path("doc.pef"));
    EXPECT_TRUE(pef.contains("<dc:title>(無題)</dc:title>")) << pef.toStdString();
    EXPECT_TRUE(pef.contains("<row>⠁⠃⠀⠉</row>"));
}

TEST_F(BrailleFilesTest, AFailedExportLeavesTheOldFileAndSaysWhy) {
    convert(QStringLiteral("あ"));
    dialogs.chooseFile(path("missing-folder/doc.brf"));
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuExport->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(
        QStringLiteral("点字ファイル「%1」に書き出せませんでした。")
            .arg(path("missing-folder/doc.brf"))))
        << boxes.shown()[0].text.toStdString();

    dialogs.cancel();
    tenji()->mnuExport->trigger();  // nothing else
}

TEST_F(BrailleFilesTest, OpenShowsTheFileAsIfConvertedAndRefusesABadOneWhole) {
    convert(QStringLiteral("う"));
    writeFile("in.brf", "AB\r\n\fC A\r\n");
    dialogs.chooseFile(path("in.brf"));
    tenji()->mnuOpenBraille->trigger();
    EXPECT_EQ(document(), (std::vector<std::u16string>{u"あい", u"う　あ"}));
    EXPECT_TRUE(tenji()->lstBaseText.empty());
    EXPECT_EQ(tenji()->vsTenji->maximum(), 2);
    EXPECT_EQ(rowCells(page(), 0, true), expected(u"あい", true));
    EXPECT_EQ(rowCells(page(), 1, true), expected(u"う　あ", true));
    EXPECT_EQ(dialogs.calls().back().file.filter, braille::kBrailleFileFilter);

    writeFile("bad.brf", "A\r\nAa\r\n");
    dialogs.chooseFile(path("bad.brf"));
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuOpenBraille->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(
        boxes.shown()[0].text,
        QStringLiteral("点字ファイル「%1」を開けませんでした。\nBRF ファイルの2行目の2マス目に、"
                       "点字の64パターンにない文字（0x61）があります。")
            .arg(path("bad.brf")));
    EXPECT_EQ(document(), (std::vector<std::u16string>{u"あい", u"う　あ"}));
}

TEST_F(BrailleFilesTest, FromTheEditorABrailleWindowOpensForTheFileOrNotAtAll) {
    dialogs.cancel();
    editor()->mnuOpenBraille->trigger();
    settle();
    EXPECT_EQ(tenji(), nullptr);

    writeFile("in.pef",
              "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body><volume cols='3' rows='2'>"
              "<section><page><row>⠁⠃</row><row>⠉</row></page></section></volume></body></pef>");
    dialogs.chooseFile(path("in.pef"));
    editor()->mnuOpenBraille->trigger();
    ASSERT_NE(tenji(), nullptr);
    EXPECT_EQ(document(), (std::vector<std::u16string>{u"あい", u"う"}));
    EXPECT_EQ(rowCells(page(), 0, true), expected(u"あい", true));
}

TEST_F(BrailleFilesTest, AnOpenedFileExportsAndEmbossesAsRead) {
    convert(QStringLiteral("う"));
    writeFile("in.txt", "⠁⠃\n⠰⠠⠁\n");
    dialogs.chooseFile(path("in.txt"));
    tenji()->mnuOpenBraille->trigger();
    EXPECT_EQ(document(), (std::vector<std::u16string>{u"あい", u"外大A"}));
    dialogs.chooseFile(path("out.brf"));
    tenji()->mnuExport->trigger();
    EXPECT_EQ(contentOf(path("out.brf")), "AB\r\n;,A\r\n");

    embosser.choose({false, {}, QStringLiteral("127.0.0.1"), 9100});
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuEmboss->trigger();
    ASSERT_EQ(embosser.jobs.size(), 1u);
    EXPECT_EQ(embosser.jobs[0].bytes, "AB\r\n;,A\r\n");
    EXPECT_EQ(embosser.jobs[0].title, "in.txt");
}

TEST_F(BrailleFilesTest, EmbossSendsTheBrfAndReportsSuccessOnlyWhenItWorked) {
    mdlEdit::gLinesPerPage = 1;
    convert(QStringLiteral("あ\r\nい"));
    embosser.queueNames = {QStringLiteral("embosser-1"), QStringLiteral("laser")};
    embosser.choose({true, QStringLiteral("embosser-1"), {}, 9100});
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuEmboss->trigger();
    ASSERT_EQ(embosser.jobs.size(), 1u);
    EXPECT_EQ(embosser.jobs[0].bytes, "A\r\n\fB\r\n");
    EXPECT_EQ(embosser.dialogsShown.back(), embosser.queueNames);
    EXPECT_EQ(boxes.shown().back().text,
              QStringLiteral("点字文書を点字プリンタ embosser-1 へ送りました。"));

    embosser.choose({false, {}, QStringLiteral("emb.local"), 9100});
    embosser.failWith(u"点字プリンタ emb.local:9100 に接続できません。\nConnection refused");
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuEmboss->trigger();
    EXPECT_EQ(embosser.jobs.size(), 1u);
    EXPECT_EQ(boxes.shown().back().text,
              QStringLiteral("点字プリンタ emb.local:9100 に接続できません。\nConnection refused\n"
                             "点字プリンタへは出力されていません。"));
    EXPECT_EQ(boxes.shown().back().icon, platform::MsgIcon::Warning);

    const auto shown = boxes.shown().size();
    tenji()->mnuEmboss->trigger();  // cancelled: no job, no box
    EXPECT_EQ(embosser.jobs.size(), 1u);
    EXPECT_EQ(boxes.shown().size(), shown);
}

TEST_F(BrailleFilesTest, BackToKanaAsksBeforeReplacingTheEditorsText) {
    convert(QStringLiteral("あい　う"));
    writeFile("in.brf", "A\r\nC ;A\r\n");
    dialogs.chooseFile(path("in.brf"));
    tenji()->mnuOpenBraille->trigger();

    boxes.answer(MsgAnswer::No);  // keep the text
    tenji()->mnuToKana->trigger();
    EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("あい　う"));

    boxes.answer(MsgAnswer::Yes);  // replace it
    boxes.answer(MsgAnswer::No);   // and do not save the old one
    tenji()->mnuToKana->trigger();
    EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("あ\r\nう　a"));
    EXPECT_EQ(editor()->windowTitle(), mdlEdit::kUntitled);
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[1].text,
              QStringLiteral("編集中の文書を、点字をかなに戻した文書で置き換えますか？"));
    EXPECT_EQ(boxes.shown()[1].defaultButton, MsgAnswer::No);
    EXPECT_TRUE(boxes.shown()[2].text.endsWith(QStringLiteral("を保存しますか？")));
}

TEST_F(BrailleFilesTest, BackToKanaIntoAnEmptyEditorSaysOnceWhatStayedAsCells) {
    convert(QStringLiteral("外あ　外"));
    editor()->txtEdit->setText(QString());
    editor()->txtEdit->Tag.clear();
    boxes.answer(MsgAnswer::Ok);
    tenji()->mnuToKana->trigger();
    EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("外あ　外"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(
        boxes.shown()[0].text,
        QStringLiteral(
            "読み方が一つに決まらないマスは、マスの名前（壱、数、外など）のまま残しました。"));
}

}  // namespace
}  // namespace morisora::testing

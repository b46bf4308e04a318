// The search and replace dialogs over the editor.
#include <optional>

#include "editor/frmReplace.h"
#include "editor/frmSearch.h"
#include "support/app_fixture.h"
#include "support/qt_printers.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

const QString kSearchDone = QStringLiteral("文書の検索が終わりました");
const QString kReplaceDone = QStringLiteral("文書の検索と置換が終わりました");

struct Sel {
    int32_t start;
    int32_t length;
    friend bool operator==(const Sel&, const Sel&) = default;
    friend void PrintTo(const Sel& s, std::ostream* os) {
        *os << "(" << s.start << ", " << s.length << ")";
    }
};

class SearchReplaceTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        box = editor()->txtEdit;
    }

    void start(const QString& text, Sel selection = {0, 0}) {
        box->setText(text);
        box->Tag.clear();
        box->select(selection.start, selection.length);
    }
    Sel selection() const { return {box->SelStart(), box->SelLength()}; }

    frmSearch* openSearch() {
        editor()->mnuSearch->trigger();
        return platform::LoadedWindows::instance().find<frmSearch>();
    }
    frmReplace* openReplace(const QString& search, const QString& replacement, bool fromTop) {
        editor()->mnuReplace->trigger();
        auto* d = platform::LoadedWindows::instance().find<frmReplace>();
        if (d) {
            d->txtSearch->setText(search);
            d->txtReplace->setText(replacement);
            d->chkTop->setChecked(fromTop);
        }
        return d;
    }

    // Presses a button whose search ends with the message, answered.
    void pressToTheEnd(QPushButton* button) {
        boxes.answer(MsgAnswer::Ok);
        button->click();
    }

    int messagesSaying(const QString& text) const {
        int n = 0;
        for (const auto& b : boxes.shown()) {
            if (b.text != text) continue;
            ++n;
            EXPECT_EQ(b.icon, platform::MsgIcon::Information);
            EXPECT_EQ(b.buttons, platform::MsgButtons::Ok);
            EXPECT_EQ(b.title, QStringLiteral("もりそら For Windows"));
        }
        return n;
    }

    platform::TextBox* box = nullptr;
};

struct DialogCase {
    const char* name;
    QAction* frmEdit::*item;
    const char* form;
    const char* caption;
    bool topTicked;
};

TEST_F(SearchReplaceTest, DialogsLoadWithTheSelectedTextAndOpenOnlyOnce) {
    const DialogCase cases[] = {
        {"search", &frmEdit::mnuSearch, "frmSearch", "文字列の検索", true},
        {"replace", &frmEdit::mnuReplace, "frmReplace", "文字列の置換", false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(QStringLiteral("find the word here"), {9, 4});
        (editor()->*c.item)->trigger();
        QWidget* d = loadedForm(QString::fromLatin1(c.form));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", c.form}));
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d->parentWidget(), frame);
        EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
        auto* search = d->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        EXPECT_EQ(search->text(), QStringLiteral("word"));
        EXPECT_EQ(search->selectedText(), QStringLiteral("word"));
        EXPECT_TRUE(search->hasFocus());
        EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("chkTop"))->isChecked(), c.topTicked);
        EXPECT_FALSE(d->findChild<QCheckBox*>(QStringLiteral("chkKubetu"))->isChecked());
        if (auto* r = d->findChild<QLineEdit*>(QStringLiteral("txtReplace"))) {
            EXPECT_EQ(r->text(), QString());
        }

        // Again while open: the same dialog, keeping what the box holds.
        search->setText(QStringLiteral("typed"));
        box->select(0, 4);
        (editor()->*c.item)->trigger();
        EXPECT_EQ(loadedForm(QString::fromLatin1(c.form)), d);
        EXPECT_EQ(search->text(), QStringLiteral("typed"));
        EXPECT_EQ(loadedNames().size(), 3);

        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        settle();
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
        // The next opening starts afresh.
        box->select(0, 0);
        (editor()->*c.item)->trigger();
        d = loadedForm(QString::fromLatin1(c.form));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->text(), QString());
        d->close();  // the close box
        settle();
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    }
}

TEST_F(SearchReplaceTest, SearchWalksThroughTheHitsAndStopsAtTheEnd) {
    start(QStringLiteral("aXa"));
    frmSearch* d = openSearch();
    ASSERT_NE(d, nullptr);
    d->txtSearch->setText(QStringLiteral("a"));

    d->cmdSearch->click();
    EXPECT_EQ(selection(), (Sel{0, 1}));
    EXPECT_FALSE(d->chkTop->isChecked());
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    EXPECT_EQ(QApplication::focusWidget(), box);
    d->cmdSearch->click();
    EXPECT_EQ(selection(), (Sel{2, 1}));
    pressToTheEnd(d->cmdSearch);
    EXPECT_EQ(messagesSaying(kSearchDone), 1);
    EXPECT_EQ(selection(), (Sel{2, 1}));
    // Again without ticking chkTop: fails from the same place.
    pressToTheEnd(d->cmdSearch);
    EXPECT_EQ(messagesSaying(kSearchDone), 2);
    d->chkTop->setChecked(true);
    d->cmdSearch->click();
    EXPECT_EQ(selection(), (Sel{0, 1}));

    EXPECT_EQ(box->Text(), QStringLiteral("aXa"));
    EXPECT_EQ(box->Tag, QString());
}

struct CompareCase {
    const char* name;
    const char16_t* text;
    const char16_t* search;
    bool exact;
    std::optional<Sel> hit;
};

TEST_F(SearchReplaceTest, TextModeIgnoresCaseWidthAndKanaTypeAndExactModeDoesNot) {
    const CompareCase cases[] = {
        {"case, text mode", u"xABC", u"abc", false, Sel{1, 3}},
        {"case, exact", u"xABC", u"abc", true, std::nullopt},
        {"katakana for hiragana", u"xてんじ", u"テンジ", false, Sel{1, 3}},
        {"katakana for hiragana, exact", u"xてんじ", u"テンジ", true, std::nullopt},
        {"full width finds half width", u"xｶﾞｲﾄﾞ", u"ガイド", false, Sel{1, 5}},
        {"full width, exact", u"xｶﾞｲﾄﾞ", u"ガイド", true, std::nullopt},
        {"the voiced mark counts", u"xか", u"が", false, std::nullopt},
        {"exact finds itself", u"xｶﾞ", u"ｶﾞ", true, Sel{1, 2}},
    };
    start(QStringLiteral("x"));
    frmSearch* d = openSearch();
    ASSERT_NE(d, nullptr);
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(QString::fromUtf16(c.text));
        d->txtSearch->setText(QString::fromUtf16(c.search));
        d->chkKubetu->setChecked(c.exact);
        d->chkTop->setChecked(true);
        if (c.hit) {
            d->cmdSearch->click();
            EXPECT_EQ(selection(), *c.hit);
        } else {
            pressToTheEnd(d->cmdSearch);
            EXPECT_EQ(selection(), (Sel{0, 0}));
        }
    }
}

TEST_F(SearchReplaceTest, ReplaceReplacesTheSelectedHitAndSelectsTheNextOne) {
    start(QStringLiteral("aXa"));
    frmReplace* d = openReplace(QStringLiteral("a"), QStringLiteral("bb"), true);
    ASSERT_NE(d, nullptr);
    // Nothing selected yet: the first press only finds.
    d->cmdReplace->click();
    EXPECT_EQ(box->Text(), QStringLiteral("aXa"));
    EXPECT_EQ(selection(), (Sel{0, 1}));
    EXPECT_FALSE(d->mNotFound);
    EXPECT_FALSE(d->chkTop->isChecked());
    EXPECT_EQ(box->Tag, QString());
    d->cmdReplace->click();
    EXPECT_EQ(box->Text(), QStringLiteral("bbXa"));
    EXPECT_EQ(selection(), (Sel{3, 1}));
    EXPECT_EQ(box->Tag, QStringLiteral("変更あり"));
    pressToTheEnd(d->cmdReplace);
    EXPECT_EQ(box->Text(), QStringLiteral("bbXbb"));
    EXPECT_EQ(selection(), (Sel{5, 0}));
    EXPECT_TRUE(d->mNotFound);
    EXPECT_EQ(messagesSaying(kReplaceDone), 1);
    // Each replacement is one undo step.
    box->undo();
    EXPECT_EQ(box->Text(), QStringLiteral("bbXa"));
    box->undo();
    EXPECT_EQ(box->Text(), QStringLiteral("aXa"));
}

TEST_F(SearchReplaceTest, ReplaceWithADifferentSelectionFindsFromItsFirstCharacter) {
    start(QStringLiteral("abab"), {0, 1});
    frmReplace* d = openReplace(QStringLiteral("ab"), QStringLiteral("X"), false);
    ASSERT_NE(d, nullptr);
    d->cmdReplace->click();
    EXPECT_EQ(box->Text(), QStringLiteral("abab"));
    EXPECT_EQ(selection(), (Sel{0, 2}));
}

TEST_F(SearchReplaceTest, NextNeverReplacesNorTouchesTheNotFoundFlag) {
    start(QStringLiteral("a-a"), {0, 1});
    frmReplace* d = openReplace(QStringLiteral("a"), QStringLiteral("b"), false);
    ASSERT_NE(d, nullptr);
    d->mNotFound = true;
    d->cmdNext->click();
    EXPECT_EQ(selection(), (Sel{2, 1}));
    pressToTheEnd(d->cmdNext);
    EXPECT_EQ(messagesSaying(kReplaceDone), 1);
    EXPECT_EQ(box->Text(), QStringLiteral("a-a"));
    EXPECT_TRUE(d->mNotFound);
    d->mNotFound = false;
    pressToTheEnd(d->cmdNext);  // fails again: still no change of the flag
    EXPECT_FALSE(d->mNotFound);
}

struct ReplaceAllCase {
    const char* name;
    QString text;
    Sel selection;
    bool fromTop;
    bool exact;
    QString search;
    QString replacement;
    QString expected;
    Sel after;
};

TEST_F(SearchReplaceTest, ReplaceAllEndsWithOneMessageAndIsUndoneInOneStep) {
    const ReplaceAllCase cases[] = {
        {"aXa to bXb", "aXa", {0, 0}, true, false, "a", "b", "bXb", {3, 0}},
        {"a to aa ends", "aXa", {0, 0}, true, false, "a", "aa", "aaXaa", {5, 0}},
        {"no occurrence", "xyz", {1, 1}, true, false, "a", "b", "xyz", {1, 1}},
        {"from the selection on", "a-a-a", {2, 0}, false, false, "a", "b", "a-b-b", {5, 0}},
        {"selection first, then the rest",
         "a-a-a",
         {2, 1},
         false,
         false,
         "a",
         "b",
         "a-b-b",
         {5, 0}},
        {"text mode takes every form",
         "Aaａあア",
         {0, 0},
         true,
         false,
         "a",
         "-",
         "---あア",
         {3, 0}},
        {"exact takes one form", "Aaａ", {0, 0}, true, true, "a", "-", "A-ａ", {2, 0}},
        {"a line break is CR LF whole",
         "a\r\nb\r\nc",
         {0, 0},
         true,
         false,
         "\n",
         "",
         "abc",
         {2, 0}},
        {"a break put in", "a,b", {0, 0}, true, false, ",", "\r", "a\r\nb", {3, 0}},
        {"same text marks it too", "a-a", {0, 0}, true, false, "a", "a", "a-a", {3, 0}},
    };
    for (const ReplaceAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.text, c.selection);
        frmReplace* d = openReplace(c.search, c.replacement, c.fromTop);
        ASSERT_NE(d, nullptr);
        d->chkKubetu->setChecked(c.exact);
        boxes.clear();
        pressToTheEnd(d->cmdReplaceAll);
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(messagesSaying(kReplaceDone), 1);
        EXPECT_EQ(box->Text(), c.expected);
        EXPECT_EQ(selection(), c.after);
        EXPECT_TRUE(d->mNotFound);
        EXPECT_FALSE(d->chkTop->isChecked());
        const bool replaced = c.text != c.expected || c.replacement == c.search;
        EXPECT_EQ(box->Tag, replaced ? QStringLiteral("変更あり") : QString());
        if (replaced) {
            box->undo();
            EXPECT_EQ(box->Text(), c.text);
        }
        d->close();
        settle();
    }
}

// An empty search text is a search that finds nothing and changes nothing.
TEST_F(SearchReplaceTest, AnEmptySearchTextShowsTheMessageAndChangesNothing) {
    start(QStringLiteral("abc"), {1, 0});
    frmReplace* r = openReplace(QString(), QStringLiteral("X"), true);
    ASSERT_NE(r, nullptr);
    for (QPushButton* b : {r->cmdNext, r->cmdReplace, r->cmdReplaceAll}) {
        SCOPED_TRACE(b->objectName().toStdString());
        pressToTheEnd(b);
        EXPECT_EQ(box->Text(), QStringLiteral("abc"));
        EXPECT_EQ(selection(), (Sel{1, 0}));
        EXPECT_TRUE(r->chkTop->isChecked());
    }
    EXPECT_EQ(messagesSaying(kReplaceDone), 3);
    EXPECT_TRUE(r->mNotFound);
    r->close();
    frmSearch* s = openSearch();
    ASSERT_NE(s, nullptr);
    pressToTheEnd(s->cmdSearch);
    EXPECT_EQ(messagesSaying(kSearchDone), 1);
    EXPECT_TRUE(s->chkTop->isChecked());
    EXPECT_EQ(box->Tag, QString());
}

// The dialogs stay open when the editor goes; their buttons then do nothing.
TEST_F(SearchReplaceTest, ButtonsDoNothingWithoutAnEditor) {
    start(QStringLiteral("aaa"));
    frmSearch* s = openSearch();
    frmReplace* r = openReplace(QStringLiteral("a"), QStringLiteral("b"), true);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(r, nullptr);
    s->txtSearch->setText(QStringLiteral("a"));
    editor()->close();
    settle();
    ASSERT_EQ(editor(), nullptr);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmSearch", "frmReplace"}));
    for (QPushButton* b : {s->cmdSearch, r->cmdNext, r->cmdReplace, r->cmdReplaceAll}) b->click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(s->chkTop->isChecked());
}

}  // namespace
}  // namespace morisora::testing

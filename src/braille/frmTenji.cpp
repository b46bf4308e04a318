#include "braille/frmTenji.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QWheelEvent>

#include "app/app_commands.h"
#include "app/app_icon.h"
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/braille_file_commands.h"
#include "braille/braille_navigation.h"
#include "braille/braille_page_accessible.h"
#include "braille/braille_print.h"
#include "braille/cell_picture.h"
#include "layout/braille_layout.h"
#include "platform/loaded_windows.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "printing/printing_commands.h"

namespace morisora {

using namespace mdlEdit;

frmTenji::frmTenji() {
    setObjectName(QStringLiteral("frmTenji"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(brailleIcon());
    setWindowTitle(QString());
    resize(platform::pixelsFromTwipsX(7335), platform::pixelsFromTwipsY(5055));
    buildControls();
    buildMenus();
}

void frmTenji::buildControls() {
    client_ = new QWidget(this);
    setWidget(client_);
    client_->installEventFilter(this);

    scrTenji = new QScrollArea(client_);
    scrTenji->setObjectName(QStringLiteral("scrTenji"));
    scrTenji->setFrameShape(QFrame::NoFrame);
    // Lines move by the bar at the right. A page taller than a small frame
    // leaves room for shows the line the bar chose at the top, or the line
    // the keys moved the cursor to: a second vertical bar beside the first,
    // moving pixels, would reach no line the first does not.
    scrTenji->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrTenji->setFocusPolicy(Qt::NoFocus);
    braille::installBraillePageAccessibility();
    picTenji = new braille::PictureBox;
    picTenji->setObjectName(QStringLiteral("picTenji"));
    platform::placeInTwips(picTenji, 0, 0, 7095, 5055);
    picTenji->setBackColor(Qt::white);
    // The page takes the keys: a screen reader follows its line cursor.
    picTenji->setFocusPolicy(Qt::StrongFocus);
    picTenji->setAccessibleDescription(
        QStringLiteral("上下の矢印キーで1行、PageUp と PageDown で1画面、Ctrl+Home と Ctrl+End "
                       "で最初と最後の行へ移動します"));
    picTenji->installEventFilter(this);
    scrTenji->setWidget(picTenji);
    setFocusProxy(picTenji);

    lblStatus = new QLabel(client_);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAccessibleName(QStringLiteral("位置"));
    lblStatus->setText(braille::statusText(0, 0, gLinesPerPage));

    vsTenji = new QScrollBar(Qt::Vertical, client_);
    vsTenji->setObjectName(QStringLiteral("vsTenji"));
    platform::placeInTwips(vsTenji, 7080, 480, layout::kScrollBarWidth, 4575);
    vsTenji->setRange(0, 32767);
    vsTenji->setValue(1);
    vsTenji->setSingleStep(1);
    vsTenji->setPageStep(1);
    // Dragging the thumb draws nothing until it is released.
    vsTenji->setTracking(false);
    connect(vsTenji, &QScrollBar::valueChanged, this, &frmTenji::vsTenji_Change);

    cmdUp = new QPushButton(QStringLiteral("△"), client_);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setToolTip(QStringLiteral("前の画面"));
    platform::placeInTwips(cmdUp, 7080, 0, 255, 255);
    cmdUp->hide();
    connect(cmdUp, &QPushButton::clicked, this, &frmTenji::cmdUp_Click);
    cmdDown = new QPushButton(QStringLiteral("▽"), client_);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setToolTip(QStringLiteral("次の画面"));
    platform::placeInTwips(cmdDown, 7080, 240, 255, 255);
    cmdDown->hide();
    connect(cmdDown, &QPushButton::clicked, this, &frmTenji::cmdDown_Click);
}

void frmTenji::buildMenus() {
    using platform::addItem;
    using platform::newMenu;

    mnuFile = newMenu(this, "mnuFile", QStringLiteral("ファイル(&F)"));
    mnuClose = addItem(mnuFile, "mnuClose", QStringLiteral("閉じる(&C)"));
    mnuFile->addSeparator();
    mnuSave = addItem(mnuFile, "mnuSave", QStringLiteral("上書き保存(&S)"));
    mnuSave->setVisible(false);
    mnuSaveAs = addItem(mnuFile, "mnuSaveAs", QStringLiteral("名前を付けて保存(&A)..."));
    mnuSaveAs->setVisible(false);
    mnuFile->addSeparator()->setVisible(false);
    mnuOpenBraille =
        addItem(mnuFile, "mnuOpenBraille", QStringLiteral("点字ファイルを開く(&R)..."));
    mnuExport = addItem(mnuFile, "mnuExport", QStringLiteral("点字ファイルに書き出す(&E)..."));
    mnuFile->addSeparator();
    mnuPrint = addItem(mnuFile, "mnuPrint", QStringLiteral("点字文書の印刷(&P)..."));
    mnuEmboss = addItem(mnuFile, "mnuEmboss", QStringLiteral("点字プリンタへ出力(&B)..."));
    mnuPageStyle = addItem(mnuFile, "mnuPageStyle", QStringLiteral("プリンタの設定(&S)..."));
    // Beside the setup, as the printer's choices are: the dialog itself is the
    // platform's own and takes no items of ours.
    mnuRealSize = addItem(mnuFile, "mnuRealSize", QStringLiteral("実寸の点字で印刷"));
    mnuRealSize->setCheckable(true);
    mnuRealSize->setChecked(platform::readRealSizePrint());
    connect(mnuRealSize, &QAction::toggled, this,
            [](bool on) { platform::writeRealSizePrint(on); });
    mnuFile->addSeparator();
    mnuToKana = addItem(mnuFile, "mnuToKana", QStringLiteral("かなに戻す(&T)"));
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("終わる(&X)"));

    mnuView = newMenu(this, "mnuView", QStringLiteral("表示(&V)"));
    mnuReverse = addItem(mnuView, "mnuReverse", kReverseCaption, Qt::CTRL | Qt::Key_R);
    mnuView->addSeparator();
    mnuZoomIn = addItem(mnuView, "mnuZoomIn", QStringLiteral("拡大(&I)"), Qt::CTRL | Qt::Key_Plus);
    // Ctrl+; is where + is on a Japanese keyboard, Ctrl+= on an American one.
    mnuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                             QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
                             QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut =
        addItem(mnuView, "mnuZoomOut", QStringLiteral("縮小(&O)"), Qt::CTRL | Qt::Key_Minus);
    mnuZoomReset =
        addItem(mnuView, "mnuZoomReset", QStringLiteral("標準の大きさ"), Qt::CTRL | Qt::Key_0);
    mnuView->addSeparator();
    mnuLineNumbers = addItem(mnuView, "mnuLineNumbers", QStringLiteral("行番号(&N)"));
    mnuLineNumbers->setCheckable(true);
    mnuLineNumbers->setChecked(braille::lineNumbersShown());
    connect(mnuLineNumbers, &QAction::toggled, this,
            [](bool shown) { braille::setLineNumbersShown(shown); });
    connect(mnuZoomIn, &QAction::triggered, this, [] { braille::ZoomIn(); });
    connect(mnuZoomOut, &QAction::triggered, this, [] { braille::ZoomOut(); });
    connect(mnuZoomReset, &QAction::triggered, this, [] { braille::ZoomReset(); });

    mnuHelp = newMenu(this, "mnuHelp", QStringLiteral("ヘルプ(&H)"));
    mnuVar = addItem(mnuHelp, "mnuVar", QStringLiteral("バージョン情報(&V)..."));

    const std::pair<QAction*, void (frmTenji::*)()> handlers[] = {
        {mnuClose, &frmTenji::mnuClose_Click},
        {mnuPrint, &frmTenji::mnuPrint_Click},
        {mnuPageStyle, &frmTenji::mnuPageStyle_Click},
        {mnuExit, &frmTenji::mnuExit_Click},
        {mnuReverse, &frmTenji::mnuReverse_Click},
        {mnuVar, &frmTenji::mnuVar_Click},
        {mnuOpenBraille, &frmTenji::mnuOpenBraille_Click},
        {mnuExport, &frmTenji::mnuExport_Click},
        {mnuEmboss, &frmTenji::mnuEmboss_Click},
        {mnuToKana, &frmTenji::mnuToKana_Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

QList<QMenu*> frmTenji::menus() const {
    return {mnuFile, mnuView, mnuHelp};
}

void frmTenji::Form_Load() {
    platform::LoadedWindows::instance().load(this);
    // Moving the bar from its design position draws the empty page.
    vsTenji->setValue(0);
    gTopLine = 0;
    mnuPrint->setVisible(false);
}

bool frmTenji::queryClose() {
    if (!confirmClose_) return true;
    return platform::msgBox(QStringLiteral("保存されませんが、終了してもよろしいですか？"),
                            platform::MsgButtons::OkCancel, platform::MsgIcon::Question,
                            QStringLiteral("点字ウィンドウの終了確認"),
                            platform::MsgAnswer::Cancel) == platform::MsgAnswer::Ok;
}

void frmTenji::closeWithoutConfirmation() {
    confirmClose_ = false;
    close();
}

void frmTenji::unloading() {
    // The document goes with the window.
    gBrailleLineCount = 0;
    gTopLine = 0;
    hide();
}

bool frmTenji::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) Form_Resize();
    if (watched == picTenji && event->type() == QEvent::KeyPress) {
        using braille::Move;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        std::optional<Move> move;
        switch (key->key()) {
            case Qt::Key_Up:
                move = Move::LineUp;
                break;
            case Qt::Key_Down:
                move = Move::LineDown;
                break;
            case Qt::Key_PageUp:
                move = Move::PageUp;
                break;
            case Qt::Key_PageDown:
                move = Move::PageDown;
                break;
            case Qt::Key_Home:
                if (ctrl) move = Move::First;
                break;
            case Qt::Key_End:
                if (ctrl) move = Move::Last;
                break;
            default:
                break;
        }
        if (move) {
            braille::MoveInDocument(*this, *move);
            return true;
        }
    }
    if (watched == picTenji && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        if (steps != 0) braille::ScrollLines(*this, -steps);
        return true;
    }
    return platform::MdiChild::eventFilter(watched, event);
}

void frmTenji::Form_Resize() {
    if (gEditorOnly) return;
    layoutPage();
}

// The bar against the right edge, the status line along the bottom, the page
// in the rest: as large as the zoom needs, scrolled sideways when wider.
void frmTenji::layoutPage() {
    // The print view's lines begin at the right: that edge stays in view.
    QScrollBar* sideways = scrTenji->horizontalScrollBar();
    const int fromRight = sideways->maximum() - sideways->value();
    const QSize client = client_->size();
    const int bar = platform::pixelsFromTwipsX(layout::kScrollBarWidth);
    const int status = lblStatus->sizeHint().height();
    const int height = std::max(0, client.height() - status);
    vsTenji->setGeometry(client.width() - bar, 0, bar, height);
    lblStatus->setGeometry(2, height, std::max(0, client.width() - 4), status);
    scrTenji->setGeometry(0, 0, std::max(0, client.width() - bar), height);
    const int scale = braille::zoomScale();
    const int margin = braille::lineNumberMargin(*this);
    numberMargin_ = margin;
    const QSize needed = braille::zoomedPageSize(scale, gCharsPerLine, margin);
    const QSize shown = scrTenji->size();
    // At the standard size the page is the window's, unless the line numbers
    // need more room than they have always had.
    const bool sized = scale > 1 || margin > braille::kLineNumberMargin;
    const bool wide = sized && needed.width() > shown.width();
    const int hbar = wide ? sideways->sizeHint().height() : 0;
    const int room = std::max(0, shown.height() - hbar);
    const bool tall = scale > 1 && needed.height() > room;
    QSize page(std::max(shown.width(), sized ? needed.width() : 0), tall ? needed.height() : room);
    if (picTenji->size() != page) picTenji->resize(page);
    if (!gCheckView) sideways->setValue(sideways->maximum() - fromRight);
}

void frmTenji::showLineStarts() {
    QScrollBar* sideways = scrTenji->horizontalScrollBar();
    sideways->setValue(gCheckView ? sideways->minimum() : sideways->maximum());
}

void frmTenji::fitToZoom() {
    if (standardSize_.isEmpty()) standardSize_ = size();
    const int scale = braille::zoomScale();
    QSize wanted = standardSize_;
    const int margin = braille::lineNumberMargin(*this);
    if (scale > 1 || margin > braille::kLineNumberMargin) {
        const QSize decoration = size() - client_->size();
        const int bar = platform::pixelsFromTwipsX(layout::kScrollBarWidth);
        const QSize page = braille::zoomedPageSize(scale, gCharsPerLine, margin);
        wanted =
            wanted.expandedTo(page + QSize(bar, lblStatus->sizeHint().height() + bar) + decoration);
    }
    if (QMdiArea* area = mdiArea()) {
        const QSize room = area->viewport()->size();
        wanted = wanted.boundedTo(room.expandedTo(standardSize_));
        setFixedSize(wanted);
        // Kept inside the frame: a window grown past the bottom moves up.
        move(std::clamp(x(), 0, std::max(0, room.width() - wanted.width())),
             std::clamp(y(), 0, std::max(0, room.height() - wanted.height())));
    } else {
        setFixedSize(wanted);
    }
    layoutPage();
}

bool frmTenji::fitToLineNumbers() {
    if (braille::lineNumberMargin(*this) == numberMargin_) return false;
    const int width = picTenji->width();
    fitToZoom();
    return picTenji->width() != width;
}

void frmTenji::vsTenji_Change() {
    picTenji->cls();
    gTopLine = vsTenji->value();
    pageLeads = !cursorLeads;
    braille::DrawBraillePage();
    pageLeads = false;
}

void frmTenji::cmdUp_Click() {}
void frmTenji::cmdDown_Click() {}

void frmTenji::mnuClose_Click() {
    close();
}
void frmTenji::mnuExit_Click() {
    app::ExitApplication();
}
void frmTenji::mnuVar_Click() {
    app::ShowVersionInfo();
}
void frmTenji::mnuReverse_Click() {
    braille::ToggleBrailleView();
}
void frmTenji::mnuPrint_Click() {
    braille::PrintBraille(lstCompText, lstPrint);
}
void frmTenji::mnuOpenBraille_Click() {
    braille::OpenBrailleFile(*this);
}
void frmTenji::mnuExport_Click() {
    braille::ExportBrailleFile(*this);
}
void frmTenji::mnuEmboss_Click() {
    braille::EmbossBraille(*this);
}
void frmTenji::mnuToKana_Click() {
    braille::BrailleToKana(*this);
}
void frmTenji::mnuPageStyle_Click() {
    printing::ShowPrinterSetup();
}

}  // namespace morisora

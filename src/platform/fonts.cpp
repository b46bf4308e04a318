#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace morisora::platform {
namespace {

// In order of preference; the first installed one wins.
const QStringList kFixedGothic = {QStringLiteral("IPAGothic"),
                                  QStringLiteral("IPAゴシック"),
                                  QStringLiteral("Noto Sans Mono CJK JP"),
                                  QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("TakaoGothic"),
                                  QStringLiteral("VL Gothic")};
const QStringList kProportionalGothic = {
    QStringLiteral("IPAPGothic"),       QStringLiteral("IPA Pゴシック"),
    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("TakaoPGothic"),
    QStringLiteral("VL PGothic"),       QStringLiteral("IPAGothic")};

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(kMsGothic, kFixedGothic);
    QFont::insertSubstitutions(kMsPGothic, kProportionalGothic);
    // The user-interface font: the proportional Gothic, at the size the
    // desktop uses, so Japanese menus never fall back to missing glyphs.
    QFont ui = QApplication::font();
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& f : kProportionalGothic) {
        if (families.contains(f)) {
            ui.setFamilies({ui.family(), f});
            break;
        }
    }
    QApplication::setFont(ui);
}

}  // namespace morisora::platform

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace morisora::platform {
namespace {

TEST(TwipsTest, FifteenTwipsToAPixelAt96Dpi) {
    ASSERT_EQ(twipsPerPixelX(), 15.0) << "the offscreen screen is 96 DPI";
    EXPECT_EQ(pixelsFromTwipsX(11430), 762);
    EXPECT_EQ(pixelsFromTwipsY(9225), 615);
    EXPECT_EQ(twipsFromPixelsX(762), 11430);
    // Halves go to the even neighbour: 22.5 px and 23.5 px.
    EXPECT_EQ(pixelsFromTwipsX(337), 22);
    EXPECT_EQ(pixelsFromTwipsX(353), 24);
}

TEST(FontsTest, WindowsGothicNamesResolveToAnInstalledJapaneseFont) {
    for (const QString& name : {kMsGothic, kMsPGothic}) {
        SCOPED_TRACE(name.toStdString());
        QFont font(name);
        font.setPointSizeF(11.25);
        const QFontMetrics metrics(font);
        for (char32_t c : {U'も', U'り', U'点', U'　', U'ｱ'}) EXPECT_TRUE(metrics.inFontUcs4(c));
        EXPECT_NE(QFontInfo(font).family(), name);
    }
}

}  // namespace
}  // namespace morisora::platform

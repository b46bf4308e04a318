// The GUI tests' main: a QApplication on the offscreen platform, so they
// run without a display (also when test discovery starts the binary).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/fonts.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings the tests store (the braille window's zoom, the notation) go
    // to a folder of this run, never the user's.
    morisora::test::TempFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    QApplication app(argc, argv);
    morisora::platform::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

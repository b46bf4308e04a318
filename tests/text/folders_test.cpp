#include "text/folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace morisora::text {
namespace {

namespace fs = std::filesystem;

// An installed tree: <root>/bin is the program folder, <root>/share/morisora
// the data folder beside it.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(bin());
        setProgramFolder(bin());
    }
    void TearDown() override { setProgramFolder(std::nullopt); }
    fs::path bin() const { return root.path() / "bin"; }
    fs::path shared() const { return root.path() / "share" / "morisora"; }

    test::TempFolder root;
};

TEST_F(DataFolderTest, BuildTreeFolderBesideTheProgramComesFirst) {
    fs::create_directories(bin() / "tenV");
    fs::create_directories(shared() / "tenV");
    EXPECT_EQ(dataFolder("tenV"), bin() / "tenV");
}

TEST_F(DataFolderTest, InstalledLayoutIsFoundInShareBesideBin) {
    fs::create_directories(shared() / "tenV");
    EXPECT_EQ(dataFolder("tenV"), shared() / "tenV");
}

TEST_F(DataFolderTest, TrailingSeparatorOnTheProgramFolderChangesNothing) {
    fs::create_directories(shared() / "tenP");
    setProgramFolder(bin() / "");
    EXPECT_EQ(dataFolder("tenP"), shared() / "tenP");
}

TEST_F(DataFolderTest, MissingEverywhereNamesTheFolderBesideTheProgram) {
    EXPECT_EQ(dataFolder("tenV"), bin() / "tenV");
}

TEST_F(DataFolderTest, AFileOfThatNameIsNoFolder) {
    fs::create_directories(shared() / "tenV");
    std::ofstream(bin() / "tenV") << "not a folder";
    EXPECT_EQ(dataFolder("tenV"), shared() / "tenV");
}

}  // namespace
}  // namespace morisora::text

// Every saved fuzz input, replayed through its target: one test per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace morisora::fuzz {
namespace {

namespace fs = std::filesystem;

struct SavedInput {
    std::string target;  // the fuzz target's name
    fs::path path;
    std::string name;  // for the test's name
};

void PrintTo(const SavedInput& input, std::ostream* out) {
    *out << input.path;
}

std::vector<SavedInput> savedInputs() {
    std::vector<SavedInput> inputs;
    for (const char* kind : {"regressions", "corpus"}) {
        for (const char* target : {"cp932", "conversion", "translation", "brfRead", "pefRead",
                                   "unicodeRead", "roundTrip"}) {
            const fs::path folder = fs::path(MORISORA_FUZZ_DIR) / kind / target;
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.')
                    continue;
                std::string name =
                    std::string(kind) + "_" + target + "_" + entry.path().filename().string();
                std::replace_if(
                    name.begin(), name.end(),
                    [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                inputs.push_back({target, entry.path(), name});
            }
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const SavedInput& a, const SavedInput& b) { return a.name < b.name; });
    return inputs;
}

class SavedInputTest : public testing::TestWithParam<SavedInput> {};

TEST_P(SavedInputTest, KeepsEveryInvariant) {
    std::ifstream in(GetParam().path, std::ios::binary);
    ASSERT_TRUE(in) << GetParam().path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    try {
        const std::string& target = GetParam().target;
        if (target == "cp932")
            cp932OneInput(data, bytes.size());
        else if (target == "translation")
            translationOneInput(data, bytes.size());
        else if (target == "conversion")
            conversionOneInput(data, bytes.size());
        else if (target == "brfRead")
            brfReadOneInput(data, bytes.size());
        else if (target == "pefRead")
            pefReadOneInput(data, bytes.size());
        else if (target == "unicodeRead")
            unicodeReadOneInput(data, bytes.size());
        else
            roundTripOneInput(data, bytes.size());
    } catch (const std::exception& e) {
        ADD_FAILURE() << GetParam().path << ": " << e.what();
    }
    setFailureHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, SavedInputTest, testing::ValuesIn(savedInputs()),
                         [](const testing::TestParamInfo<SavedInput>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace morisora::fuzz

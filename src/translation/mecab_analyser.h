#pragma once
// The analyser on MeCab: one model opened once and shared, one tagger and
// lattice for each analyser (each thread makes its own).
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "translation/analyser.h"

namespace MeCab {
class Model;
}

namespace morisora::translation {

// The dictionary cannot be opened; what() is the user's message naming what
// is missing (UTF-8).
class DictionaryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class MecabModel {
  public:
    // The system dictionary's files, our dicrc and user.dic in folder.
    // Throws DictionaryError.
    static std::shared_ptr<MecabModel> open(const std::filesystem::path& folder);
    ~MecabModel();
    MecabModel(const MecabModel&) = delete;
    MecabModel& operator=(const MecabModel&) = delete;

    MeCab::Model& model() { return *model_; }

  private:
    explicit MecabModel(MeCab::Model* model) : model_(model) {}
    MeCab::Model* model_;
};

class MecabAnalyser : public Analyser {
  public:
    explicit MecabAnalyser(std::shared_ptr<MecabModel> model);
    ~MecabAnalyser() override;
    void analyse(std::u16string_view text, std::vector<Morpheme>& out) override;
    void entries(std::u16string_view word, std::vector<Morpheme>& out) override;

  private:
    struct State;
    // Parses text into the lattice; false when there is nothing to read.
    bool parse(std::u16string_view text);
    std::shared_ptr<MecabModel> model_;
    std::unique_ptr<State> state_;
};

}  // namespace morisora::translation

#pragma once
// An analyser that returns the analysis a test wrote, so that each rule is
// tested on exactly the words it looks at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translation/analyser.h"

namespace morisora::translation::testing {

struct Given {
    std::u16string_view surface;
    std::u16string_view pos;
    std::u16string_view reading = {};
    std::u16string_view pronunciation = {};
    std::u16string_view base = {};
    std::u16string_view conj = u"*,*";
    bool userEntry = false;
    int cost = 0;  // a common word unless a test gives a rare one's cost
};

class FakeAnalyser : public Analyser {
  public:
    explicit FakeAnalyser(std::vector<Given> words) : words_(std::move(words)) {}
    void analyse(std::u16string_view text, std::vector<Morpheme>& out) override {
        out.clear();
        size_t at = 0;
        while (at < text.size()) {
            const Given* g = find(text.substr(at));
            Morpheme m;
            if (!g) {
                // As MeCab does with what it does not know: an unknown word
                // of one character, with no reading.
                m.surface = text.substr(at, 1);
                m.pos = u"名詞,一般,*,*";
                m.conj = u"*,*";
                m.begin = at;
                m.end = ++at;
                out.push_back(std::move(m));
                continue;
            }
            m.surface = g->surface;
            m.pos = g->pos;
            m.conj = g->conj;
            m.base = g->base.empty() ? g->surface : g->base;
            m.reading = g->reading;
            m.pronunciation = g->pronunciation.empty() ? g->reading : g->pronunciation;
            m.userEntry = g->userEntry;
            m.cost = g->cost;
            m.begin = at;
            m.end = at + g->surface.size();
            at = m.end;
            out.push_back(std::move(m));
        }
    }

    // Every given word spelt as word, each in its own reading, as the
    // dictionary holds a word in each of its readings.
    void entries(std::u16string_view word, std::vector<Morpheme>& out) override {
        out.clear();
        for (const Given& g : words_) {
            if (g.surface != word) continue;
            std::vector<Morpheme> one;
            analyse(g.surface, one);
            Morpheme& m = one.at(0);
            m.pos = g.pos;
            m.reading = g.reading;
            m.pronunciation = g.pronunciation.empty() ? g.reading : g.pronunciation;
            m.base = g.base.empty() ? g.surface : g.base;
            out.push_back(std::move(m));
        }
    }

  private:
    // The longest given word the text starts with.
    const Given* find(std::u16string_view text) const {
        const Given* best = nullptr;
        for (const Given& g : words_)
            if (text.substr(0, g.surface.size()) == g.surface &&
                (!best || g.surface.size() > best->surface.size()))
                best = &g;
        return best;
    }
    std::vector<Given> words_;
};

}  // namespace morisora::translation::testing

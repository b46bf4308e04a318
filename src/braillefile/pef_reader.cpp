// The PEF reader, on libxml2: a real parser decides what is well-formed, and
// the walk below accepts only the volume/section/page/row structure.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <memory>

#include "braillefile/braille_files.h"
#include "braillefile/file_messages.h"

namespace morisora::braillefile {
namespace {

constexpr std::string_view kPefNamespace = "http://www.daisy.org/ns/2008/pef";

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct CtxtFree {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

std::string_view nameOf(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}

bool isPef(const xmlNode* node, std::string_view name) {
    return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
           reinterpret_cast<const char*>(node->ns->href) == kPefNamespace && nameOf(node) == name;
}

int64_t lineOf(const xmlNode* node) {
    return xmlGetLineNo(node);
}

bool isBlankText(const xmlNode* node) {
    if (node->type != XML_TEXT_NODE) return false;
    for (const xmlChar* p = node->content; p && *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
    return true;
}

// The element children of a node, each of which must be `name`: anything
// else but white space and comments is refused where it stands.
template <typename Visit>
void eachChild(const xmlNode* parent, std::string_view name, Visit visit) {
    for (const xmlNode* n = parent->children; n; n = n->next) {
        if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE || isBlankText(n)) continue;
        if (isPef(n, name)) {
            visit(n);
            continue;
        }
        const std::u16string what = n->type == XML_ELEMENT_NODE
                                        ? u"<" + text::fromUtf8(nameOf(n)) + u">"
                                        : std::u16string(u"文字");
        throw BrailleFileError(messages::pefUnexpected(lineOf(n), what));
    }
}

// A positive whole number attribute, or the inherited value when absent.
int64_t sizeAttribute(const xmlNode* node, const char* name, int64_t inherited) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) {
        if (inherited > 0) return inherited;
        throw BrailleFileError(messages::pefBadAttribute(lineOf(node), text::fromUtf8(name)));
    }
    const std::string_view s(reinterpret_cast<const char*>(value));
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    const bool ok = ec == std::errc() && end == s.data() + s.size() && n > 0 && n <= 32767;
    xmlFree(value);
    if (!ok) throw BrailleFileError(messages::pefBadAttribute(lineOf(node), text::fromUtf8(name)));
    return n;
}

struct Walk {
    BrailleLines lines;
    int64_t page = 0;

    void row(const xmlNode* node, int64_t rowNumber, int64_t cols) {
        BrailleLine line;
        for (const xmlNode* n = node->children; n; n = n->next) {
            if (n->type == XML_COMMENT_NODE) continue;
            if (n->type != XML_TEXT_NODE && n->type != XML_CDATA_SECTION_NODE)
                throw BrailleFileError(
                    messages::pefUnexpected(lineOf(n), u"<" + text::fromUtf8(nameOf(n)) + u">"));
            // libxml2 hands over well-formed UTF-8, decoded here in place:
            // a conversion per row would cost more than the parse.
            const auto* text =
                reinterpret_cast<const unsigned char*>(n->content ? n->content : BAD_CAST "");
            for (size_t i = 0; text[i];) {
                char32_t c;
                size_t length;
                if (text[i] < 0x80) {
                    c = text[i], length = 1;
                } else if ((text[i] & 0xE0) == 0xC0) {
                    c = text[i] & 0x1F, length = 2;
                } else if ((text[i] & 0xF0) == 0xE0) {
                    c = text[i] & 0x0F, length = 3;
                } else {
                    c = text[i] & 0x07, length = 4;
                }
                size_t k = 1;
                for (; k < length && text[i + k]; ++k) c = (c << 6) | (text[i + k] & 0x3F);
                i += k;
                if (c < 0x2800 || c > 0x283F)
                    throw BrailleFileError(messages::pefNotBraille(
                        page, rowNumber, static_cast<int64_t>(line.size()) + 1, c));
                if (static_cast<int64_t>(line.size()) >= cols)
                    throw BrailleFileError(messages::pefRowTooLong(page, rowNumber, cols));
                line.push_back(static_cast<Dots>(c - 0x2800));
            }
        }
        if (lines.size() >= static_cast<size_t>(kMaxLines))
            throw BrailleFileError(messages::tooManyLines(), BrailleFileError::Kind::Limit);
        lines.push_back(std::move(line));
    }

    void pageOf(const xmlNode* node, int64_t cols, int64_t rows) {
        ++page;
        int64_t count = 0;
        eachChild(node, "row", [&](const xmlNode* r) {
            if (++count > rows) throw BrailleFileError(messages::pefTooManyRows(page, rows));
            row(r, count, cols);
        });
    }

    void volume(const xmlNode* node) {
        const int64_t cols = sizeAttribute(node, "cols", 0);
        const int64_t rows = sizeAttribute(node, "rows", 0);
        bool anySection = false;
        eachChild(node, "section", [&](const xmlNode* s) {
            anySection = true;
            // A section may set its own page size.
            const int64_t sectionCols = sizeAttribute(s, "cols", cols);
            const int64_t sectionRows = sizeAttribute(s, "rows", rows);
            eachChild(s, "page", [&](const xmlNode* p) { pageOf(p, sectionCols, sectionRows); });
        });
        if (!anySection) throw BrailleFileError(messages::pefMissing(u"section"));
    }
};

}  // namespace

BrailleLines readPef(std::string_view bytes) {
    if (bytes.empty()) throw BrailleFileError(messages::emptyFile());
    if (bytes.size() > kMaxFileBytes)
        throw BrailleFileError(messages::fileTooLarge(), BrailleFileError::Kind::Limit);
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;

    std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) throw std::bad_alloc();
    // No network, no external DTD, no entity substitution: the file alone
    // decides what is read, and no entity can multiply it.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlCtxtReadMemory(
        ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), "file.pef", nullptr, options));
    if (!doc || !ctxt->wellFormed) {
        const xmlError* e = xmlCtxtGetLastError(ctxt.get());
        std::string reason = e && e->message ? e->message : "not well-formed";
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        throw BrailleFileError(messages::pefNotXml(e ? e->line : 0, e ? e->int2 : 0, reason));
    }
    if (doc->intSubset || doc->extSubset) throw BrailleFileError(messages::pefNoDoctype());

    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !isPef(root, "pef")) throw BrailleFileError(messages::pefWrongRoot());

    const xmlNode* body = nullptr;
    for (const xmlNode* n = root->children; n; n = n->next)
        if (isPef(n, "body")) body = n;
    if (!body) throw BrailleFileError(messages::pefMissing(u"body"));

    Walk walk;
    bool anyVolume = false;
    eachChild(body, "volume", [&](const xmlNode* v) {
        anyVolume = true;
        walk.volume(v);
    });
    if (!anyVolume) throw BrailleFileError(messages::pefMissing(u"volume"));
    return std::move(walk.lines);
}

}  // namespace morisora::braillefile

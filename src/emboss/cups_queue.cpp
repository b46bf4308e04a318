// A raw job through libcups: the queue passes the bytes to the embosser
// without a filter, as the embosser expects them.
#include <cups/cups.h>

#include "emboss/embosser.h"
#include "text/utf8.h"

namespace morisora::emboss {
namespace {

std::u16string u(std::string_view s) {
    return text::fromUtf8(s);
}

std::u16string lastCupsError() {
    const char* s = cupsLastErrorString();
    return u(s ? s : "");
}

}  // namespace

CupsEmbosser::CupsEmbosser(std::string queue) : queue_(std::move(queue)) {}

void CupsEmbosser::emboss(std::string_view brf, std::string_view title) {
    const std::u16string queue = u(queue_);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue_.c_str(), nullptr);
    if (!dest) throw EmbossError(u"プリンタ " + queue + u" が見つかりません。\n" + lastCupsError());
    cupsFreeDests(1, dest);

    const std::string name(title.empty() ? std::string_view("morisora") : title);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), name.c_str(), 0, nullptr);
    if (job == 0)
        throw EmbossError(u"プリンタ " + queue + u" にジョブを作れません。\n" + lastCupsError());
    auto failed = [&]() {
        const std::u16string reason = lastCupsError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job, 0);
        return EmbossError(u"プリンタ " + queue + u" への送信が途中で切れました。\n" + reason);
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job, name.c_str(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE)
        throw failed();
    // In pieces, so that a long document does not stall the connection.
    constexpr size_t kPiece = 64 * 1024;
    for (size_t sent = 0; sent < brf.size(); sent += kPiece) {
        const size_t n = std::min(kPiece, brf.size() - sent);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, brf.data() + sent, n) != HTTP_STATUS_CONTINUE)
            throw failed();
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str()) != IPP_STATUS_OK) throw failed();
}

std::vector<std::string> cupsQueues() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = dests[i].name;
        if (dests[i].instance) name += std::string("/") + dests[i].instance;
        names.push_back(std::move(name));
    }
    cupsFreeDests(count, dests);
    return names;
}

}  // namespace morisora::emboss

/*
 * Shortens a working copy of the path that is capped at 255 characters. It is cut again at the end
 * because the added "..." can make it longer.
 */
#include "data/PathShortening.h"

#include "data/TextUtil.h"

namespace {
constexpr std::size_t kPathChars = 255;
}

std::string& LyhennaPolku(std::string& polku, int raja) {
    std::string work = polku;
    CutChars(work, kPathChars);
    const std::size_t lastSeparator = work.find_last_of("\\/");
    if (raja == -1) {
        if (lastSeparator != std::string::npos)
            work = work.substr(lastSeparator + 1);
    } else if (raja > 0 && CharCount(work) > static_cast<std::size_t>(raja)) {
        if (lastSeparator != std::string::npos) {
            std::string head = work;
            CutChars(head, 3);
            // For example, with limit 10, "C:\data\proj\a.prj" becomes "C:\...\a.prj". A path with
            // no separator is left as it was.
            work = head + "..." + work.substr(lastSeparator);
        }
    }
    CutChars(work, kPathChars);
    polku = work;
    return polku;
}

#pragma once

// The body of an exported report read back line by line, for the tests of reports over pages.
#include "tests/calc/PdfTools.h"

#include <sstream>
#include <string>
#include <vector>

namespace reportbody {

// The words of a line joined by single blanks: the PDF's text spaces columns its own way.
inline std::string Words(const std::string& line) {
    std::istringstream stream(line);
    std::string joined;
    for (std::string word; stream >> word;)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// The body lines of each page of a report whose heading is one line: what stands between the
// heading and the footer.
inline std::vector<std::vector<std::string>> BodyLines(const std::string& pdf) {
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= pdftools::Pages(pdf); ++page) {
        const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf, page));
        std::vector<std::string> body;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i)
            body.push_back(Words(lines[i]));
        pages.push_back(body);
    }
    return pages;
}

} // namespace reportbody

#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Reads exported PDF files back through poppler's command-line tools.
namespace pdftools {

inline std::string Run(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    return output;
}

inline std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

inline std::string Info(const std::string& pdf) {
    return Run("pdfinfo " + Quoted(pdf));
}

inline int Pages(const std::string& pdf) {
    const std::string info = Info(pdf);
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of one page (1-based), or of every page with 0, in reading order with the layout kept.
inline std::string Text(const std::string& pdf, int page = 0) {
    const std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Run("pdftotext -layout" + range + " " + Quoted(pdf) + " -");
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (line.find_first_not_of(" \f") != std::string::npos)
            lines.push_back(line);
    return lines;
}

struct Image {
    int page;
    int width;
    int height;
    std::string encoding;
    int xPpi;
    int yPpi;
};

// The pictures of the document as `pdfimages -list` gives them, soft masks left out.
inline std::vector<Image> Images(const std::string& pdf) {
    std::vector<Image> images;
    std::istringstream stream(Run("pdfimages -list " + Quoted(pdf)));
    std::string line;
    std::getline(stream, line);
    std::getline(stream, line);
    while (std::getline(stream, line)) {
        std::istringstream fields(line);
        Image image;
        int number = 0;
        std::string type;
        fields >> image.page >> number >> type >> image.width >> image.height;
        std::string colour, components, bits, interpolated, object, generation;
        fields >> colour >> components >> bits >> image.encoding >> interpolated >> object >> generation >>
            image.xPpi >> image.yPpi;
        if (type == "image")
            images.push_back(image);
    }
    return images;
}

struct Font {
    std::string name;
    bool embedded;
};

// The fonts as `pdffonts` lists them: the name first, then the columns emb, sub and uni of "yes"
// or "no" before the object number.
inline std::vector<Font> Fonts(const std::string& pdf) {
    std::vector<Font> fonts;
    std::istringstream stream(Run("pdffonts " + Quoted(pdf)));
    std::string line;
    std::getline(stream, line);
    std::getline(stream, line);
    while (std::getline(stream, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.size() >= 6)
            fonts.push_back({words.front(), words[words.size() - 5] == "yes"});
    }
    return fonts;
}

} // namespace pdftools

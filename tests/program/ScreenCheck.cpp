// Whether the screen of a virtual display shows a drawn window: reads the display's frame buffer
// (an XWD file) and counts the colours on it. An empty screen or an unpainted window has one or two.
//   screencheck <Xvfb_screen0>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr int kHeaderFields = 25;
constexpr std::size_t kColourEntryBytes = 12;
constexpr std::size_t kEnoughColours = 16;

enum Field {
    HeaderSize = 0,
    Version = 1,
    Width = 4,
    Height = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    ColourCount = 19
};

std::uint32_t Read32(const unsigned char* p, bool bigEndian) {
    return bigEndian
               ? (std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3])
               : (std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screencheck <xwd file>\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < kHeaderFields * 4) {
        std::fprintf(stderr, "screencheck: %s is no frame buffer\n", argv[1]);
        return 1;
    }
    // The header is written most significant byte first; the pixels in the order it names.
    std::uint32_t header[kHeaderFields];
    for (int i = 0; i < kHeaderFields; ++i)
        header[i] = Read32(&bytes[i * 4], true);
    if (header[Version] != 7 || header[BitsPerPixel] != 32) {
        std::fprintf(stderr, "screencheck: expected an XWD file of 32-bit pixels\n");
        return 1;
    }
    const std::size_t start = header[HeaderSize] + header[ColourCount] * kColourEntryBytes;
    const std::size_t end = start + std::size_t(header[BytesPerLine]) * header[Height];
    if (end > bytes.size()) {
        std::fprintf(stderr, "screencheck: the frame buffer is cut short\n");
        return 1;
    }
    std::map<std::uint32_t, std::size_t> colours;
    for (std::uint32_t y = 0; y < header[Height]; ++y)
        for (std::uint32_t x = 0; x < header[Width]; ++x)
            ++colours[Read32(&bytes[start + y * header[BytesPerLine] + x * 4], header[ByteOrder] == 1) &
                      0xFFFFFF];
    std::printf("screencheck: %zu colours on %ux%u pixels\n", colours.size(), header[Width], header[Height]);
    return colours.size() >= kEnoughColours ? 0 : 1;
}

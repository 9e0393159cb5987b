// Pictures from other programs: every kind of PNG and JPEG that they write, and files that are cut short or lie about
// their lengths. The files are written here, byte by byte or with the JPEG library, so that each pixel is known.
#include <jpeglib.h>
#include <zlib.h>

#include <functional>
#include <ranges>

#include "engine/graphics/bitmap.h"

namespace pavolia {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kWidth = 13, kHeight = 11;                     // odd sides reach every edge case of the interlaced passes
constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kRgba = 6;  // the colour types of the PNG header

using Bytes = std::vector<std::uint8_t>;
/// The samples of one pixel, at the file's bit depth, with the top row first.
using Samples = std::function<std::vector<int>(int x, int y)>;
/// Its straight RGBA at 8 bits, as a reference decoder gives it.
using Expected = std::function<std::array<int, 4>(int x, int y)>;

void PutWord(Bytes& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

Bytes Chunk(std::string_view kind, const Bytes& data, std::optional<std::uint32_t> length = {}) {
    Bytes chunk;
    PutWord(chunk, length.value_or(static_cast<std::uint32_t>(data.size())));
    chunk.insert(chunk.end(), kind.begin(), kind.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    // Over the kind and the data; zlib takes a null buffer, as an empty vector's may be, for a request to start anew.
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(kind.data()), 4);
    if (!data.empty()) crc = crc32(crc, data.data(), data.size());
    PutWord(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

struct PngKind {
    int colourType, bitDepth;
    bool interlaced = false;
    Bytes extra = {};  // chunks between the header and the pixels
};

Bytes Header(const PngKind& kind, std::uint32_t width = kWidth, std::uint32_t height = kHeight) {
    Bytes data;
    PutWord(data, width);
    PutWord(data, height);
    data.insert(data.end(), {static_cast<std::uint8_t>(kind.bitDepth), static_cast<std::uint8_t>(kind.colourType), 0, 0,
                             static_cast<std::uint8_t>(kind.interlaced)});
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const Bytes header = Chunk("IHDR", data);
    file.insert(file.end(), header.begin(), header.end());
    return file;
}

/// Rows with no filter, samples packed high bits first; an interlaced picture in its seven passes.
Bytes Png(const PngKind& kind, const Samples& samples) {
    struct Pass {
        int x, y, dx, dy;
    };
    const std::vector<Pass> passes = kind.interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes raw;
    for (const Pass& pass : passes) {
        if (pass.x >= kWidth || pass.y >= kHeight) continue;
        for (int y = pass.y; y < kHeight; y += pass.dy) {
            raw.push_back(0);
            int bits = 0, filled = 0;
            for (int x = pass.x; x < kWidth; x += pass.dx) {
                for (const int sample : samples(x, y)) {
                    if (kind.bitDepth == 16) {
                        raw.insert(raw.end(),
                                   {static_cast<std::uint8_t>(sample >> 8), static_cast<std::uint8_t>(sample)});
                        continue;
                    }
                    bits = bits << kind.bitDepth | sample;
                    filled += kind.bitDepth;
                    if (filled == 8) {
                        raw.push_back(static_cast<std::uint8_t>(std::exchange(bits, 0)));
                        filled = 0;
                    }
                }
            }
            if (filled > 0) raw.push_back(static_cast<std::uint8_t>(bits << (8 - filled)));
        }
    }
    Bytes packed(compressBound(raw.size()));
    uLongf size = packed.size();
    compress(packed.data(), &size, raw.data(), raw.size());
    packed.resize(size);

    Bytes file = Header(kind);
    for (const Bytes& chunk : {kind.extra, Chunk("IDAT", packed), Chunk("IEND", {})}) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

/// The file with the checksum of the last chunk of that kind spoilt.
Bytes WithWrongChecksum(Bytes file, std::string_view kind) {
    const auto found = std::ranges::search(file | std::views::reverse, kind | std::views::reverse);
    const auto at = static_cast<std::size_t>(file.rend() - found.end());  // where the kind starts
    const std::uint32_t length = file[at - 4] << 24 | file[at - 3] << 16 | file[at - 2] << 8 | file[at - 1];
    file[at + 4 + length] ^= 0xff;
    return file;
}

/// Four inks or colours in blocks of 8 x 8, which the JPEG codec keeps nearly as they are.
std::array<int, 4> BlockColour(int x, int y) {
    const int block = (x / 8) + 2 * (y / 8);
    constexpr std::array<std::array<int, 4>, 4> kBlocks{
        {{255, 0, 0, 0}, {0, 0, 255, 0}, {0, 160, 0, 60}, {0, 0, 0, 255}}};
    return kBlocks[block % 4];
}

struct JpegKind {
    J_COLOR_SPACE stored;
    bool arithmetic = false, progressive = false;
    /// A comment first, so that Adobe's marker is found only by stepping over it.
    bool commented = false;
};

/// CMYK and YCCK are written as Adobe's programs do: the inks inverted, with Adobe's marker, which the library adds.
Bytes Jpeg(const JpegKind& kind, int width = 16, int height = 16) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &file, &size);
    const bool inks = kind.stored == JCS_CMYK || kind.stored == JCS_YCCK;
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = inks ? 4 : 3;
    jpeg.in_color_space = inks ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_colorspace(&jpeg, kind.stored);
    jpeg_set_quality(&jpeg, 100, TRUE);
    for (int component = 0; component < jpeg.num_components; ++component) {
        jpeg.comp_info[component].h_samp_factor = jpeg.comp_info[component].v_samp_factor = 1;
    }
    jpeg.arith_code = kind.arithmetic;
    if (kind.progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * jpeg.input_components);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto colour = BlockColour(x, y);
            for (int c = 0; c < jpeg.input_components; ++c)
                row[x * jpeg.input_components + c] = inks ? 255 - colour[c] : colour[c];
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes bytes(file, file + size);
    std::free(file);
    if (kind.commented) bytes.insert(bytes.begin() + 2, {0xff, 0xfe, 0, 7, 'h', 'e', 'l', 'l', 'o'});
    return bytes;
}

/// A grey JPEG of 16 x 16 pixels whose frame is of the kind `frame` with samples of `precision` bits, written by hand
/// as such a writer lays it out: the frame, one code table, the scan and a few bytes of pixels.
Bytes JpegOfFrame(std::uint8_t frame, std::uint8_t precision) {
    Bytes file{0xff, 0xd8, 0xff, frame, 0, 11, precision, 0, 16, 0, 16, 1, 1, 0x11, 0};
    Bytes table{0xff, 0xc4, 0, 20, 0x00, 1};
    table.resize(table.size() + 15, 0);
    table.push_back(0);
    file.insert(file.end(), table.begin(), table.end());
    const bool lossless = frame == 0xc3;
    // A lossless scan names its predictor where the others name the first coefficient.
    file.insert(file.end(), {0xff, 0xda, 0, 8, 1, 1, 0x00, static_cast<std::uint8_t>(lossless ? 1 : 0),
                             static_cast<std::uint8_t>(lossless ? 0 : 63), 0});
    file.insert(file.end(), 16, 0x00);
    file.insert(file.end(), {0xff, 0xd9});
    return file;
}

/// Ink on white paper.
std::array<int, 4> Printed(int x, int y) {
    const auto ink = BlockColour(x, y);
    const auto paper = [&](int channel) { return (255 - ink[channel]) * (255 - ink[3]) / 255; };
    return {paper(0), paper(1), paper(2), 255};
}

std::array<int, 4> Screened(int x, int y) {
    const auto colour = BlockColour(x, y);
    return {colour[0], colour[1], colour[2], 255};
}

/// Within `tolerance` of what was expected in every channel; colour counts only where the pixel is not clear.
void ExpectPixels(const Bitmap& bitmap, int width, int height, const Expected& expected, int tolerance) {
    ASSERT_EQ(bitmap.Width(), width);
    ASSERT_EQ(bitmap.Height(), height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* got = &bitmap.Bytes()[((height - 1 - y) * width + x) * Bitmap::kChannels];
            const auto want = expected(x, y);
            const int first = want[3] == 0 ? 3 : 0;
            for (int channel = first; channel < 4; ++channel) {
                if (std::abs(got[channel] - want[channel]) <= tolerance) continue;
                if (++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << ", " << y << " channel " << channel << " is " << int{got[channel]}
                                  << ", not " << want[channel];
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

/// The transparent grey or colour, which the file gives at 16 bits whatever its depth.
Bytes Transparent(std::initializer_list<int> values) {
    Bytes data;
    for (const int value : values) {
        data.insert(data.end(), {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    }
    return Chunk("tRNS", data);
}

TEST(PictureFileTest, EveryKindOfPngComesOutAsStraightRgba) {
    struct Case {
        std::string name;
        PngKind kind;
        Samples samples;
        Expected expected;
    };
    std::vector<Case> cases;
    // Grey with one transparent value, at each depth, plain and interlaced.
    for (const int depth : {1, 2, 4, 8, 16}) {
        const int levels = (1 << depth) - 1;
        const int step = std::max(1, levels / 97);  // so that 16-bit greys differ in their high byte
        const auto grey = [=](int x, int y) { return (x * 7 + y * 3) * step % (levels + 1); };
        const int clear = grey(5, 2);
        for (const bool interlaced : {false, true}) {
            cases.push_back({fmt::format("grey {} bits{}", depth, interlaced ? " interlaced" : ""),
                             {kGrey, depth, interlaced, Transparent({clear})},
                             [=](int x, int y) { return std::vector{grey(x, y)}; },
                             [=](int x, int y) {
                                 const int value = (grey(x, y) * 255 + levels / 2) / levels;
                                 return std::array{value, value, value, grey(x, y) == clear ? 0 : 255};
                             }});
        }
    }
    const auto rgb16 = [](int x, int y) {
        return std::vector{x * 5000, y * 6000, 65535 - x * y * 400, 40000 + x * 1000};
    };
    const auto rgb16Expected = [=](int x, int y) {
        const auto samples = rgb16(x, y);
        return std::array{samples[0] / 257, samples[1] / 257, samples[2] / 257, samples[3] / 257};
    };
    cases.push_back({"RGBA 16 bits", {kRgba, 16}, rgb16, rgb16Expected});
    cases.push_back({"RGBA 16 bits interlaced", {kRgba, 16, true}, rgb16, rgb16Expected});
    cases.push_back({"RGB with a transparent colour",
                     {kRgb, 8, true, Transparent({10, 20, 30})},
                     [](int x, int y) {
                         return x == y ? std::vector{10, 20, 30} : std::vector{10, 20, 31};
                     },
                     [](int x, int y) {
                         return std::array{10, 20, x == y ? 30 : 31, x == y ? 0 : 255};
                     }});
    const Bytes palette = Chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9});
    Bytes paletteChunks = palette;
    const Bytes alphas = Chunk("tRNS", {0, 128});
    paletteChunks.insert(paletteChunks.end(), alphas.begin(), alphas.end());
    cases.push_back({"palette of 2 bits, two entries see-through",
                     {kPalette, 2, true, paletteChunks},
                     [](int x, int y) { return std::vector{(x + y) % 4}; },
                     [](int x, int y) {
                         constexpr std::array<std::array<int, 4>, 4> kEntries{
                             {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}, {9, 9, 9, 255}}};
                         return kEntries[(x + y) % 4];
                     }});
    // Palettes as long as the depth allows, or shorter, with no transparency; every number used lies within them.
    for (const int depth : {1, 2, 4, 8}) {
        const int entries = std::min(5, 1 << depth);
        Bytes colours;
        for (int entry = 0; entry < entries * 3; ++entry) colours.push_back(static_cast<std::uint8_t>(entry * 10 + 10));
        for (const bool interlaced : {false, true}) {
            cases.push_back({fmt::format("palette of {} bits{}", depth, interlaced ? " interlaced" : ""),
                             {kPalette, depth, interlaced, Chunk("PLTE", colours)},
                             [=](int x, int y) { return std::vector{(x * 3 + y) % entries}; },
                             [=](int x, int y) {
                                 const int entry = (x * 3 + y) % entries;
                                 return std::array{entry * 30 + 10, entry * 30 + 20, entry * 30 + 30, 255};
                             }});
        }
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        const std::optional<Bitmap> bitmap = Bitmap::Decode(Png(test.kind, test.samples), &error);
        ASSERT_TRUE(bitmap) << error;
        // 16-bit samples may be cut or rounded to 8.
        ExpectPixels(*bitmap, kWidth, kHeight, test.expected, test.kind.bitDepth == 16 ? 1 : 0);
    }
}

TEST(PictureFileTest, EveryKindOfJpegComesOutInScreenColours) {
    struct Case {
        std::string name;
        JpegKind kind;
        Expected expected;
    };
    const std::vector<Case> cases{
        {"YCbCr", {JCS_YCbCr}, Screened},
        {"arithmetic-coded", {JCS_YCbCr, true}, Screened},
        {"progressive", {JCS_YCbCr, false, true}, Screened},
        {"CMYK", {JCS_CMYK}, Printed},
        {"CMYK, after a comment", {JCS_CMYK, false, false, true}, Printed},
        {"YCCK", {JCS_YCCK}, Printed},
        {"YCCK, arithmetic-coded", {JCS_YCCK, true}, Printed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        const std::optional<Bitmap> bitmap = Bitmap::Decode(Jpeg(test.kind), &error);
        ASSERT_TRUE(bitmap) << error;
        ExpectPixels(*bitmap, 16, 16, test.expected, 3);
    }
}

TEST(PictureFileTest, DamagedAndOutsizedFilesAreRefusedWithAReason) {
    struct Case {
        std::string name;
        Bytes file;
        std::string reason;
        std::string unsaid;  // what the reason must not say
    };
    const Bytes png = Png({kGrey, 8}, [](int x, int) { return std::vector{x}; });
    const Bytes threeColours = Chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255});
    const Bytes oneColour = Chunk("PLTE", {255, 0, 0});
    constexpr std::string_view kNotRead = "a kind that the game does not read";
    std::vector<Case> cases{
        {"nothing", {}, "not a PNG or JPEG"},
        {"text", {'G', 'I', 'F', '8', '9', 'a'}, "not a PNG or JPEG"},
        {"a PNG cut short", Bytes(png.begin(), png.end() - 20), "PNG is damaged"},
        {"a JPEG cut short",
         [] {
             // Its tables whole, and a few bytes of its pixels.
             const Bytes jpeg = Jpeg({JCS_YCbCr}, 64, 64);
             constexpr std::uint8_t kStartOfScan[] = {0xff, 0xda};
             return Bytes(jpeg.begin(), std::ranges::search(jpeg, kStartOfScan).end() + 20);
         }(),
         "JPEG is damaged"},
        {"a PNG too wide", Header({kGrey, 8}, Bitmap::kLargestSide + 1, 1), "larger than the game can use"},
        {"a PNG of too many pixels", Header({kGrey, 8}, 3000, 3000), "larger than the game can use"},
        {"a JPEG too high", Jpeg({JCS_YCbCr}, 8, Bitmap::kLargestSide + 8), "larger than the game can use"},
        {"a palette PNG whose pixels use a colour past its palette",
         Png({kPalette, 2, false, threeColours}, [](int x, int y) { return std::vector{x == 12 && y == 10 ? 3 : 1}; }),
         "PNG is damaged: a pixel has colour number 3, but its palette has only 3 colours"},
        {"a palette PNG of one colour whose pixels use a second",
         Png({kPalette, 2, false, oneColour}, [](int x, int) { return std::vector{x % 2}; }),
         "PNG is damaged: a pixel has colour number 1, but its palette has only 1 colour", "1 colours"},
        {"a PNG whose last pixel chunk has a wrong checksum", WithWrongChecksum(png, "IDAT"),
         "PNG is damaged: invalid chunk checksum"},
        {"a lossless JPEG", JpegOfFrame(0xc3, 8), fmt::format("it is a lossless JPEG, {}", kNotRead), "damaged"},
        {"a hierarchical JPEG", JpegOfFrame(0xc5, 8), fmt::format("it is a hierarchical JPEG, {}", kNotRead),
         "damaged"},
        {"a JPEG of 12 bits a sample", JpegOfFrame(0xc1, 12),
         fmt::format("it is a JPEG of 12 bits a sample, {}", kNotRead), "damaged"},
        {"a JPEG of 74 bits a sample", JpegOfFrame(0xc1, 74), "JPEG is damaged: its frame gives 74 bits a sample",
         std::string(kNotRead)},
        {"a JPEG of no bits a sample", JpegOfFrame(0xc0, 0), "JPEG is damaged: its frame gives 0 bits a sample",
         std::string(kNotRead)},
    };
    // A chunk whose length runs past the end of the file, by a little and by a gigabyte.
    Bytes shortText = Header({kGrey, 8});
    const Bytes text = Chunk("tEXt", {'a', 0, 'b'}, 100);
    shortText.insert(shortText.end(), text.begin(), text.end());
    cases.push_back({"a chunk longer than the file", shortText, "PNG is damaged"});
    for (const char* kind : {"gAMA", "bKGD", "cHRM", "pHYs", "sRGB", "tEXt", "tIME", "zTXt"}) {
        Bytes file = Header({kGrey, 8});
        PutWord(file, 0x3fffffff);
        file.insert(file.end(), kind, kind + 4);
        cases.push_back({fmt::format("a {} chunk of a gigabyte, with nothing after it", kind), file, "PNG is damaged"});
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string error;
        EXPECT_FALSE(Bitmap::Decode(test.file, &error));
        EXPECT_THAT(error, HasSubstr(test.reason));
        if (!test.unsaid.empty()) {
            EXPECT_THAT(error, Not(HasSubstr(test.unsaid)));
        }
    }
}

TEST(PictureFileTest, EncodedPicturesReadBack) {
    Bitmap picture(kWidth, kHeight, Color{0.2f, 0.4f, 0.6f, 1});
    picture.Paste(0, 0, Bitmap(4, 3, Color{1, 0, 0, 0.5f}));
    const std::optional<Bitmap> png = Bitmap::Decode(picture.EncodePng());
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::ranges::equal(png->Bytes(), picture.Bytes()));

    // The JPEG lays the picture on white: half-clear red comes out pink.
    const std::optional<Bitmap> jpeg = Bitmap::Decode(Bitmap(16, 16, Color{1, 0, 0, 0.5f}).EncodeJpeg(90));
    ASSERT_TRUE(jpeg);
    ExpectPixels(
        *jpeg, 16, 16,
        [](int, int) {
            return std::array{255, 128, 128, 255};
        },
        3);
}

}  // namespace
}  // namespace pavolia

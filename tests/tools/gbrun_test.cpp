// The headless runner, run as a program, and its PNG writer.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Gameboy.h"
#include "tools/ColorPng.h"

namespace {

namespace fs = std::filesystem;

// exitCode stays at -1 unless the command exits normally, so -1 never equals the 0 or 2 the tests
// expect.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that can't be opened gives an empty string, just as an empty file does.
std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folder is made on the first call and shared by all later ones, so files left by one test are
// still there for the next. The process id in its name keeps test programs running side by side
// apart.
fs::path TempDir()
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("gbrun_test_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// Runs gbrun with `args` (already quoted as needed).
Result RunGbrun(const std::string& args)
{
    const fs::path out = TempDir() / "stdout.txt";
    const fs::path err = TempDir() / "stderr.txt";
    // The shell splits this line into words, which lets one string carry several arguments. Each
    // run overwrites both output files, so they are read back into the Result before RunGbrun
    // returns.
    const std::string cmd = std::string(GBRUN_PATH) + " " + args + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(cmd.c_str());
    Result r;
    // system() returns a wait status, not the exit code. WEXITSTATUS means something only once
    // WIFEXITED holds.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

std::string Cart(const char* name) { return std::string(GB_CARTRIDGE_DIR) + "/" + name; }

// Value of register `reg` ("B", "SP", ...) in a --regs line, or -1.
int RegValue(const std::string& line, const std::string& reg)
{
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        const std::size_t eq = token.find('=');
        // The whole name before '=' has to match, so "P" finds neither SP nor PC. The value is
        // read as hex: for "F", the token F=B0 gives 176.
        if (eq != std::string::npos && token.compare(0, eq, reg) == 0 && eq == reg.size())
            return std::stoi(token.substr(eq + 1), nullptr, 16);
    }
    return -1;
}

// Three bytes per pixel, with the top row first and no padding between rows.
struct Png {
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads with libpng's simplified interface, which needs a zeroed image with its version set before
// the first call. Returns false if the file can't be opened or decoded.
bool ReadPng(const fs::path& path, Png& png)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // The format is chosen between the two read calls: libpng then converts whatever the file
    // holds to 8-bit RGB, and PNG_IMAGE_SIZE depends on it. A 160 x 144 picture takes 69120 bytes.
    image.format = PNG_FORMAT_RGB;
    png.width = image.width;
    png.height = image.height;
    png.rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace

TEST(Gbrun, RegsAfterNoFramesIsThePostBootState)
{
    const Result r = RunGbrun(Cart("hello.gb") + " --regs --frames 0");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // With zero frames no cartridge code has run, so PC is still at the entry point 0100. The
    // comparison is exact and also fixes the order of the registers and the closing newline.
    EXPECT_EQ(r.out, "A=01 F=B0 B=00 C=13 D=00 E=D8 H=01 L=4D SP=FFFE PC=0100\n");
    EXPECT_EQ(r.err, "");
}

TEST(Gbrun, RunsFramesAtTheSpeedWithThePadHeld)
{
    // probe.gb counts VBlanks in B and reads the pad lines into D and E.
    const Result r = RunGbrun(Cart("probe.gb") + " --frames 3 --speed 2 --pad 0x91 --regs");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 3 frames at speed 2 give 6 VBlanks.
    EXPECT_EQ(RegValue(r.out, "B"), 6);
    // A held key reads as a 0 bit. The low nibble of 0x91 is 1, which inverts to the E of 0x2E;
    // the high nibble 9 inverts to the 6 of 0x16.
    EXPECT_EQ(RegValue(r.out, "D"), 0x2E);  // Right held
    EXPECT_EQ(RegValue(r.out, "E"), 0x16);  // A and Start held

    const Result noPad = RunGbrun(Cart("probe.gb") + " --frames 1 --pad 0 --regs");
    ASSERT_EQ(noPad.exitCode, 0) << noPad.err;
    EXPECT_EQ(RegValue(noPad.out, "B"), 1);
    // With nothing held, all four key lines read 1, so both low nibbles are F.
    EXPECT_EQ(RegValue(noPad.out, "D"), 0x2F);
    EXPECT_EQ(RegValue(noPad.out, "E"), 0x1F);
}

TEST(Gbrun, WritesTheColourBufferAsPng)
{
    for (const char* frames : {"0", "2"}) {  // cleared picture; LCD-off frames
        const fs::path file = TempDir() / "picture.png";
        // Both passes use the same file name. Without this, a picture from the first pass could
        // hide a second run that wrote none.
        fs::remove(file);
        const Result r = RunGbrun(Cart("lcd_off.gb") + " --frames " + frames + " --png " + file.string());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        Png png;
        ASSERT_TRUE(ReadPng(file, png));
        EXPECT_EQ(png.width, 160u);
        EXPECT_EQ(png.height, 144u);
        // Steps one pixel at a time. ASSERT stops at the first wrong one, where EXPECT could
        // report thousands.
        for (std::size_t i = 0; i < png.rgb.size(); i += 3)
            ASSERT_TRUE(png.rgb[i] == 230 && png.rgb[i + 1] == 248 && png.rgb[i + 2] == 218) << frames << " " << i;
    }
}

TEST(Gbrun, BenchPrintsFramesAndInstructionsPerSecondLast)
{
    const Result r = RunGbrun(Cart("hello.gb") + " --bench --frames 30");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Guards the size() - 2 below, which would wrap round on a shorter list. Other lines may come
    // before the last two.
    ASSERT_GE(all.size(), 2u);
    const std::string& fps = all[all.size() - 2];
    const std::string& ips = all[all.size() - 1];
    ASSERT_EQ(fps.rfind("fps=", 0), 0u) << r.out;
    ASSERT_EQ(ips.rfind("ips=", 0), 0u) << r.out;
    EXPECT_GT(std::stol(fps.substr(4)), 0);
    EXPECT_GT(std::stol(ips.substr(4)), 0);
}

// Every refusal has the same shape: exit code 2, nothing on stdout, and a single stderr line that
// starts with the program's name. Zero frames are fine with --regs but refused together with
// --bench.
TEST(Gbrun, BadInputGivesOneLineAndExitCode2)
{
    const fs::path empty = TempDir() / "empty.gb";
    std::ofstream(empty).close();
    const std::string hello = Cart("hello.gb");
    const std::string cases[] = {
        "",
        TempDir().string() + "/missing.gb",
        empty.string(),
        TempDir().string(),
        hello + " " + hello,
        hello + " --bogus",
        hello + " --frames",
        hello + " --frames -1",
        hello + " --frames 12x",
        hello + " --speed 0",
        hello + " --pad 100",
        hello + " --pad 0xZZ",
        hello + " --png",
        hello + " --bench --frames 0",
    };
    for (const std::string& args : cases) {
        const Result r = RunGbrun(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(r.err.rfind("gbrun: ", 0), 0u) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

TEST(Gbrun, ImageShorterThanItsHeaderIsRefused)
{
    // The first 0x149 bytes of a good image: everything but the RAM size code.
    std::ifstream in(Cart("hello.gb"), std::ios::binary);
    std::vector<char> bytes(0x14A);
    ASSERT_TRUE(in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    const fs::path shortImage = TempDir() / "short.gb";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // gbrun opens it. Offsets 0 to 0x148 are written, one byte short of the 0x14A that were read.
    std::ofstream(shortImage, std::ios::binary).write(bytes.data(), 0x149);
    const Result r = RunGbrun(shortImage.string() + " --regs");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "gbrun: image shorter than its header: " + shortImage.string() + "\n");

    // The header alone runs (as a cartridge whose code reads 0xFF).
    const fs::path headerOnly = TempDir() / "header.gb";
    std::ofstream(headerOnly, std::ios::binary).write(bytes.data(), 0x14A);
    const Result ok = RunGbrun(headerOnly.string() + " --frames 1");
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(ok.err, "");
}

TEST(ColorPng, BottomLineFirstBufferBecomesTopDownRows)
{
    std::vector<GBE::Color> buffer(GBE::Gameboy::PIXEL_COUNT);
    // Element (143 - y) * 160 + x is picture pixel (x, y).
    buffer[143 * 160 + 0] = {1.0f, 0.0f, 0.0f, 1.0f};         // top left: red
    buffer[0 * 160 + 159] = {0.0f, 0.0f, 1.0f, 1.0f};         // bottom right: blue
    // Element 100 is picture pixel (100, 143). 0.5 * 255 = 127.5 rounds up to 128, 0.2 * 255 gives
    // 51, and 1.5 is clamped to 255.
    buffer[100] = {0.5f, 0.2f, 1.5f, 1.0f};                    // rounds, clamps
    const auto rgb = gbtools::ColorBufferToRgb(buffer);
    ASSERT_EQ(rgb.size(), 160u * 144u * 3u);
    // Points at the three bytes of a pixel counted from the top left, so (159, 143) starts at byte
    // 69117, the last pixel.
    const auto px = [&](int x, int y) { return &rgb[(static_cast<std::size_t>(y) * 160 + x) * 3]; };
    EXPECT_EQ(px(0, 0)[0], 255);
    EXPECT_EQ(px(0, 0)[2], 0);
    EXPECT_EQ(px(159, 143)[2], 255);
    EXPECT_EQ(px(100, 143)[0], 128);
    EXPECT_EQ(px(100, 143)[1], 51);
    EXPECT_EQ(px(100, 143)[2], 255);

    const fs::path file = TempDir() / "rows.png";
    std::string error;
    ASSERT_TRUE(gbtools::WriteColorBufferPng(file.string(), buffer, error)) << error;
    Png png;
    ASSERT_TRUE(ReadPng(file, png));
    // Reading the file back has to give the same bytes, which checks the row order and the colours
    // in the file as well.
    EXPECT_EQ(png.rgb, rgb);

    // The folder no/such doesn't exist, so the file can't be created; the writer has to return
    // false and leave a message.
    EXPECT_FALSE(gbtools::WriteColorBufferPng((TempDir() / "no/such/dir.png").string(), buffer, error));
    EXPECT_FALSE(error.empty());
}

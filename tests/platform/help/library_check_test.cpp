// The check of the help window's library before it is loaded: the library
// the build makes passes, and copies of it cut short, edited into another
// machine's or kind of file, and files that are no library at all are each
// refused with their reason; the file loaded is the one checked.
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "platform/help/library_check.h"
#include "support/temp_dir.h"

namespace tv::help {

// Faults by name in the tests' messages.
void PrintTo(LibraryFault fault, std::ostream* out) {
    static const char* const names[] = {"Missing",  "NotAFile",  "Unreadable", "NotALibrary",
                                        "Foreign",  "NotShared", "Damaged",    "CutShort",
                                        "NotLoaded", "NoEntry",  "OtherVersion", "NotMade"};
    *out << names[static_cast<int>(fault)];
}

}  // namespace tv::help

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using help::LibraryFault;
using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The help window's library as the build makes it, and its headers.
struct Library {
    std::string bytes = readWhole(TESSIVAR_HELP_WINDOW_LIBRARY_PATH);
    Header header() const {
        Header h{};
        std::memcpy(&h, bytes.data(), sizeof h);
        return h;
    }
    ProgramHeader segment(int i) const {
        ProgramHeader p{};
        std::memcpy(&p, bytes.data() + header().e_phoff + i * sizeof p, sizeof p);
        return p;
    }
    // A copy with its ELF header changed by `edit`.
    std::string withHeader(const std::function<void(Header&)>& edit) const {
        Header h = header();
        edit(h);
        std::string copy = bytes;
        std::memcpy(copy.data(), &h, sizeof h);
        return copy;
    }
    // A copy with the header of its first segment of `type` changed by `edit`.
    std::string withSegment(std::uint32_t type, const std::function<void(ProgramHeader&)>& edit) const {
        std::string copy = bytes;
        for (int i = 0; i < header().e_phnum; ++i) {
            ProgramHeader p = segment(i);
            if (p.p_type != type) continue;
            edit(p);
            std::memcpy(copy.data() + header().e_phoff + i * sizeof p, &p, sizeof p);
            break;
        }
        return copy;
    }
};

std::optional<LibraryFault> checkedAt(const fs::path& path) { return help::CheckedLibrary(path).fault(); }

TEST(LibraryCheck, TheLibraryTheBuildMakesIsLoadableAndNothingElseThatCannotBe) {
    const Library good;
    const Header header = good.header();
    ASSERT_EQ(std::memcmp(header.e_ident, ELFMAG, SELFMAG), 0);
    // Where the library's parts lie, for cutting it: the segments, then the
    // section headers at the file's very end.
    std::uint64_t segmentsEnd = 0;
    ProgramHeader lastLoad{};
    for (int i = 0; i < header.e_phnum; ++i) {
        const ProgramHeader p = good.segment(i);
        segmentsEnd = std::max<std::uint64_t>(segmentsEnd, p.p_offset + p.p_filesz);
        if (p.p_type == PT_LOAD) lastLoad = p;
    }
    ASSERT_GT(lastLoad.p_filesz, 2u);
    ASSERT_GE(header.e_shoff, segmentsEnd);
    ASSERT_EQ(header.e_shoff + header.e_shnum * header.e_shentsize, good.bytes.size());
    ASSERT_GT(segmentsEnd, 4096u);

    std::mt19937 random(20240611);
    std::string garbage(65536, '\0');
    std::generate(garbage.begin(), garbage.end(), [&] { return static_cast<char>(random()); });
    std::string garbageSegments = good.bytes;
    std::generate_n(garbageSegments.begin() + header.e_phoff, header.e_phnum * sizeof(ProgramHeader),
                    [&] { return static_cast<char>(random()); });
    const std::string stripped = good.withHeader([](Header& h) { h.e_shoff = h.e_shnum = h.e_shstrndx = 0; });
    const std::uint16_t otherMachine = header.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;

    struct Case {
        const char* what;
        std::string bytes;
        std::optional<LibraryFault> fault;
    };
    const Case cases[] = {
        {"the library", good.bytes, std::nullopt},
        {"without section headers", stripped, std::nullopt},
        // Cut short: the loader would map what is not there (SIGBUS).
        {"cut to 4096 bytes", good.bytes.substr(0, 4096), LibraryFault::CutShort},
        {"cut inside its last segment", good.bytes.substr(0, lastLoad.p_offset + lastLoad.p_filesz / 2),
         LibraryFault::CutShort},
        // Without section headers, whose table lies last, the segments
        // themselves tell.
        {"without section headers, cut to 4096 bytes", stripped.substr(0, 4096), LibraryFault::CutShort},
        {"without section headers, cut inside its last segment",
         stripped.substr(0, lastLoad.p_offset + lastLoad.p_filesz / 2), LibraryFault::CutShort},
        {"its dynamic section past its end",
         good.withSegment(PT_DYNAMIC, [&](ProgramHeader& p) { p.p_offset = good.bytes.size() - p.p_filesz / 2; }),
         LibraryFault::CutShort},
        {"cut after its segments", good.bytes.substr(0, header.e_shoff), LibraryFault::CutShort},
        {"one byte short", good.bytes.substr(0, good.bytes.size() - 1), LibraryFault::CutShort},
        {"cut inside its program headers", good.bytes.substr(0, header.e_phoff + 10), LibraryFault::CutShort},
        {"cut inside its ELF header", good.bytes.substr(0, 40), LibraryFault::CutShort},
        {"cut inside its identification", good.bytes.substr(0, 10), LibraryFault::CutShort},
        {"program headers past its end", good.withHeader([](Header& h) { h.e_phoff = 1 << 30; }),
         LibraryFault::CutShort},
        // Offset plus size past 2^64: a sum that wraps round to 96.
        {"a segment whose end overflows", good.withSegment(PT_LOAD, [](ProgramHeader& p) {
             p.p_offset = 4096;
             p.p_filesz = ~decltype(p.p_filesz){0} - 3999;
         }),
         LibraryFault::CutShort},
        {"program headers of garbage", garbageSegments, LibraryFault::CutShort},
        {"section headers past its end", good.withHeader([&](Header& h) { h.e_shoff = good.bytes.size(); }),
         LibraryFault::CutShort},
        // No library.
        {"an empty file", "", LibraryFault::NotALibrary},
        {"three bytes of the magic", "\x7f" "EL", LibraryFault::NotALibrary},
        {"garbage", garbage, LibraryFault::NotALibrary},
        {"text", "#!/bin/sh\necho not a library\n", LibraryFault::NotALibrary},
        // Another machine's or kind of file.
        {"32-bit or 64-bit, whichever this is not", good.withHeader([](Header& h) {
             h.e_ident[EI_CLASS] = h.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
         }),
         LibraryFault::Foreign},
        {"the other byte order", good.withHeader([](Header& h) {
             h.e_ident[EI_DATA] = h.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
         }),
         LibraryFault::Foreign},
        {"another machine", good.withHeader([&](Header& h) { h.e_machine = otherMachine; }), LibraryFault::Foreign},
        {"a program", good.withHeader([](Header& h) { h.e_type = ET_EXEC; }), LibraryFault::NotShared},
        {"an object file", good.withHeader([](Header& h) { h.e_type = ET_REL; }), LibraryFault::NotShared},
        {"a core dump", good.withHeader([](Header& h) { h.e_type = ET_CORE; }), LibraryFault::NotShared},
        // Headers that no linker writes.
        {"ELF version 0", good.withHeader([](Header& h) { h.e_version = EV_NONE; }), LibraryFault::Damaged},
        {"identification version 0", good.withHeader([](Header& h) { h.e_ident[EI_VERSION] = EV_NONE; }),
         LibraryFault::Damaged},
        {"program headers of another size", good.withHeader([](Header& h) { h.e_phentsize = 32; }),
         LibraryFault::Damaged},
        {"no program headers", good.withHeader([](Header& h) { h.e_phnum = 0; }), LibraryFault::Damaged},
        {"section headers of another size", good.withHeader([](Header& h) { h.e_shentsize = 40; }),
         LibraryFault::Damaged},
        {"sections without their headers", good.withHeader([](Header& h) { h.e_shoff = 0; }), LibraryFault::Damaged},
    };
    TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "library-" + std::to_string(++n) + ".so";
        dir.write(name, c.bytes);
        EXPECT_EQ(checkedAt(dir / name), c.fault) << c.what;
    }
}

TEST(LibraryCheck, WhatIsNoRegularFileIsRefusedWithoutWaitingAndAMissingFileIsSaidSo) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.so").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.so");
    dir.write("file", "a file");
    struct Case {
        fs::path path;
        LibraryFault fault;
    };
    for (const Case& c : {Case{dir / "fifo.so", LibraryFault::NotAFile}, Case{dir / "folder.so", LibraryFault::NotAFile},
                          Case{"/dev/null", LibraryFault::NotAFile}, Case{dir / "missing.so", LibraryFault::Missing},
                          Case{dir / "file" / "under-a-file.so", LibraryFault::Missing}, Case{"", LibraryFault::Missing}}) {
        const help::CheckedLibrary checked(c.path);
        EXPECT_EQ(checked.fault(), c.fault) << c.path;
        EXPECT_EQ(checked.fd(), -1) << c.path;
    }

    // A FIFO opened as the check opens it (put at the path after the look
    // before the opening): the check of the descriptor refuses it too.
    const int fifo = ::open((dir / "fifo.so").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifo, 0);
    EXPECT_EQ(help::checkLibraryFile(fifo), LibraryFault::NotAFile);
    ::close(fifo);
}

TEST(LibraryCheck, TheCheckReadsAtTheHeadersOffsetsAndLeavesTheDescriptorsOwn) {
    const int fd = ::open(TESSIVAR_HELP_WINDOW_LIBRARY_PATH, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 123, SEEK_SET), 123);
    EXPECT_EQ(help::checkLibraryFile(fd), std::nullopt);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 123);
    ::close(fd);
}

// What the loader gets is a sealed private copy of the bytes checked: the
// file replaced or cut in place afterwards changes nothing of it, and the
// copy itself cannot be written, cut or grown.
TEST(LibraryCheck, TheBytesCheckedAreASealedCopyThatNothingAtThePathReaches) {
    TempDir dir;
    const fs::path path = dir / "library.so";
    fs::copy_file(TESSIVAR_FAKE_HELP_WINDOW, path);
    const std::string original = readWhole(TESSIVAR_FAKE_HELP_WINDOW);
    const help::CheckedLibrary checked(path);
    ASSERT_EQ(checked.fault(), std::nullopt);
    ASSERT_GE(checked.fd(), 0);

    // Cut short in place, then replaced by another file.
    ASSERT_EQ(::truncate(path.c_str(), 4096), 0);
    dir.write("other.so", "not even a library");
    fs::rename(dir / "other.so", path);

    std::string copy(original.size() + 1, '\0');
    const ssize_t got = ::pread(checked.fd(), copy.data(), copy.size(), 0);
    ASSERT_EQ(got, static_cast<ssize_t>(original.size()));
    copy.resize(static_cast<std::size_t>(got));
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(help::checkLibraryFile(checked.fd()), std::nullopt);

    EXPECT_NE(::ftruncate(checked.fd(), 4096), 0);
    EXPECT_NE(::pwrite(checked.fd(), "x", 1, 0), 1);
    EXPECT_NE(::pwrite(checked.fd(), "x", 1, static_cast<off_t>(original.size())), 1);
    const int seals = ::fcntl(checked.fd(), F_GET_SEALS);
    EXPECT_EQ(seals & (F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL),
              F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
}

}  // namespace
}  // namespace tv::test

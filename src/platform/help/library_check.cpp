#include "platform/help/library_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <string_view>
#include <vector>

#include "platform/files/regular_file.h"

namespace tv::help {

namespace {

// What this build's own libraries say in their ELF headers.
constexpr unsigned char kClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
constexpr std::uint16_t kMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__i386__)
    EM_386;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__riscv)
    EM_RISCV;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__powerpc__)
    EM_PPC;
#elif defined(__s390__)
    EM_S390;
#elif defined(__mips__)
    EM_MIPS;
#elif defined(__loongarch__)
    EM_LOONGARCH;
#else
#error "the ELF machine number of this processor is not known here"
#endif

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);

enum class Read { Whole, Short, Failed };

// `size` bytes at `offset`, which the caller knows to lie within the file;
// errno tells why when it Failed.
Read readAt(int fd, void* to, std::size_t size, std::uint64_t offset) {
    auto* at = static_cast<char*>(to);
    while (size > 0) {
        const ssize_t got = ::pread(fd, at, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Read::Failed;
        // Fewer bytes than fstat told: the file shrank under us.
        if (got == 0) return Read::Short;
        at += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return Read::Whole;
}

LibraryFault faultOf(Read read) { return read == Read::Short ? LibraryFault::CutShort : LibraryFault::Unreadable; }

// Whether `length` bytes from `offset` lie within a file of `size` bytes
// (without overflow, whatever the numbers).
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

}  // namespace

std::optional<LibraryFault> checkLibraryFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return LibraryFault::Unreadable;
    if (!S_ISREG(status.st_mode)) return LibraryFault::NotAFile;
    const auto size = static_cast<std::uint64_t>(status.st_size);

    unsigned char ident[EI_NIDENT] = {};
    if (size < SELFMAG) return LibraryFault::NotALibrary;
    if (const Read read = readAt(fd, ident, size < EI_NIDENT ? SELFMAG : EI_NIDENT, 0); read != Read::Whole)
        return faultOf(read);
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0) return LibraryFault::NotALibrary;
    if (size < EI_NIDENT) return LibraryFault::CutShort;
    if (ident[EI_CLASS] != kClass || ident[EI_DATA] != kByteOrder) return LibraryFault::Foreign;
    if (ident[EI_VERSION] != EV_CURRENT) return LibraryFault::Damaged;

    Header header{};
    if (size < sizeof header) return LibraryFault::CutShort;
    if (const Read read = readAt(fd, &header, sizeof header, 0); read != Read::Whole) return faultOf(read);
    if (header.e_machine != kMachine) return LibraryFault::Foreign;
    if (header.e_version != EV_CURRENT) return LibraryFault::Damaged;
    if (header.e_type != ET_DYN) return LibraryFault::NotShared;

    // The program headers: the loader maps every segment they name, and
    // reads the dynamic section, the notes and the rest in place.
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ProgramHeader)) return LibraryFault::Damaged;
    if (!within(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize, size))
        return LibraryFault::CutShort;
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (const Read read = readAt(fd, segments.data(), segments.size() * sizeof(ProgramHeader), header.e_phoff);
        read != Read::Whole)
        return faultOf(read);
    for (const ProgramHeader& segment : segments)
        if (segment.p_filesz > 0 && !within(segment.p_offset, segment.p_filesz, size)) return LibraryFault::CutShort;

    // The section headers, when there are any, come last in the file: a
    // copy that stopped after the segments loses them.
    if (header.e_shoff == 0) {
        if (header.e_shnum != 0) return LibraryFault::Damaged;
    } else {
        if (header.e_shentsize != sizeof(SectionHeader)) return LibraryFault::Damaged;
        // With very many sections the count is kept in the first entry.
        const std::uint64_t count = header.e_shnum == 0 ? 1 : header.e_shnum;
        if (!within(header.e_shoff, count * header.e_shentsize, size)) return LibraryFault::CutShort;
    }
    return std::nullopt;
}

CheckedLibrary::CheckedLibrary(const std::filesystem::path& path) {
    files::FileStart whole = files::readStart(path, kLargest);
    if (whole.error == files::kNotRegular) {
        fault_ = LibraryFault::NotAFile;
    } else if (whole.error == ENOENT || whole.error == ENOTDIR) {
        fault_ = LibraryFault::Missing;
    } else if (whole.error != 0 || whole.truncated) {
        refuse(whole.error != 0 ? whole.error : EFBIG);
    } else {
        copyAndCheck(whole.bytes);
    }
}

void CheckedLibrary::refuse(int error) {
    fault_ = LibraryFault::Unreadable;
    detail_ = std::system_category().message(error);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void CheckedLibrary::copyAndCheck(std::string_view bytes) {
    fd_ = ::memfd_create("tessivar-help", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd_ < 0) return refuse(errno);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return refuse(n < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fcntl(fd_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) return refuse(errno);
    fault_ = checkLibraryFile(fd_);
    if (fault_ == LibraryFault::Unreadable) return refuse(errno);
    if (fault_) {
        ::close(fd_);
        fd_ = -1;
    }
}

CheckedLibrary::~CheckedLibrary() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tv::help

/*
 * Copies one file into a new file beside its target and leaves giving it the final name to the
 * caller. The first eight bytes of the source choose the way: a packed file is expanded by
 * libmspack, which works with file names, and any other goes block by block through the open
 * descriptor. Both ways meet in FinishFile, and a failure on either removes the new file.
 * CopiedSize applies the same test of the first bytes, so its figure follows what the copy will
 * write.
 */
#include "install/file_copy.h"

#include "install/new_file.h"

#include <mspack.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace install {

namespace fs = std::filesystem;

namespace {

// The two signatures libmspack expands: COMPRESS's own and the one QBasic's setup wrote.
constexpr std::string_view SzddSignature("SZDD\x88\xF0\x27\x33", 8);
constexpr std::string_view QBasicSignature("SZ \x88\xF0\x27\x33\xD1", 8);

using TExpander = std::unique_ptr<msszdd_decompressor, void (*)(msszdd_decompressor*)>;

// The pointer is empty when libmspack cannot create the expander, so callers test it before use.
TExpander MakeExpander() {
    return {mspack_create_szdd_decompressor(nullptr), mspack_destroy_szdd_decompressor};
}

// A file shorter than eight bytes gives a shorter view that equals neither signature. Such a read
// also sets failbit, and seekg does nothing until clear() has removed it. The stream is left at
// its start because Copy reads on from it.
bool IsPacked(std::ifstream& in) {
    std::array<char, 8> signature{};
    in.read(signature.data(), signature.size());
    const std::string_view start(signature.data(), static_cast<std::size_t>(in.gcount()));
    in.clear();
    in.seekg(0);
    return start == SzddSignature || start == QBasicSignature;
}

// Expands source into the new file staged, which the expander writes by its name.
std::string Expand(const fs::path& source, const fs::path& target, const fs::path& staged) {
    const TExpander szdd = MakeExpander();
    if (!szdd)
        return Cannot("expand", source, "the expander cannot start");
    msszddd_header* header = szdd->open(szdd.get(), source.c_str());
    if (!header)
        return Cannot("expand", source, "its header is damaged");
    const int result = szdd->extract(szdd.get(), header, staged.c_str());
    // Closing frees the header, so its length is taken before that.
    const off_t length = header->length;
    szdd->close(szdd.get(), header);
    if (result == MSPACK_ERR_OPEN || result == MSPACK_ERR_WRITE)
        return Cannot("write", target, "the file cannot be written");
    // A size that cannot be read comes back as the largest uintmax_t, which does not match the
    // length and so counts as damage too.
    std::error_code error;
    // The expander stops quietly where packed data runs out; the header says how much there was.
    if (result != MSPACK_ERR_OK || fs::file_size(staged, error) != static_cast<std::uintmax_t>(length))
        return Cannot("expand", source, "its packed data is damaged");
    return {};
}

// The last block is normally short and makes read() fail, so gcount() decides whether bytes are
// still to be written. 150000 bytes go out as 65536, 65536 and 18928; an empty file writes
// nothing. The descriptor stays open on every return, for the caller to close.
std::string Copy(std::ifstream& in, const fs::path& source, const fs::path& target, int fd) {
    std::array<char, 64 * 1024> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        if (std::string failure = WriteBytes(
                fd, std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())), target);
            !failure.empty())
            return failure;
    if (in.bad())
        return Cannot("read", source, std::strerror(errno));
    return {};
}

} // namespace

std::string StageCopy(const fs::path& source, const fs::path& target, fs::path& staged) {
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return Cannot("copy", source, fs::exists(source, error) ? "it is not a file" : "it does not exist");
    std::ifstream in(source, std::ios::binary);
    if (!in.is_open())
        return Cannot("read", source, std::strerror(errno));
    const bool runnable =
        (fs::status(source, error).permissions() & fs::perms::owner_exec) != fs::perms::none;
    int fd = -1;
    fs::path created;
    if (std::string failure = CreateBeside(target, fd, created); !failure.empty())
        return failure;
    std::string failure;
    if (IsPacked(in)) {
        // The expander opens both files by name, so the stream and the descriptor are given up
        // first.
        in.close();
        ::close(fd);
        failure = Expand(source, target, created);
        // The expander closes its file unchecked: the file is opened again to be flushed and closed.
        if (failure.empty() && (fd = ::open(created.c_str(), O_WRONLY | O_CLOEXEC)) < 0)
            failure = Cannot("write", target, std::strerror(errno));
    } else {
        failure = Copy(in, source, target, fd);
        // Only a successful copy passes its descriptor on to FinishFile, so a failed one closes it
        // here.
        if (!failure.empty())
            ::close(fd);
    }
    if (failure.empty())
        failure = FinishFile(fd, target, runnable);
    if (!failure.empty()) {
        ::unlink(created.c_str());
        return failure;
    }
    // Set on success only: after a failure the caller's path is unchanged.
    staged = created;
    return {};
}

std::uintmax_t CopiedSize(const fs::path& source) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(source, error);
    if (error)
        return 0;
    std::ifstream in(source, std::ios::binary);
    if (!IsPacked(in))
        return size;
    const TExpander szdd = MakeExpander();
    // Without an expander or a readable header the size on disk stands in; StageCopy is what
    // reports such a file as a failure.
    msszddd_header* header = szdd ? szdd->open(szdd.get(), source.c_str()) : nullptr;
    if (!header)
        return size;
    const auto length = static_cast<std::uintmax_t>(header->length);
    szdd->close(szdd.get(), header);
    return length;
}

} // namespace install

#include "install/file_copy.h"

#include <mspack.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace install {

namespace fs = std::filesystem;

namespace {

// The two signatures libmspack expands: COMPRESS's own and the one QBasic's setup wrote.
constexpr std::string_view SzddSignature("SZDD\x88\xF0\x27\x33", 8);
constexpr std::string_view QBasicSignature("SZ \x88\xF0\x27\x33\xD1", 8);

std::string Cannot(std::string_view what, const fs::path& file, std::string_view why) {
    return "cannot " + std::string(what) + " " + file.string() + ": " + std::string(why);
}

std::string Expand(const fs::path& source, const fs::path& target) {
    const std::unique_ptr<msszdd_decompressor, void (*)(msszdd_decompressor*)> szdd(
        mspack_create_szdd_decompressor(nullptr), mspack_destroy_szdd_decompressor);
    if (!szdd)
        return Cannot("expand", source, "the expander cannot start");
    msszddd_header* header = szdd->open(szdd.get(), source.c_str());
    if (!header)
        return Cannot("expand", source, "its header is damaged");
    const int result = szdd->extract(szdd.get(), header, target.c_str());
    const off_t length = header->length;
    szdd->close(szdd.get(), header);
    if (result == MSPACK_ERR_OPEN || result == MSPACK_ERR_WRITE)
        return Cannot("write", target, "the file cannot be written");
    std::error_code error;
    // The expander stops quietly where packed data runs out; the header says how much there was.
    if (result != MSPACK_ERR_OK || fs::file_size(target, error) != static_cast<std::uintmax_t>(length))
        return Cannot("expand", source, "its packed data is damaged");
    return {};
}

std::string Copy(std::ifstream& in, const fs::path& source, const fs::path& target) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        return Cannot("write", target, std::strerror(errno));
    std::array<char, 64 * 1024> buffer;
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        if (!out.write(buffer.data(), in.gcount()))
            return Cannot("write", target, std::strerror(errno));
    if (in.bad())
        return Cannot("read", source, std::strerror(errno));
    if (!out.flush())
        return Cannot("write", target, std::strerror(errno));
    return {};
}

// Gives the target the run bits of each class that may read it, as chmod +x would.
void KeepRunBit(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if ((fs::status(source, error).permissions() & fs::perms::owner_exec) == fs::perms::none)
        return;
    const fs::perms read = fs::status(target, error).permissions();
    fs::perms run = fs::perms::none;
    if ((read & fs::perms::owner_read) != fs::perms::none)
        run |= fs::perms::owner_exec;
    if ((read & fs::perms::group_read) != fs::perms::none)
        run |= fs::perms::group_exec;
    if ((read & fs::perms::others_read) != fs::perms::none)
        run |= fs::perms::others_exec;
    fs::permissions(target, run, fs::perm_options::add, error);
}

} // namespace

std::string CopyOrExpand(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if (fs::equivalent(source, target, error))
        return {};
    if (!fs::is_regular_file(source, error))
        return Cannot("copy", source, fs::exists(source, error) ? "it is not a file" : "it does not exist");
    std::ifstream in(source, std::ios::binary);
    std::array<char, 8> signature{};
    in.read(signature.data(), signature.size());
    if (!in.is_open() || in.bad())
        return Cannot("read", source, std::strerror(errno));
    const std::string_view start(signature.data(), static_cast<std::size_t>(in.gcount()));
    std::string failure;
    if (start == SzddSignature || start == QBasicSignature) {
        in.close();
        failure = Expand(source, target);
    } else {
        in.clear();
        in.seekg(0);
        failure = Copy(in, source, target);
    }
    if (failure.empty())
        KeepRunBit(source, target);
    return failure;
}

} // namespace install

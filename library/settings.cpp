#include "library/settings.h"

#include <algorithm>

#include <unistd.h>

namespace {

// More than any set of choices needs; a larger file is read only this far.
constexpr std::size_t ReadLimit = 64 * 1024;

} // namespace

TSettings TSettings::Read(const std::string& path) {
    TSettings settings;
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return settings;
    std::string bytes(ReadLimit, '\0');
    const long read = ReadFull(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (read < 0)
        return settings;
    bytes.resize(static_cast<std::size_t>(read));
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && equals > 0)
            settings.Values[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
    return settings;
}

bool TSettings::Flag(std::string_view name) const {
    const auto found = Values.find(name);
    return found != Values.end() && found->second == "1";
}

void TSettings::SetFlag(std::string_view name, bool set) { Values[std::string(name)] = set ? "1" : "0"; }

TWriteOutcome TSettings::Write(const std::string& path) const {
    std::string bytes;
    for (const auto& [name, value] : Values)
        bytes.append(name).append("=").append(value).append("\n");
    return WriteFileAtomically(path, bytes);
}

std::string TSettings::Text(std::string_view name) const {
    const auto found = Values.find(name);
    return found != Values.end() ? found->second : std::string();
}

void TSettings::SetText(std::string_view name, std::string_view value) { Values[std::string(name)] = value; }

#include "about/version.h"

#include "about/versiondata.h"

#include <algorithm>
#include <stdexcept>

const std::string& VersionStringTable::Value(std::string_view key) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
    if (found == entries_.end())
        throw std::runtime_error("Key '" + std::string(key) + "' not found");
    return found->second;
}

VersionStringTable BuildVersionTable() {
    std::vector<VersionStringTable::Entry> entries;
    for (const auto& [key, value] : versiondata::strings)
        entries.emplace_back(key, value);
    return VersionStringTable(std::move(entries));
}

std::string VersionReformat(std::string_view fileVersion) {
    // Built back to front, so the result is assembled reversed and turned round at the end.
    std::string reversed;
    bool separatorMet = false;
    unsigned digitsInGroup = 0;
    for (auto it = fileVersion.rbegin(); it != fileVersion.rend(); ++it) {
        const char c = *it;
        if (c >= '0' && c <= '9') {
            reversed += c;
            ++digitsInGroup;
            continue;
        }
        // The group just closed lies between two separators only when one was met before.
        if (digitsInGroup <= 1 && separatorMet)
            reversed += '0';
        reversed += separatorMet ? '.' : '-';
        separatorMet = true;
        digitsInGroup = 0;
    }
    return {reversed.rbegin(), reversed.rend()};
}

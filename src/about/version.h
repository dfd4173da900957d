// The program's version text: the product name and file version from the build's version table, and
// VersionReformat, which regroups a file version such as 2024.7.22.1 into 2024.07.22-1 for the About window.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A table of version strings (key, value), in table order.
class VersionStringTable {
public:
    using Entry = std::pair<std::string, std::string>;

    VersionStringTable() = default;
    explicit VersionStringTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // The value of the first entry whose key equals `key` exactly (case-sensitive); throws
    // std::runtime_error "Key '<key>' not found" when there is none.
    const std::string& Value(std::string_view key) const;

private:
    std::vector<Entry> entries_;
};

// The table this build was made with: "ProductName" and "FileVersion".
VersionStringTable BuildVersionTable();

// Regroups a file version, scanning bytes from the end: the last non-digit becomes "-", every other
// non-digit ".", and a group of one digit between two separators gets a leading "0" (an empty one becomes
// "0"). The first and last groups are never changed.
std::string VersionReformat(std::string_view fileVersion);

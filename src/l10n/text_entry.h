#pragma once

#include <cstdint>

namespace l10n {

// Where one compiled-in text stands in its table's array of UTF-16 texts.
struct TextEntry
{
    std::uint32_t offset;
    std::uint32_t size;
};

// One language's compiled-in texts: an entry per key, in key order, into one array of texts.
struct TextTable
{
    const TextEntry *entries;
    const char16_t *texts;
};

} // namespace l10n

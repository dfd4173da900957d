// Runs the PO and MO readers on arbitrary bytes and looks up every translatable text in what they accept.
// Beyond not crashing: an accepted catalogue holds valid UTF-8 only, within the entry limit, and a
// translation it gives is never empty.
#include "platform/catalogue.h"
#include "platform/utf8.h"
#include "shell/globalstr.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(const std::optional<Catalogue>& catalogue) {
    if (!catalogue)
        return;
    if (catalogue->entries().size() > catalogueEntriesMax)
        std::abort();
    for (const CatalogueEntry& entry : catalogue->entries())
        if (!Utf8Valid(entry.context) || !Utf8Valid(entry.original) || !Utf8Valid(entry.translation))
            std::abort();
    for (const TranslatableText* text : globalstr::all()) {
        const auto translation = catalogue->Translate(text->identifier(), text->defaultText());
        if (translation && translation->empty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(PoParse(bytes));
    check(MoParse(bytes));
    return 0;
}

// The translators' template of the program's texts (po/segrix.pot), written from the table of translatable
// texts. Plain C++, no Qt. Each entry carries the text's identifier both as context and as "#:" reference,
// so that catalogues made from it are found by identifier and the entries stay distinct for gettext's tools.
#pragma once

#include "platform/translatabletext.h"

#include <span>
#include <string>
#include <string_view>

// The template's text. It holds no creation date, so it changes only when the texts change.
std::string PoTemplateWrite(std::span<TranslatableText* const> texts, std::string_view projectVersion);

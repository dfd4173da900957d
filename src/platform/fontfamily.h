// The typeface behind a font name that the windows use. "Monospace" is fontconfig's name for the user's
// fixed-pitch font, but Qt resolves it for each font with the system language as the first criterion:
// where no fixed-pitch font has the language's letters (Hebrew, Chinese, Japanese on many systems), a
// proportional font that has them wins, and the captions that were sized for a fixed-pitch font are cut.
#pragma once

#include <QString>

// For "Monospace": the family that fontconfig prefers for the name, whatever the system language, found
// once; characters that it lacks still fall back to other fonts one by one. Other names are kept as they
// are.
QString FontFamilyResolved(const QString& name);

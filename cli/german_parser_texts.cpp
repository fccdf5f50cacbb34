/*
 * Finds the German text for a parser message by comparing the English source text exactly with a
 * small table.
 */
#include "german_parser_texts.h"

#include <cstring>

namespace zb::cli {

QString GermanParserTexts::translate(const char* context, const char* sourceText,
                                     const char* /*disambiguation*/, int /*n*/) const
{
    if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QCommandLineParser") != 0)
        return {};
    struct Text {
        const char* english;
        const char* german;
    };
    static constexpr Text texts[] = {
        {"Missing value after '%1'.", "nach '%1' fehlt ein Wert"},
        {"Unexpected value after '%1'.", "'%1' nimmt keinen Wert"},
    };
    for (const Text& text : texts)
        if (std::strcmp(sourceText, text.english) == 0)
            return QString::fromUtf8(text.german);
    // An empty result tells Qt that this translator has nothing, so the text stays English unless
    // another translator knows it.
    return {};
}

} // namespace zb::cli

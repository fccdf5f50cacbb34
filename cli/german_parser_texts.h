// German for the few messages that QCommandLineParser writes itself (a missing value ...;
// unknown options are found and named by CommandParser). Qt's own translations need not be installed, and everything the tool shows a
// person is German.
#pragma once

#include <QTranslator>

namespace zb::cli {

class GermanParserTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

} // namespace zb::cli

#include "puzzle_file.h"

#include "keys.h"

#include <algorithm>

namespace zb {

namespace {

constexpr std::string_view EndMark = "[#";
constexpr std::size_t MaxShownLength = 24;

bool isLeadOfMoreBytes(unsigned char c)
{
    return c >= 0xC0;
}

bool isContinuationByte(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// A character of a refused line as the message shows it: control bytes would upset the
// terminal, so they are named instead; a UTF-8 sequence stays whole.
std::string shownCharacter(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == ' ')
        return "ein Leerzeichen";
    if (c == '\t')
        return "einen Tabulator";
    if (c == '\r')
        return "ein Wagenrücklaufzeichen";
    if (isLeadOfMoreBytes(c)) {
        std::size_t end = at + 1;
        while (end < text.size() && end < at + 4 && isContinuationByte(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > at + 1)
            return "'" + std::string(text.substr(at, end - at)) + "'";
    }
    if (c < 0x20 || c >= 0x7F) {
        constexpr char hex[] = "0123456789ABCDEF";
        return std::string("das Byte 0x") + hex[c >> 4] + hex[c & 0xF];
    }
    return std::string("'") + static_cast<char>(c) + "'";
}

// A refused text in quotes, shortened, with control bytes replaced.
std::string quoted(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < MaxShownLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        shown += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    }
    if (text.size() > MaxShownLength) {
        // Do not end inside a UTF-8 sequence.
        while (!shown.empty() && isContinuationByte(static_cast<unsigned char>(shown.back())))
            shown.pop_back();
        if (!shown.empty() && isLeadOfMoreBytes(static_cast<unsigned char>(shown.back())))
            shown.pop_back();
        shown += "...";
    }
    return "\"" + shown + "\"";
}

bool isKeyCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == NoDigitChar;
}

bool looksLikeKey(std::string_view line)
{
    return line.size() == KeyLength && std::all_of(line.begin(), line.end(), isKeyCharacter);
}

std::string wordFault(std::string_view word)
{
    if (word.empty())
        return "leere Zeile statt eines Worts";
    if (word.size() > MaxPuzzleWordLength)
        return "das Wort " + quoted(word) + " ist zu lang (höchstens 8 Zeichen)";
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (letterIndexOf(c) < 0 && !(c >= '0' && c <= '9'))
            return "das Wort " + quoted(word) + " enthält " + shownCharacter(word, i)
                + "; erlaubt sind A bis J und 0 bis 9";
    }
    return {};
}

std::string operatorFault(std::string_view op)
{
    if (op.empty())
        return "leere Zeile statt eines Rechenzeichens";
    if (op != "+" && op != "-" && op != "*" && op != ":")
        return quoted(op) + " ist kein Rechenzeichen; erlaubt sind +, -, * und :";
    return {};
}

// Lines without their "\n" or "\r\n"; the piece after a final "\n" is no line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom)
        text.remove_prefix(bom.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

bool isCount(std::string_view line, std::size_t& count)
{
    if (line.empty() || line.size() > 9)
        return false;
    count = 0;
    for (const char c : line) {
        if (c < '0' || c > '9')
            return false;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

PuzzleFileContent refused(int line, std::string message)
{
    PuzzleFileContent content;
    content.errorLine = line;
    content.error = std::move(message);
    return content;
}

} // namespace

std::array<bool, LetterCount> lettersInWords(const CellTexts& cells)
{
    std::array<bool, LetterCount> used{};
    for (const CellPos p : WordCells)
        for (const char c : cells[static_cast<std::size_t>(recordPositionOf(p) - 1)])
            if (const int letter = letterIndexOf(c); letter >= 0)
                used[static_cast<std::size_t>(letter)] = true;
    return used;
}

std::string keyFault(std::string_view key, const std::array<bool, LetterCount>& lettersUsed)
{
    if (key.size() != KeyLength)
        return "ein Schlüssel hat genau 10 Zeichen";
    for (std::size_t i = 0; i < key.size(); ++i)
        if (!isKeyCharacter(key[i]))
            return "im Schlüssel sind nur Ziffern und ':' erlaubt, nicht " + shownCharacter(key, i);
    std::array<int, 10> letterOfDigit;
    letterOfDigit.fill(-1);
    for (int i = 0; i < LetterCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string letter(1, letterOf(i));
        const int digit = digitOf(key, i);
        if (lettersUsed[at] && digit < 0)
            return "der Schlüssel gibt dem Buchstaben " + letter + " keine Ziffer";
        if (!lettersUsed[at] && digit >= 0)
            return "der Schlüssel gibt dem Buchstaben " + letter
                + " eine Ziffer, aber kein Wort enthält " + letter;
        if (digit < 0)
            continue;
        int& first = letterOfDigit[static_cast<std::size_t>(digit)];
        if (first >= 0)
            return "der Schlüssel gibt " + std::string(1, letterOf(first)) + " und " + letter
                + " dieselbe Ziffer " + std::to_string(digit);
        first = i;
    }
    return {};
}

PuzzleFileContent readPuzzleFile(std::string_view text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    const std::size_t lineCount = lines.size();
    const auto numberOf = [](std::size_t index) { return static_cast<int>(index) + 1; };

    PuzzleFileContent content;
    std::size_t i = 0;
    while (i < lineCount) {
        const std::string_view first = lines[i];
        if (first == EndMark) {
            std::size_t count = 0;
            if (i + 1 >= lineCount)
                return refused(numberOf(i), "nach \"[#\" fehlt die Zeile mit der Anzahl der Aufgaben");
            if (!isCount(lines[i + 1], count))
                return refused(numberOf(i + 1), quoted(lines[i + 1]) + " ist keine Anzahl von Aufgaben");
            if (count != content.records.size())
                return refused(numberOf(i + 1), "die Anzahl " + std::to_string(count)
                    + " passt nicht zu den " + std::to_string(content.records.size())
                    + " Aufgaben davor");
            if (i + 2 < lineCount)
                return refused(numberOf(i + 2), "nach der Anzahl der Aufgaben darf nichts mehr folgen");
            i = lineCount;
            break;
        }

        PuzzleRecord record;
        record.line = numberOf(i);
        if (first.empty())
            return refused(numberOf(i), "leere Zeile (erlaubt nur am Ende der Datei)");
        if (looksLikeKey(first))
            return refused(numberOf(i), "Schlüsselzeile an dieser Stelle; sie gehört direkt hinter "
                                         "die fünfzehn Felder einer Aufgabe");
        if (first.front() == '[') {
            // Control characters would not survive being written and read again (a final
            // carriage return is taken for part of the line end) and upset terminals.
            const std::string_view name = first.substr(1);
            const auto control = std::find_if(name.begin(), name.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            });
            if (control != name.end())
                return refused(numberOf(i), "der Name " + quoted(name) + " enthält "
                    + shownCharacter(name, static_cast<std::size_t>(control - name.begin())));
            record.name = std::string(name);
            ++i;
        }

        for (std::size_t k = 0; k < RecordOrder.size(); ++k, ++i) {
            const std::string fieldCount = std::to_string(k) + " von 15 Feldern";
            if (i >= lineCount)
                return refused(numberOf(i), "die Datei endet nach " + fieldCount + " der Aufgabe");
            const std::string_view cell = lines[i];
            if (!cell.empty() && cell.front() == '[')
                return refused(numberOf(i), "neue Kopfzeile nach nur " + fieldCount + " der Aufgabe");
            const bool isWord = roleOf(RecordOrder[k]) == CellRole::Word;
            const std::string fault = isWord ? wordFault(cell) : operatorFault(cell);
            if (!fault.empty())
                return refused(numberOf(i), fault);
            record.cells[k] = std::string(cell);
        }

        if (i < lineCount && lines[i].size() == KeyLength && lines[i].front() != '[') {
            const std::string fault = keyFault(lines[i], lettersInWords(record.cells));
            if (!fault.empty())
                return refused(numberOf(i), "Schlüssel " + quoted(lines[i]) + ": " + fault);
            record.key = std::string(lines[i]);
            ++i;
        }
        content.records.push_back(std::move(record));
    }

    if (content.records.empty())
        return refused(1, "die Datei enthält keine Aufgabe");
    return content;
}

std::string formatPuzzleRecord(const PuzzleRecord& record)
{
    std::string text;
    if (!record.name.empty())
        text += "[" + record.name + "\n";
    for (const std::string& cell : record.cells)
        text += cell + "\n";
    if (!record.key.empty())
        text += record.key + "\n";
    return text;
}

} // namespace zb

#include "puzzle_file.h"

#include "keys.h"
#include "utf8_text.h"

#include <algorithm>

namespace zb {

namespace {

constexpr std::string_view EndMark = "[#";
constexpr std::size_t MaxShownLength = 24;

std::string hexByte(unsigned char c)
{
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("0x") + hex[c >> 4] + hex[c & 0xF];
}

// "U+200B", "U+E0041", "U+10FFFF": at least four hex digits, no more than needed.
std::string codePoint(char32_t c)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (int shift = 20; shift >= 0; shift -= 4)
        if (shift < 16 || (c >> shift) != 0)
            digits += hex[(c >> shift) & 0xF];
    return "U+" + digits;
}

// A character that reaches the terminal or the page as it is: well-formed, no control, no
// invisible format character (bidirectional ones among them), no line or paragraph separator.
bool isShowable(char32_t c)
{
    return !isControlCharacter(c) && !isFormatCharacter(c) && !isLineOrParagraphSeparator(c);
}

// A character of a refused line as the message shows it: controls, format characters and
// separators would upset the terminal or hide, so they are named instead.
std::string shownCharacter(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == ' ')
        return "ein Leerzeichen";
    if (c == '\t')
        return "einen Tabulator";
    if (c == '\r')
        return "ein Wagenrücklaufzeichen";
    std::size_t end = at;
    const auto decoded = decodeUtf8(text, end);
    if (!decoded)
        return "das Byte " + hexByte(c) + " (kein UTF-8)";
    if (c < 0x20 || c == 0x7F)
        return "das Byte " + hexByte(c);
    if (isControlCharacter(*decoded))
        return "das Steuerzeichen " + codePoint(*decoded);
    if (isBidiFormatting(*decoded))
        return "das Richtungszeichen " + codePoint(*decoded);
    if (isLineOrParagraphSeparator(*decoded))
        return "das Trennzeichen " + codePoint(*decoded);
    if (isFormatCharacter(*decoded))
        return "das Formatzeichen " + codePoint(*decoded);
    return "'" + std::string(text.substr(at, end - at)) + "'";
}

// A refused text in quotes, shortened at a character, with every character that must not
// reach the terminal (and every mark stacked higher than a name may have) replaced by '?'. A
// byte that is no UTF-8 stays as it is, so the message can show which byte it is: whoever
// shows the message escapes it (zahlenbild-cli writes "\xff").
std::string quoted(std::string_view text)
{
    std::string shown;
    std::size_t at = 0;
    std::size_t stacked = 0; // combining marks on the character before
    while (at < text.size() && at < MaxShownLength) {
        const std::size_t start = at;
        const auto c = decodeUtf8(text, at);
        if (!c)
            ++at;
        stacked = c && isCombiningMark(*c) ? stacked + 1 : 0;
        const bool kept = !c || (isShowable(*c) && stacked <= MaxMarksOnOneCharacter);
        shown += kept ? std::string(text.substr(start, at - start)) : std::string("?");
    }
    if (at < text.size())
        shown += "...";
    return "\"" + shown + "\"";
}

// A name is shown in listings and printed above its puzzle: UTF-8 that cannot upset a
// terminal or reorder the text around it, no character with more marks stacked on it than a
// language needs, short enough for a line.
std::string nameFault(std::string_view name)
{
    std::size_t characters = 0;
    std::size_t stacked = 0; // combining marks on the character before
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const std::size_t start = at;
        const auto c = decodeUtf8(name, at);
        if (!c || !isShowable(*c))
            return "der Name " + quoted(name) + " enthält " + shownCharacter(name, start);
        stacked = isCombiningMark(*c) ? stacked + 1 : 0;
        if (stacked > MaxMarksOnOneCharacter)
            return "der Name " + quoted(name) + " hat mehr als " + std::to_string(MaxMarksOnOneCharacter)
                + " Zeichen über- oder untereinander auf einem Buchstaben";
    }
    if (characters > MaxPuzzleNameLength)
        return "der Name " + quoted(name) + " ist zu lang (" + std::to_string(characters)
            + " Zeichen, höchstens " + std::to_string(MaxPuzzleNameLength) + ")";
    return {};
}

bool isKeyCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == NoDigitChar;
}

bool looksLikeKey(std::string_view line)
{
    return line.size() == KeyLength && std::all_of(line.begin(), line.end(), isKeyCharacter);
}

// Digits and ':' only, and too long for a word or with a ':' no word has: a key line with a
// character too many or too few, not the first cell of the next record.
bool keyOfWrongLength(std::string_view line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), isKeyCharacter)
        && (line.size() > MaxPuzzleWordLength || line.find(NoDigitChar) != std::string_view::npos);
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

} // namespace

std::array<bool, LetterCount> lettersInWords(const CellTexts& cells)
{
    std::array<bool, LetterCount> used{};
    for (const CellPos p : WordCells)
        for (const char c : cellOfRecord(cells, p))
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

PuzzleFileReader::PuzzleFileReader(std::string_view text) : rest_(text), size_(text.size())
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (rest_.substr(0, bom.size()) == bom)
        rest_.remove_prefix(bom.size());
}

PuzzleFileReader::PuzzleFileReader(std::string_view text, int linesBefore, std::size_t recordsBefore)
    : rest_(text), size_(text.size()), lineNumber_(linesBefore), recordCount_(recordsBefore)
{
}

// A line without its "\n" or "\r\n"; the piece after a final "\n" is no line.
bool PuzzleFileReader::takeLine(std::string_view& line)
{
    if (rest_.empty()) {
        reachedEnd_ = true;
        return false;
    }
    const auto end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++lineNumber_;
    return true;
}

// Only empty lines are left: the file has ended. Stops at the first character of a line
// with content, so it costs nothing in the middle of a file.
bool PuzzleFileReader::restIsBlank() const
{
    for (std::size_t k = 0; k < rest_.size(); ++k) {
        if (rest_[k] == '\n')
            continue;
        if (rest_[k] == '\r' && (k + 1 == rest_.size() || rest_[k + 1] == '\n'))
            continue;
        return false;
    }
    reachedEnd_ = true;
    return true;
}

bool PuzzleFileReader::refuse(int line, std::string message)
{
    errorLine_ = line;
    error_ = std::move(message);
    return false;
}

// "[#" has been taken: the number of records follows, and nothing after it.
bool PuzzleFileReader::readEndMark()
{
    std::string_view countLine;
    if (restIsBlank() || !takeLine(countLine))
        return refuse(lineNumber_, "nach \"[#\" fehlt die Zeile mit der Anzahl der Aufgaben");
    std::size_t count = 0;
    if (!isCount(countLine, count))
        return refuse(lineNumber_, quoted(countLine) + " ist keine Anzahl von Aufgaben");
    if (count != recordCount_)
        return refuse(lineNumber_, "die Anzahl " + std::to_string(count) + " passt nicht zu den "
            + std::to_string(recordCount_) + " Aufgaben davor");
    if (!restIsBlank())
        return refuse(lineNumber_ + 1, "nach der Anzahl der Aufgaben darf nichts mehr folgen");
    return true;
}

bool PuzzleFileReader::readCells(PuzzleRecord& record)
{
    for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
        const auto fieldCount = [k] { return std::to_string(k) + " von 15 Feldern der Aufgabe"; };
        std::string_view cell;
        if (restIsBlank() || !takeLine(cell))
            return refuse(lineNumber_ + 1, "die Datei endet nach " + fieldCount());
        if (!cell.empty() && cell.front() == '[')
            return refuse(lineNumber_, "neue Kopfzeile nach nur " + fieldCount());
        const bool isWord = roleOf(RecordOrder[k]) == CellRole::Word;
        if (std::string fault = isWord ? wordFault(cell) : operatorFault(cell); !fault.empty())
            return refuse(lineNumber_, std::move(fault));
        record.cells[k].assign(cell);
    }
    return true;
}

// The optional key line right after the fifteen cells.
bool PuzzleFileReader::readKey(PuzzleRecord& record)
{
    record.key.clear();
    if (rest_.empty())
        reachedEnd_ = true; // a key line may still come
    const std::string_view next = rest_.substr(0, rest_.find('\n'));
    const std::size_t length = !next.empty() && next.back() == '\r' ? next.size() - 1 : next.size();
    const std::string_view candidate = next.substr(0, length);
    if (length != KeyLength && keyOfWrongLength(candidate)) {
        ++lineNumber_;
        return refuse(lineNumber_, "Schlüssel " + quoted(candidate) + ": ein Schlüssel hat genau 10 Zeichen, nicht "
            + std::to_string(length));
    }
    if (length != KeyLength || next.front() == '[')
        return true;
    std::string_view line;
    takeLine(line);
    const std::string fault = keyFault(line, lettersInWords(record.cells));
    if (!fault.empty())
        return refuse(lineNumber_, "Schlüssel " + quoted(line) + ": " + fault);
    record.key = std::string(line);
    return true;
}

bool PuzzleFileReader::next(PuzzleRecord& record)
{
    if (ended_ || failed())
        return false;
    reachedEnd_ = false;
    std::string_view first;
    if (restIsBlank() || !takeLine(first) || (first == EndMark && readEndMark())) {
        ended_ = true;
        if (recordCount_ == 0)
            refuse(1, "die Datei enthält keine Aufgabe");
        return false;
    }
    if (failed())
        return false;

    record.name.clear();
    record.key.clear();
    record.line = lineNumber_;
    if (first.empty())
        return refuse(lineNumber_, "leere Zeile (erlaubt nur am Ende der Datei)");
    if (looksLikeKey(first))
        return refuse(lineNumber_, "Schlüsselzeile an dieser Stelle; sie gehört direkt hinter "
                                   "die fünfzehn Felder einer Aufgabe");
    if (first.front() == '[') {
        // Control characters would not survive being written and read again either (a final
        // carriage return is taken for part of the line end).
        const std::string_view name = first.substr(1);
        if (std::string fault = nameFault(name); !fault.empty())
            return refuse(lineNumber_, std::move(fault));
        record.name.assign(name);
    } else {
        // The first line is the first cell: put it back.
        rest_ = std::string_view(first.data(), rest_.data() + rest_.size() - first.data());
        --lineNumber_;
    }
    if (!readCells(record) || !readKey(record))
        return false;
    ++recordCount_;
    return true;
}

PuzzleFileContent readPuzzleFile(std::string_view text)
{
    PuzzleFileReader reader(text);
    PuzzleFileContent content;
    PuzzleRecord record;
    while (reader.next(record))
        content.records.push_back(std::move(record));
    if (reader.failed()) {
        content.records.clear();
        content.errorLine = reader.errorLine();
        content.error = reader.error();
    }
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

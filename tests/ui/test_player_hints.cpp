// "Hilfe geben" on the real window, offscreen: each hint reveals one letter that qualifies,
// corrects a wrong digit or clears one on a letter that does not occur, costs time, and
// congratulates when it completes the solution.
#include "player_fixture.h"

#include <set>

class PlayerHintsTest : public PlayerFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareTests(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void hintOnSolvedPuzzleOnlyCostsTime();
    void hintRevealingTheLastDigitCongratulatesInsideTheClick();
    void hintCorrectsWrongDigit();
    void hintsRevealOneQualifyingLetterEach();
    void hintRevealsEachQualifyingLetterForSomeSeed();
    void hintResetsDigitOnAbsentLetter_data();
    void hintResetsDigitOnAbsentLetter();
    void hintsRevealAZero();
};

void PlayerHintsTest::hintOnSolvedPuzzleOnlyCostsTime()
{
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    const auto startBefore = form_->gameState().startTime;
    const auto valuesBefore = selectorValues();

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(form_->gameState().startTime, startBefore - zb::HintPenalty);
    QCOMPARE(selectorValues(), valuesBefore);
    QTest::qWait(50);
    QCOMPARE(boxes_.size(), std::size_t{1});
}

void PlayerHintsTest::hintRevealingTheLastDigitCongratulatesInsideTheClick()
{
    constexpr int missing = 4; // E
    setPuzzle1LettersExcept(missing);
    const auto startBefore = form_->gameState().startTime;
    QVERIFY(boxes_.empty());

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    // No wait: the box has come and gone before the click returned.
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, Congratulation);
    QCOMPARE(selectorOfLetter(missing)->value(), zb::digitOf(KeyOfPuzzle1, missing));
    QCOMPARE(form_->gameState().startTime, startBefore - zb::HintPenalty);
    QVERIFY(!form_->Timer1->isActive());
}

// A wrong digit qualifies for a hint just like a missing one.
void PlayerHintsTest::hintCorrectsWrongDigit()
{
    constexpr int wrong = 1; // B = 2
    setPuzzle1LettersExcept(wrong);
    setLetter(wrong, 5);

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(selectorOfLetter(wrong)->value(), 2);
    QCOMPARE(boxes_.size(), std::size_t{1});
}

// From a fresh board with one letter wrong and one right, every hint sets exactly one letter
// of the puzzle that was not yet right to its digit, never touches a right letter or the
// symbols of absent letters, and the last hint congratulates.
void PlayerHintsTest::hintsRevealOneQualifyingLetterEach()
{
    setLetter(0, 3); // A, right
    setLetter(3, 9); // D, wrong
    int remaining = LettersOfPuzzle1 - 1;
    while (remaining > 0) {
        const auto before = selectorValues();
        int letter = -1;
        clickHintRevealingOneLetter(letter);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(letter < LettersOfPuzzle1, "a hint set the symbol of an absent letter");
        QVERIFY(before[static_cast<std::size_t>(letter)] != zb::digitOf(KeyOfPuzzle1, letter));
        --remaining;
        QCOMPARE(boxes_.size(), std::size_t{remaining == 0 ? 1u : 0u});
    }
    QCOMPARE(form_->gameState().startTime, fakeNow_ - 6 * zb::HintPenalty);
}

// With A, C and G right, only B, D, E and F qualify: whatever the window's random source
// draws, a hint reveals one of them, and each of them is revealed for some seed.
void PlayerHintsTest::hintRevealsEachQualifyingLetterForSomeSeed()
{
    std::set<int> revealed;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        for (int letter = 0; letter < LettersOfPuzzle1; ++letter)
            setLetter(letter, letter == 0 || letter == 2 || letter == 6 ? zb::digitOf(KeyOfPuzzle1, letter)
                                                                        : zb::UnsetDigit);
        form_->random().seed(seed);
        int letter = -1;
        clickHintRevealingOneLetter(letter);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(letter == 1 || letter == 3 || letter == 4 || letter == 5, qPrintable(QString::number(letter)));
        revealed.insert(letter);
    }
    QCOMPARE(revealed, (std::set<int>{1, 3, 4, 5}));
}

// Every letter of the puzzle is right, but digits stand on symbols of absent letters. No
// position qualifies; each hint puts one such symbol back to "A" (and costs its 2 minutes),
// and the hint that clears the last one congratulates.
void PlayerHintsTest::hintResetsDigitOnAbsentLetter_data()
{
    QTest::addColumn<std::vector<int>>("absentLettersWithDigit");
    QTest::newRow("H") << std::vector<int>{LetterH};
    QTest::newRow("J") << std::vector<int>{LetterJ};
    QTest::newRow("H, I and J") << std::vector<int>{LetterH, LetterH + 1, LetterJ};
}

void PlayerHintsTest::hintResetsDigitOnAbsentLetter()
{
    QFETCH(std::vector<int>, absentLettersWithDigit);
    for (const int letter : absentLettersWithDigit)
        setLetter(letter, 0);
    setPuzzle1LettersExcept(-1);
    QVERIFY(boxes_.empty());

    const auto start = form_->gameState().startTime;
    const int hints = static_cast<int>(absentLettersWithDigit.size());
    for (int hint = 1; hint <= hints; ++hint) {
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        int stillSet = 0;
        for (const int letter : absentLettersWithDigit)
            stillSet += selectorOfLetter(letter)->value() != zb::UnsetDigit ? 1 : 0;
        QCOMPARE(stillSet, hints - hint);
        QCOMPARE(boxes_.size(), std::size_t{hint == hints ? 1u : 0u});
    }
    for (int letter = 0; letter < LettersOfPuzzle1; ++letter)
        QCOMPARE(selectorOfLetter(letter)->value(), zb::digitOf(KeyOfPuzzle1, letter));
    QCOMPARE(form_->gameState().startTime, start - hints * zb::HintPenalty);
}

// Catalogue puzzle 2 (key 20135: B = 0): hints alone reach the congratulation, one of them
// setting B's selector to 0.
void PlayerHintsTest::hintsRevealAZero()
{
    QTest::keyClick(form_->rx2, Qt::Key_Up);
    QCOMPARE(form_->rx2->value(), 2);
    QCOMPARE(form_->gameState().solutionKey, std::string("20135:::::"));
    for (int click = 0; click < 10 && boxes_.empty(); ++click)
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, Congratulation);
    QCOMPARE(selectorOfLetter(1)->value(), 0);
}

QTEST_MAIN(PlayerHintsTest)
#include "test_player_hints.moc"


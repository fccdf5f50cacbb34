// The fixture of the player tests: the real window, offscreen, on an injected time line so
// every elapsed time is exact, with a polling timer that closes each congratulation box and
// records what it showed; and the moves a test makes on puzzle 1's letters.
#pragma once

#include "open_window.h"

#include "model/board_layout.h"
#include "model/keys.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Catalogue puzzle 1: A = 3, B = 2, C = 4, D = 7, E = 6, F = 8, G = 1; H, I, J do not occur.
inline const std::string KeyOfPuzzle1 = "3247681:::";
inline constexpr int LettersOfPuzzle1 = 7;
inline constexpr int LetterH = 7;
inline constexpr int LetterJ = 9;

inline const QString Congratulation = QStringLiteral("Gratulation! Die Aufgabe wurde richtig gelöst!");

// What one congratulation box showed, and the clock's state while it was open.
struct ShownBox {
    QString text;
    QString title;
    int buttonCount = 0;
    bool clockRunning = false;
    QPoint centre;
};

class PlayerFixture : public QObject {
protected:
    // The bodies of the test class's initTestCase, init and cleanup.
    void prepareTests();
    void openWindow();
    void closeWindow();

    DigitSelector* selectorOfLetter(int letter) const;
    void setLetter(int letter, int value) const;
    // Sets the right digit on the symbols of all letters of puzzle 1 but the one given (-1: none).
    void setPuzzle1LettersExcept(int skippedLetter) const;
    std::array<int, zb::LetterCount> selectorValues() const;
    void loadCatalogueNumber(int number) const;
    // Clicks "Hilfe geben" and checks that exactly one letter changed, to its right digit.
    void clickHintRevealingOneLetter(int& letter) const;
    void closeModalBox();

    std::unique_ptr<OpenWindow> form_;
    zb::GameClock::time_point fakeNow_;
    std::chrono::system_clock::time_point wallNow_;
    QTimer boxCloser_;
    std::vector<ShownBox> boxes_;
};

using namespace std::chrono_literals;

inline void PlayerFixture::prepareTests()
{
    // The program gives itself this title (main.cpp); the message box takes it as its caption.
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    // The box opens inside the handler under test; a timer that waits for it closes it.
    boxCloser_.setInterval(10);
    connect(&boxCloser_, &QTimer::timeout, this, &PlayerFixture::closeModalBox);
}

inline void PlayerFixture::openWindow()
{
    boxes_.clear();
    fakeNow_ = zb::GameClock::time_point{} + 1000h;
    form_ = std::make_unique<OpenWindow>();
    form_->setTimeSource([this] { return fakeNow_; });
    // 15 December 2026, 23:58:00 UTC by the wall clock.
    wallNow_ = std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + 23h + 58min;
    form_->setWallClock([this] { return wallNow_; });
    // Start the game again on the injected time line: the start time is "now", puzzle 1 loads.
    form_->FormCreate();
    QCOMPARE(form_->gameState().solutionKey, KeyOfPuzzle1);
    form_->random().seed(20261215);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    boxCloser_.start();
}

inline void PlayerFixture::closeWindow()
{
    boxCloser_.stop();
    form_.reset();
}

inline void PlayerFixture::closeModalBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return;
    boxes_.push_back({box->text(), box->windowTitle(), static_cast<int>(box->buttons().size()),
                      form_ != nullptr && form_->Timer1->isActive(), box->geometry().center()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

inline DigitSelector* PlayerFixture::selectorOfLetter(int letter) const
{
    const std::array<DigitSelector*, zb::LetterCount> selectors = {
        form_->Lx1, form_->Lx2, form_->Lx3, form_->Lx4, form_->Lx5,
        form_->Lx6, form_->Lx7, form_->Lx8, form_->Lx9, form_->Lx10,
    };
    return selectors.at(static_cast<std::size_t>(zb::pictureHolderOf(form_->gameState().symbolOrder, letter)));
}

inline void PlayerFixture::setLetter(int letter, int value) const
{
    selectorOfLetter(letter)->setValue(value);
}

inline void PlayerFixture::setPuzzle1LettersExcept(int skippedLetter) const
{
    for (int letter = 0; letter < LettersOfPuzzle1; ++letter)
        if (letter != skippedLetter)
            setLetter(letter, zb::digitOf(KeyOfPuzzle1, letter));
}

inline std::array<int, zb::LetterCount> PlayerFixture::selectorValues() const
{
    std::array<int, zb::LetterCount> values{};
    for (int letter = 0; letter < zb::LetterCount; ++letter)
        values[static_cast<std::size_t>(letter)] = selectorOfLetter(letter)->value();
    return values;
}

inline void PlayerFixture::loadCatalogueNumber(int number) const
{
    form_->rx2->setValue(number);
}

inline void PlayerFixture::clickHintRevealingOneLetter(int& revealed) const
{
    const auto before = selectorValues();
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    const auto after = selectorValues();
    int changed = 0;
    for (int letter = 0; letter < zb::LetterCount; ++letter) {
        const auto i = static_cast<std::size_t>(letter);
        if (after[i] == before[i])
            continue;
        ++changed;
        revealed = letter;
        QCOMPARE(after[i], zb::digitOf(KeyOfPuzzle1, letter));
    }
    QCOMPARE(changed, 1);
}

// The game's one window, Tform10k. The rules of the game in progress are the Game's
// (game/game.h): the handlers read the controls, ask the Game and show its answer. The
// controls come from tform10k.ui and stay inside the window; other code gets the few it needs
// through accessors; the handlers are spread over one source file per group:
//   uzahlo.cpp            construction, FormActivate and the picture loader, Esc and Enter
//   rules_at_hand.cpp     tooltips, the F1 box "Spielregeln", the F2 box "Tipp", the level
//   equation_marks.cpp    the Tipp's marks on the board
//   loading_transfer.cpp  FormCreate, Rx2Change, uebertragen
//   board_drawing.cpp     PB1Paint
//   player_actions.cpp    Lx1Change, D2Click, Timer1Timer
//   engine_commands.cpp   D1Click (Neue Aufgabe), D4C (Enter), S13Click (Esc)
#pragma once

#include "engine/seeded_random.h"
#include "game/game.h"
#include "ui_tform10k.h"

#include <QTimer>
#include <QWidget>

class QPainter;

#include <chrono>
#include <functional>
#include <string>

class Tform10k : public QWidget, protected Ui::Tform10k {
    Q_OBJECT

public:
    explicit Tform10k(QWidget* parent = nullptr);
    ~Tform10k() override;

    // The clock behind StartTime and the elapsed time; tests replace it.
    using TimeSource = zb::Game::TimeSource;
    void setTimeSource(TimeSource source) { game_.setTimeSource(std::move(source)); }
    zb::GameClock::time_point now() const { return game_.now(); }
    // The time of day, read only to seed the random source when the window is created; the
    // clock never reads it. Tests replace it.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    void setWallClock(WallClock clock);

    zb::Game& game() { return game_; }
    zb::GameState& gameState() { return game_.state(); }
    // The source of the symbol shuffle (and of the generator and the hint).
    zb::SeededRandom& random() { return random_; }

    // Cell field 1 ... 15 in record order (E4 ... E18), digit selector Lx1 ... Lx10 and
    // picture holder I0 ... I14.
    QLineEdit* cellField(int recordPosition) const;
    DigitSelector* digitSelector(int number) const;
    QLabel* pictureHolder(int number) const;

    // What the solver's host needs: the hidden listing LB3 and the end mark L35.
    QListWidget* solverListing() const { return LB3; }
    QLabel* solverEndMark() const { return L35; }
    bool solverIdle() const { return !game_.solverRunning(); }
    bool loadingGuard() const { return loadingGuard_; }
    // Where FormActivate reads the fifteen pictures (NAME.gif); the program's resources
    // unless a test points elsewhere.
    void setPictureFolder(const QString& folder);

    // The board's drawing area PB1.
    QWidget* board() const { return PB1; }
    // "Ziffern zeigen" is ticked: chosen digits replace their pictures on the board.
    bool showsDigits() const { return CB1->isChecked(); }

public slots:
    void FormCreate();
    void D4C();
    void S13Click();
    void PB1Paint();
    void Rx2Change();
    void FormActivate();
    void Lx1Change();
    void uebertragen();
    void D1Click();
    void D2Click();
    void Timer1Timer();
    // F1: the box "Spielregeln" (rules_at_hand.cpp).
    void ShowRules();
    // F2: the box "Tipp" at the stage the game gives, its equations marked on the board while
    // it is open (rules_at_hand.cpp).
    void ShowTipp();

public:
    // The equations marked on the board (bit e: rows 0, 2, 3, columns 0, 2, 3), and where
    // equation e stands on the board (equation_marks.cpp).
    unsigned markedEquations() const { return markedEquations_; }
    QRect equationRect(int equation) const;

protected:
    void changeEvent(QEvent* event) override;

    QTimer* Timer1;

private:
    void applyFonts();
    // PB1's paint handler: the whole board, drawn with the painter PB1 lends (board_drawing.cpp).
    void drawBoard(QPainter& painter);
    // Frames the marked equations (equation_marks.cpp).
    void drawEquationMarks(QPainter& painter);
    void markEquations(unsigned equations);
    void connectEvents();
    void loadCatalogue();
    // False, with a message on standard error, when the picture cannot be read.
    bool loadPicture(QLabel* holder, int number, bool transparent);
    // Tooltips and the F1 and F2 boxes; nothing of the window changes until they are asked for.
    void addRulesAtHand();
    // The board's tooltip names the level of the puzzle it shows.
    void showPuzzleLevel(const zb::CellTexts& cells);
    // Runs Rx2Change once for each new text rx2 shows, whichever signal reports it first.
    void rx2TextChanged();
    void resetDigitSelectors();
    // Writes the fifteen cell fields under LoadingGuard (loading_transfer.cpp).
    void writeCellFields(const zb::CellTexts& cells);
    // The guess the ten selectors make now (player_actions.cpp).
    std::string currentGuess() const;
    // Timer1 ticks while the game's clock runs.
    void followGameClock();

    // The source of every random draw; declared before the game, which draws from it.
    zb::SeededRandom random_;
    zb::Game game_;
    // Set while a puzzle is written into the cell fields, whose change events then return at
    // once.
    bool loadingGuard_ = false;
    unsigned markedEquations_ = 0;
    WallClock wallClock_;
    QString rx2Shown_;
    QObject* capitalLetters_;
    QString pictureFolder_ = QStringLiteral(":/pictures");
    bool activatedBefore_ = false;
    bool activationWentToOwnWindow_ = false;
};
